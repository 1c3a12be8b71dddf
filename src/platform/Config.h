#pragma once

#include <QStringList>

namespace platform {

/// The deployment settings, one struct for each section of the configuration file (config/example.ini explains each).
/// An empty text means "not set".
struct Config {
    enum class LogLevel { Debug, Info, Warning, Error, None };
    enum class Transport { Auto, Tcp };
    enum class Filter { None, Blowfish };
    enum class PatchFolder { Android53, Android521, Ios53, Ios521, Test };
    enum class MailTls { Implicit, StartTls };

    struct MailAccount {
        QString address;
        QString authorizationCode;
    };

    struct Server {
        QString host = "127.0.0.1";
        int port = 20013;
        Transport transport = Transport::Auto;
        Filter filter = Filter::None;
        int heartbeatSeconds = 60;
        LogLevel logLevel = LogLevel::Debug;
        QString defaultPassword;
        // Unset, these four keep the network client's placeholders, which the stand-in shares.
        QString protocolDigest;
        QString entitydefDigest;
        QString udpHello;
        QString udpHelloAck;
    } server;

    /// The server addresses that decide the platform mode.
    struct Roles {
        QString google;
        QString apple;
        QString test;
    } roles;

    struct Contacts {
        QString googleGroup;
        QString appleGroup;
        QString account;
        QString downloadLink;
    } contacts;

    struct Tls {
        QString caFile; ///< Trusted in place of the system's authorities, by HTTPS and SMTP alike.
    } tls;

    struct Patch {
        bool enabled = true;
        QString server; ///< Without a closing "/".
        QString mainScript = "main";
        PatchFolder folder = PatchFolder::Android53;
        QString publicKey; ///< In the form that `signature::verify` takes.
        bool announcement = true;
    } patch;

    struct Time {
        QString service; ///< Scheme and host, without a closing "/".
        double adjustHours = 8;
        bool useDeviceClock = false;
    } time;

    struct Mail {
        QString host;
        int port = 465;
        MailTls tls = MailTls::Implicit;
        MailAccount sender;
        MailAccount resetSender;
        QString passwordServer;        ///< The game server on which an operator's new password is mailed to its player.
        bool checkRegistration = true; ///< Whether registration needs a mailed code.
    } mail;

    struct Ads {
        QString appId;
        QString appKey;
        QString videoPlacement;
        QString bannerPlacement;
    } ads;

    struct QuickLogin {
        QStringList accounts;
        QString password;
    } quickLogin;

    struct Simulate {
        bool videos = false;
        bool purchases = false;
    } simulate;
};

/// The configuration in force. It does not change once the game has started.
const Config& config();
void setConfig(Config config);

} // namespace platform
