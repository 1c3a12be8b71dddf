#pragma once

#include <QString>

#include <openssl/types.h>

#include <memory>

namespace test {

/// A new Ed25519 key pair, as the publisher of patches holds one.
class SigningKey {
public:
    SigningKey();

    /// The value for the setting patch/public_key.
    QString publicKey() const;
    /// The content of the `.sig` file that goes with `content`.
    QByteArray sign(const QByteArray& content) const;

private:
    std::shared_ptr<EVP_PKEY> m_key;
};

} // namespace test
