#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <span>

namespace Veltor {

/// The Blowfish cipher, with the chaining that the game servers use.
class Blowfish {
    Q_GADGET

public:
    /// The number of rounds.
    static constexpr int N = 16;
    /// The size of a block.
    static constexpr int KEYBYTES = 8;
    static constexpr int MIN_KEY_SIZE = 4;
    static constexpr int MAX_KEY_SIZE = 56;
    static constexpr int DEFAULT_KEY_SIZE = 16;

    /// A key of a wrong length is logged and gives a cipher that is not good.
    explicit Blowfish(QByteArray key);
    /// The key is the text's UTF-16 little-endian bytes.
    explicit Blowfish(const QString& key);
    /// The key is drawn from the system's strong random source.
    explicit Blowfish(int keySize = DEFAULT_KEY_SIZE);

    Q_INVOKABLE bool isGood() const;
    Q_INVOKABLE QByteArray key() const;

    /// One block, in place.
    void encipher(quint32& xl, quint32& xr) const;
    void decipher(quint32& xl, quint32& xr) const;

    /// Whole blocks, in place, each mixed with the plain text of the one before. Throws on any other length.
    void encipher(std::span<quint8> data) const;
    void decipher(std::span<quint8> data) const;

    /// A text's UTF-16 little-endian bytes, which must be whole blocks, to Base64 and back.
    Q_INVOKABLE QString encipher(const QString& text) const;
    Q_INVOKABLE QString decipher(const QString& base64) const;

private:
    using PArray = std::array<quint32, N + 2>;
    using SBoxes = std::array<std::array<quint32, 256>, 4>;

    static const PArray _P;
    static const SBoxes _S;

    void init();
    quint32 f(quint32 x) const;

    QByteArray _key;
    bool _isGood = false;
    PArray P{};
    SBoxes S{};
};

} // namespace Veltor
