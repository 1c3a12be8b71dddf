/*
 * Writes a mail as a MIME message and delivers it through libcurl. send() first checks the
 * addresses and the configuration, then sets up a Session, which streams the finished message to
 * the server and blocks until the exchange is over. The subject, body and attachments enter the
 * message only as base64, file names are percent-encoded and addresses must pass isAddress(), so a
 * line break in any of them cannot start a header of its own. Failures are thrown as base::Error.
 */
#include "platform/Smtp.h"

#include "base/Clock.h"
#include "base/Error.h"
#include "base/Text.h"
#include "platform/Random.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

namespace platform::smtp {
namespace {

QByteArray base64Lines(const QByteArray& bytes) {
    // 57 bytes make 76 characters of base64, the longest line that MIME allows. As a multiple of 3
    // it also keeps padding out of all lines but the last: 100 bytes become lines of 76 and 60
    // characters.
    constexpr qsizetype bytesPerLine = 57;
    QByteArray lines;
    for (qsizetype start = 0; start < bytes.size(); start += bytesPerLine)
        lines += bytes.mid(start, bytesPerLine).toBase64() + "\r\n";
    return lines;
}

/// A header's text as RFC 2047 encoded words, each short enough for a line and made of whole characters.
QByteArray encodedWords(const QString& text) {
    // Nine characters of at most 4 UTF-8 bytes are 36 bytes, or 48 in base64. With the 12
    // characters around them a word has at most 60, below the limit of 75.
    constexpr qsizetype charactersPerWord = 9;
    // Cutting the UTF-16 text could split a surrogate pair; whole code points cannot be split.
    const QList<uint> characters = text.toUcs4();
    QByteArrayList words;
    for (qsizetype start = 0; start < characters.size(); start += charactersPerWord) {
        const QList<uint> piece = characters.mid(start, charactersPerWord);
        const QString word = QString::fromStdU32String({piece.begin(), piece.end()});
        words.append("=?UTF-8?B?" + word.toUtf8().toBase64() + "?=");
    }
    // The space after the line break continues the header, and a reader drops the white space
    // between neighbouring words. A subject of 20 characters thus travels as words of 9, 9 and 2
    // and is read as one text.
    return words.join("\r\n ");
}

QByteArray header(const QByteArray& name, const QByteArray& value) {
    return name + ": " + value + "\r\n";
}

QByteArray part(const QByteArray& type, const QByteArray& content) {
    return header("Content-Type", type) + header("Content-Transfer-Encoding", "base64") + "\r\n" + base64Lines(content);
}

QByteArray attachmentPart(const Attachment& file) {
    const QByteArray name = QUrl::toPercentEncoding(file.fileName);
    // A plain "report.txt" stays a quoted name, while "my report.txt" becomes
    // filename*=UTF-8''my%20report.txt. Quotes and line breaks are escaped too, so they cannot end
    // the parameter early.
    const QByteArray parameter = name.contains('%') ? "filename*=UTF-8''" + name : "filename=\"" + name + '"';
    // MatchExtension goes by the name alone; the attachment exists only in memory, so there is no
    // file to look into.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName, QMimeDatabase::MatchExtension);
    return header("Content-Disposition", "attachment; " + parameter) + part(type.name().toLatin1(), file.content);
}

// Begins with the content headers and brings the blank line that ends the header block, so
// messageOf() must append it last.
QByteArray contentOf(const Mail& mail) {
    const QByteArray text = part("text/plain; charset=UTF-8", mail.body.toUtf8());
    if (mail.attachments.empty())
        return text;

    const QByteArray boundary = "=_part"; // cannot start a line of base64 after "--"
    QByteArray content = header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"') + "\r\n";
    content += "--" + boundary + "\r\n" + text;
    for (const Attachment& file : mail.attachments)
        content += "--" + boundary + "\r\n" + attachmentPart(file);
    return content + "--" + boundary + "--\r\n";
}

QByteArray messageOf(const Mail& mail) {
    const QByteArray sender = mail.sender.address.toLatin1();
    // Gives 32 random hex digits followed by the sender's "@" and domain. check() has already made
    // sure that the "@" is there.
    const QByteArray id = random::strongBytes(16).toHex() + sender.mid(sender.indexOf('@'));
    return header("Date", base::clock::gameNow().toString(Qt::RFC2822Date).toLatin1()) +
           header("Message-ID", '<' + id + '>') + header("From", sender) +
           header("To", mail.recipients.join(",\r\n ").toLatin1()) + header("Subject", encodedWords(mail.subject)) +
           header("MIME-Version", "1.0") + contentOf(mail);
}

void check(const Mail& mail) {
    if (mail.recipients.isEmpty())
        throw base::Error("mail not sent: it has no recipient");
    for (const QString& address : mail.recipients) {
        // Addresses go into the headers as they are, so this must come before messageOf(). In the
        // error text, simplified() turns line breaks into spaces.
        if (!isAddress(address))
            throw base::Error(base::format("mail not sent: \"{0}\" is not a mail address", address.simplified()));
    }
    if (config().mail.host.isEmpty() || !isAddress(mail.sender.address))
        throw base::Error("mail not sent: the mail server and the sender account are not configured");
}

/// One exchange with the mail server.
class Session {
public:
    Session() {
        if (!m_handle)
            throw base::Error("mail not sent: the mail library did not start");
    }

