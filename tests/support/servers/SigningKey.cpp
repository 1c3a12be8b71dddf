/*
 * Holds an Ed25519 key made by OpenSSL, gives out its public half as Base64 of the DER form, and
 * signs content with the private half.
 */
#include "support/servers/SigningKey.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace test {

SigningKey::SigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {}

QString SigningKey::publicKey() const {
    // The call without a buffer yields the length, and the second one fills the array through a
    // cursor that it advances.
    QByteArray der(i2d_PUBKEY(m_key.get(), nullptr), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_PUBKEY(m_key.get(), &cursor);
    return QString::fromLatin1(der.toBase64());
}

QByteArray SigningKey::sign(const QByteArray& content) const {
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray signature(EVP_PKEY_get_size(m_key.get()), '\0');
    size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing, which is also why the content is
    // signed in one call.
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get());
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(content.constData()), content.size());
    return signature;
}

} // namespace test
