#pragma once

#include "platform/Config.h"

#include <chrono>
#include <vector>

/// The mail client.
namespace platform::smtp {

struct Attachment {
    QString fileName;
    QByteArray content;
};

/// A plain-text mail; it travels as UTF-8.
struct Mail {
    Config::MailAccount sender;
    QStringList recipients;
    QString subject;
    QString body;
    std::vector<Attachment> attachments = {};
};

inline constexpr std::chrono::seconds defaultTimeout{15};

/// Whether `text` is one bare ASCII address, name@host.domain, with nothing around it.
bool isAddress(const QString& text);

/// Sends through the configured server, over TLS with its certificate verified, and returns when the server has
/// accepted the mail. Throws on any failure; a bad address fails before a connection is made.
void send(const Mail& mail, std::chrono::milliseconds timeout = defaultTimeout);

} // namespace platform::smtp
