/*
 * Makes a P-256 key and a certificate signed with it, and converts both from OpenSSL to Qt through
 * their DER form. The PEM copy in a temporary file lets trust name the certificate as the CA file,
 * and that file goes when the object does.
 */
#include "support/servers/Certificate.h"

#include "platform/Config.h"
#include "platform/Random.h"

#include <QCoreApplication>

#include <openssl/evp.h>
#include <openssl/x509v3.h>

namespace test {
namespace {

constexpr long secondsPerDay = 86400;

template <class Object, class Encoder>
QByteArray toDer(const Object* object, Encoder encode) {
    // The first call, without a buffer, only returns the length. The second writes, and moves the
    // pointer it is given past the end, so it gets a cursor of its own.
    QByteArray der(encode(object, nullptr), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    encode(object, &cursor);
    return der;
}

QByteArray selfSigned(EVP_PKEY* key, const QByteArray& ip) {
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago until a day from now, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(x509), -secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), secondsPerDay);
    X509_set_pubkey(x509, key);

    // The serial number is 1 each time, so the random name is what tells two certificates and
    // their issuers apart.
    const QByteArray name = "Corvenna test " + platform::random::strongBytes(8).toHex();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.constData()), -1, -1, 0);
    // Issuer and subject are the same in a self-signed certificate, so the subject has to be
    // complete by now.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));

    // Clients match an IP address against this extension, not against the common name.
    const QByteArray alternativeName = "IP:" + ip;
    const std::shared_ptr<X509_EXTENSION> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeName.constData()), X509_EXTENSION_free);
    X509_add_ext(x509, extension.get(), -1);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(x509, key, EVP_sha256());
    return toDer(x509, i2d_X509);
}

} // namespace

Certificate::Certificate(const QByteArray& ip) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    m_key = QSslKey(toDer(key.get(), i2d_PrivateKey), QSsl::Ec, QSsl::Der);
    m_certificate = QSslCertificate(selfSigned(key.get(), ip), QSsl::Der);
    m_file.open();
    m_file.write(m_certificate.toPem());
    // The PEM must be on disk before anyone opens the file by its name.
    m_file.flush();
}

const Certificate& Certificate::usual() {
    // Dropped with the application: keys must be gone before Qt unloads its TLS backend.
    static std::optional<Certificate> certificate;
    // A call after the application has gone makes a new certificate and registers its removal
    // again.
    if (!certificate) {
        certificate.emplace();
        qAddPostRoutine([] { certificate.reset(); });
    }
    return *certificate;
}

void Certificate::trust() const {
    platform::Config config = platform::config();
    config.tls.caFile = file();
    platform::setConfig(config);
}

} // namespace test
