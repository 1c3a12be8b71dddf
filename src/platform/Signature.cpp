/*
 * Checks Ed25519 signatures with OpenSSL. Both public functions read the key through the same
 * parser, so a text that isPublicKey() refuses cannot verify anything either. Failures come back
 * as false without a reason, and OpenSSL's error queue is left empty.
 */
#include "platform/Signature.h"

#include <QScopeGuard>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace platform::signature {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

const unsigned char* bytesOf(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

/// Null unless the text is an Ed25519 key.
Key parse(const QString& publicKey) {
    // By default Qt skips characters outside the alphabet, and a garbled key could still decode.
    // With this flag bad text gives an empty array, which d2i_PUBKEY rejects.
    const QByteArray der = QByteArray::fromBase64(publicKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // d2i_PUBKEY moves the pointer it is given past what it has read, hence a separate variable.
    const unsigned char* cursor = bytesOf(der);
    Key key(d2i_PUBKEY(nullptr, &cursor, der.size()), EVP_PKEY_free);
    ERR_clear_error(); // or the thread's next TLS call would take the failure for its own
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        key.reset();
    return key;
}

} // namespace

bool isPublicKey(const QString& publicKey) {
    return parse(publicKey) != nullptr;
}

bool verify(const QByteArray& content, const QByteArray& signature, const QString& publicKey) {
    const auto clearErrors = qScopeGuard(ERR_clear_error);
    const Key key = parse(publicKey);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest is named, and OpenSSL offers it only through the
    // one-shot call. The results are compared with 1 because errors can also be negative, which
    // would count as true.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(content), content.size()) == 1;
}

} // namespace platform::signature
