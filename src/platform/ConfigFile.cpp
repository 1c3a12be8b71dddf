/*
 * Turns the text of an INI file, and of environment variables for the secrets, into the fields of
 * a Config. A table pairs each key with a closure that parses a text, stores it in one field and
 * reports whether it was acceptable. The closures hold references into the Config that the table
 * was built for, so that object must outlive the table. Reading a file, setting one value and
 * listing the keys all go through this table, so a new setting needs one row there and nothing
 * else here.
 */
#include "platform/ConfigFile.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/Signature.h"
#include "platform/Smtp.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <openssl/pem.h>

#include <cmath>

namespace platform {
namespace {

/// How a text becomes the value of one field.
struct Field {
    // Completes the sentence "expected ..." in the error for a bad value, so it is worded as a
    // noun phrase.
    QString expected;
    std::function<bool(const QString&)> assign; ///< Returns false for a bad value.
    // Lets an environment variable override the value from the file.
    bool isSecret = false;
};

struct Row {
    QString key;
    Field field;
};

using Check = std::function<bool(const QString&)>;

Check matches(const QString& pattern) {
    // Anchoring makes the pattern cover the whole text: with \d+, "12a" is refused although it
    // contains digits. The expression is built once and lives in the closure.
    return [expression = QRegularExpression(QRegularExpression::anchoredPattern(pattern))](const QString& value) {
        return expression.match(value).hasMatch();
    };
}

Field required(QString& target, const QString& expected, const Check& isValid) {
    // The target is held by reference but the check is copied, because callers pass temporaries.
    // The text is stored before it is judged, so a refused value does reach the field, and it is
    // the caller that must act on the false result.
    return {expected, [&target, isValid](const QString& value) {
                target = value;
                return isValid(value);
            }};
}

// Lets the empty text through unchecked, since it means "not set". Under `required`, a pattern
// that ends in + refuses it.
Field optional(QString& target, const QString& expected, const Check& isValid) {
    return required(target, expected, [isValid](const QString& value) { return value.isEmpty() || isValid(value); });
}

Field text(QString& target) {
    return required(target, "a text", [](const QString&) { return true; });
}

Field secret(QString& target) {
    Field field = text(target);
    field.isSecret = true;
    return field;
}

Field list(QStringList& target) {
    return {"a list", [&target](const QString& value) {
                // Blanks around commas and empty pieces are dropped: " a, b,,c " gives a, b and c,
                // and an empty text gives an empty list. No text is refused.
                target = value.trimmed().split(QRegularExpression(R"(\s*,\s*)"), Qt::SkipEmptyParts);
                return true;
            }};
}

Field whole(int& target, int min, int max) {
    return {base::format("a whole number from {0} to {1}", min, max), [&target, min, max](const QString& value) {
                // A text that is no number becomes min - 1, which the range check below then
                // refuses; for a port that is 0. This needs a `min` above the smallest int.
                target = base::tryParseInt(value).value_or(min - 1);
                return target >= min && target <= max;
            }};
}

Field hours(double& target) {
    return {"a number from -24 to 24", [&target](const QString& value) {
                bool isNumber = false;
                target = value.toDouble(&isNumber);
                // Fractions such as 5.5 are accepted. An infinite value or a NaN fails this
                // comparison, so neither gets past it.
                return isNumber && std::abs(target) <= 24;
            }};
}

/// `names` are in the order of the values, from 0.
template <class Value>
Field choice(Value& target, const QStringList& names) {
    // The position of the word is the value: "starttls" is at index 1 and so becomes
    // MailTls::StartTls. Whoever reorders or extends an enumeration in Config.h must change the
    // names in its row to match. The comparison is case-sensitive, and a refused word leaves the
    // target as it was.
    return {"one of " + names.join(", "), [&target, names](const QString& value) {
                if (!names.contains(value))
                    return false;
                target = static_cast<Value>(names.indexOf(value));
                return true;
            }};
}

// "false" is at index 0 and "true" at 1, which convert to the bool of that name. Other spellings,
// such as "1" or "yes", are refused.
Field flag(bool& target) {
    return choice(target, {"false", "true"});
}

Field baseUrl(QString& target, const QStringList& schemes) {
    return {"an address that starts with " + schemes.join(":// or ") + "://", [&target, schemes](const QString& value) {
                // All closing slashes go, so that code which appends a path can bring its own.
                target = QString(value).remove(QRegularExpression("/+$"));
                const QUrl url(target, QUrl::StrictMode);
                // Emptiness is judged on the original text: a lone "/" is trimmed to nothing
                // above, yet is refused here instead of passing for "not set".
                return value.isEmpty() || (url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme()));
            }};
}

/// Asks OpenSSL itself: Qt's TLS classes need the application object, which does not exist yet.
bool holdsCertificates(const QString& path) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(QFile::encodeName(path), "r"), BIO_free);
    using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
    // A file that cannot be opened gives a null BIO, and the test stops there. One certificate
    // that can be read is enough; it is parsed and freed at once, as only the answer matters.
    return file && Certificate(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
}