    /// Throws, since an option that is silently ignored could be the one that demands TLS.
    template <class Value>
    void set(CURLoption option, Value value) {
        require(curl_easy_setopt(m_handle.get(), option, value));
    }
    // The temporary bytes need to last only for this call, since libcurl copies string options.
    void set(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }

    void deliver(const QStringList& recipients, QByteArray message) {
        // libcurl keeps only pointers to the recipient list and to the source, so both must live
        // until curl_easy_perform returns.
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
        for (const QString& address : recipients)
            list.reset(curl_slist_append(list.release(), address.toLatin1().constData()));
        QBuffer source(&message);
        source.open(QIODevice::ReadOnly);

        set(CURLOPT_MAIL_RCPT, list.get());
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READDATA, &source);
        set(CURLOPT_READFUNCTION, &readInto);
        require(curl_easy_perform(m_handle.get()));
    }

private:
    // At the end of the message read() returns 0, which libcurl takes as the end of the upload.
    static size_t readInto(char* buffer, size_t size, size_t count, void* source) {
        return static_cast<size_t>(static_cast<QBuffer*>(source)->read(buffer, static_cast<qint64>(size * count)));
    }

    static void require(CURLcode result) {
        if (result != CURLE_OK)
            throw base::Error(base::format("mail not sent: {0}", curl_easy_strerror(result)));
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

bool isAddress(const QString& text) {
    // The pattern is anchored at both ends, so spaces, display names and line breaks are refused.
    // The domain needs a dot, which rules out a bare "localhost".
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"([\w!#$%&'*+/=?^`{|}~.-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+)"));
    return form.match(text).hasMatch();
}

void send(const Mail& mail, std::chrono::milliseconds timeout) {
    check(mail);
    const Config::Mail& server = config().mail;
    // With "smtps" TLS starts with the connection; with "smtp" the connection begins in plain text
    // and is upgraded by STARTTLS.
    const char* scheme = server.tls == Config::MailTls::Implicit ? "smtps" : "smtp";

    Session session;
    session.set(CURLOPT_URL, base::format("{0}://{1}:{2}", scheme, server.host, server.port));
    // Makes libcurl give up when the server offers no TLS, instead of sending the password in the
    // clear.
    session.set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (const QString& caFile = config().tls.caFile; !caFile.isEmpty()) {
        session.set(CURLOPT_CAINFO, caFile);
        // Otherwise the default certificate directory could still count beside the configured
        // file.
        session.set(CURLOPT_CAPATH, nullptr);
    }
    // The limit covers the whole exchange, and libcurl takes 0 as no limit at all.
    session.set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    session.set(CURLOPT_USERNAME, mail.sender.address);
    session.set(CURLOPT_PASSWORD, mail.sender.authorizationCode);
    session.set(CURLOPT_MAIL_FROM, mail.sender.address);
    session.deliver(mail.recipients, messageOf(mail));
}

} // namespace platform::smtp
