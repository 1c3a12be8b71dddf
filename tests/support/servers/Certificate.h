#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryFile>

namespace test {

/// A new self-signed server certificate, valid for a day.
class Certificate {
public:
    explicit Certificate(const QByteArray& ip = "127.0.0.1");

    /// The one that the loopback servers present unless they are given another.
    static const Certificate& usual();

    /// Makes it the trusted CA file of the configuration in force.
    void trust() const;

    const QSslCertificate& certificate() const { return m_certificate; }
    const QSslKey& key() const { return m_key; }
    QString file() const { return m_file.fileName(); }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QTemporaryFile m_file;
};

} // namespace test