// Has a name because readFile must recognise this key to resolve its path.
const QString caFileKey = "tls/ca_file";

// Builds the table for `c`. The small helpers below give fields of the same kind the same check
// and wording. A key that is never assigned keeps the default from Config.h.
std::vector<Row> rowsOf(Config& c) {
    const Check isHost = matches(R"([\w.-]+)");
    const auto host = [&](QString& target) { return optional(target, "a host name or an IPv4 address", isHost); };
    const auto port = [](int& target) { return whole(target, 1, 65535); };
    const auto digits = [](QString& target) { return optional(target, "digits", matches(R"(\d+)")); };
    const auto address = [](QString& target) { return optional(target, "a mail address", smtp::isAddress); };
    const auto digest = [](QString& target) {
        return optional(target, "32 upper-case hexadecimal digits", matches("[0-9A-F]{32}"));
    };
    // The range from ! to ~ is printable ASCII without the space.
    const auto token = [](QString& target) { return optional(target, "32 ASCII characters", matches("[!-~]{32}")); };

    return {
        {"server/host", required(c.server.host, "a host name or an IPv4 address", isHost)},
        {"server/port", port(c.server.port)},
        {"server/transport", choice(c.server.transport, {"auto", "tcp"})},
        {"server/filter", choice(c.server.filter, {"none", "blowfish"})},
        {"server/heartbeat_seconds", whole(c.server.heartbeatSeconds, 0, 86400)},
        {"server/log_level", choice(c.server.logLevel, {"debug", "info", "warning", "error", "none"})},
        {"server/default_password", secret(c.server.defaultPassword)},
        {"server/protocol_digest", digest(c.server.protocolDigest)},
        {"server/entitydef_digest", digest(c.server.entitydefDigest)},
        {"server/udp_hello", token(c.server.udpHello)},
        {"server/udp_hello_ack", token(c.server.udpHelloAck)},
        {"roles/google_ip", host(c.roles.google)},
        {"roles/apple_ip", host(c.roles.apple)},
        {"roles/test_ip", host(c.roles.test)},
        {"contacts/google_qq", digits(c.contacts.googleGroup)},
        {"contacts/apple_qq", digits(c.contacts.appleGroup)},
        {"contacts/contact_account", text(c.contacts.account)},
        {"contacts/download_link", text(c.contacts.downloadLink)},
        {caFileKey, optional(c.tls.caFile, "a readable file of PEM certificates", holdsCertificates)},
        {"patch/enabled", flag(c.patch.enabled)},
        {"patch/server", baseUrl(c.patch.server, {"https"})},
        {"patch/main_script", required(c.patch.mainScript, "a name of letters, digits, _ and -", matches(R"([\w-]+)"))},
        {"patch/folder", choice(c.patch.folder, {"android_53", "android_521", "ios_53", "ios_521", "test"})},
        {"patch/public_key", optional(c.patch.publicKey, "an Ed25519 public key in base64", signature::isPublicKey)},
        {"patch/announcement", flag(c.patch.announcement)},
        {"time/service", baseUrl(c.time.service, {"http", "https"})},
        {"time/adjust_hours", hours(c.time.adjustHours)},
        {"time/use_device_clock", flag(c.time.useDeviceClock)},
        {"mail/host", host(c.mail.host)},
        {"mail/port", port(c.mail.port)},
        {"mail/tls", choice(c.mail.tls, {"implicit", "starttls"})},
        {"mail/username", address(c.mail.sender.address)},
        {"mail/password", secret(c.mail.sender.authorizationCode)},
        {"mail/reset_username", address(c.mail.resetSender.address)},
        {"mail/reset_password", secret(c.mail.resetSender.authorizationCode)},
        {"mail/password_server", host(c.mail.passwordServer)},
        {"mail/check_registration", flag(c.mail.checkRegistration)},
        {"ads/app_id", text(c.ads.appId)},
        {"ads/app_key", secret(c.ads.appKey)},
        {"ads/video_placement", text(c.ads.videoPlacement)},
        {"ads/banner_placement", text(c.ads.bannerPlacement)},
        {"quick_login/accounts", list(c.quickLogin.accounts)},
        {"quick_login/test_password", secret(c.quickLogin.password)},
        {"simulate/videos", flag(c.simulate.videos)},
        {"simulate/purchases", flag(c.simulate.purchases)},
    };
}

