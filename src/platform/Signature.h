#pragma once

#include <QString>

/// Ed25519 signatures. A public key is given as the base64 line of its PEM file, as `openssl pkey -pubout` writes it.
namespace platform::signature {

bool isPublicKey(const QString& publicKey);

/// Whether `signature` (64 raw bytes) was made over exactly `content` with that key's private half. False for a
/// malformed or empty key too.
bool verify(const QByteArray& content, const QByteArray& signature, const QString& publicKey);

} // namespace platform::signature