// The key must match exactly, including case. An unknown one is an error, so a misspelt setting is
// reported and not silently ignored.
void assign(const std::vector<Row>& rows, const QString& key, const QString& value) {
    const auto row = std::ranges::find(rows, key, &Row::key);
    if (row == rows.end())
        throw base::Error(base::format("unknown key {0}", key));
    // The message quotes the value. Secrets do not end up in it, because their fields accept every
    // text.
    if (!row->field.assign(value))
        throw base::Error(base::format("bad value \"{0}\" for {1}: expected {2}", value, key, row->field.expected));
}

void readFile(const std::vector<Row>& rows, const QString& path) {
    const QFileInfo info(path);
    // Checked first because QSettings treats a file that does not exist as an empty one and
    // reports no error.
    if (!info.isFile() || !info.isReadable())
        throw base::Error("no such file, or it cannot be read");
    const QSettings file(path, QSettings::IniFormat);
    // QSettings names a key "section/key", the same form that the rows use.
    const QStringList keys = file.allKeys();
    if (file.status() != QSettings::NoError)
        throw base::Error("a line is neither \"[section]\", \"key = value\" nor a comment that starts with \";\"");

    for (const QString& key : keys) {
        const QString value = file.value(key).toStringList().join(u','); // QSettings cuts a value at its commas
        // A relative certificate path counts from the folder of the configuration file, not from
        // the working directory; an absolute one stays as it is. An empty value must skip this, or
        // it would turn into the folder itself and no longer mean "not set".
        assign(rows, key, key == caFileKey && !value.isEmpty() ? info.absoluteDir().filePath(value) : value);
    }
}

void readSecretsFromEnvironment(const std::vector<Row>& rows) {
    for (const auto& [key, field] : rows) {
        // The slash becomes an underscore: "mail/password" is looked up under a name that ends in
        // MAIL_PASSWORD.
        const QByteArray variable = "CORVENNA_" + key.toLatin1().toUpper().replace('/', '_');
        // A variable that is set but empty counts too, and blanks the value from the file. The
        // result of `assign` can be ignored, since secret fields refuse nothing.
        if (field.isSecret && qEnvironmentVariableIsSet(variable.constData()))
            field.assign(qEnvironmentVariable(variable.constData()));
    }
}

} // namespace

Config readConfig(const QString& path) {
    Config config;
    const std::vector<Row> rows = rowsOf(config);
    try {
        if (!path.isEmpty())
            readFile(rows, path);
        // This rule joins several fields, so it waits until the whole file has been read. None of
        // them is a secret, so the environment cannot change the outcome afterwards.
        if (config.patch.enabled && !config.patch.server.isEmpty() && config.patch.publicKey.isEmpty())
            throw base::Error("patch/server needs patch/public_key, unless patch/enabled is false");
    } catch (const base::Error& error) {
        throw base::Error(base::format("{0}: {1}", path, error.what()));
    }
    // Comes last so that the environment wins over the file.
    readSecretsFromEnvironment(rows);
    return config;
}

// Checks this one value only: the rule that ties patch/server to patch/public_key belongs to
// readConfig, and a certificate path is taken as given.
void setConfigValue(Config& config, const QString& key, const QString& value) {
    assign(rowsOf(config), key, value);
}

QStringList configKeys() {
    // The rows need fields to refer to, even though nothing is assigned.
    Config unused;
    QStringList keys;
    for (const Row& row : rowsOf(unused))
        keys.append(row.key);
    return keys;
}

} // namespace platform
