/*
 * Turns primitive values, strings, blobs and vectors into bytes and back over one QByteArray with
 * two positions. Writers take room through claim, which moves wpos; readers take bytes through
 * consume, which moves rpos and stops at wpos, so the bounds checks for typed fields sit in these
 * two. Fields carry no type tag, so they must be read in the order and with the types in which
 * they were written. Reading frees no space: the room behind rpos comes back when clear sets both
 * positions to 0.
 */
#include "net/stream/MemoryStream.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"

#include <QtEndian>

#include <bit>

namespace Veltor {
namespace {

constexpr char16_t lastAscii = 0x7F;

[[noreturn, gnu::cold]] void throwShortOf(const char* what, qint64 wanted, qint64 available) {
    throw base::Error(base::format("MemoryStream: {0} bytes wanted, but {1} is {2}", wanted, what, available));
}

/// A packed magnitude supplies the low exponent bits and the top of the mantissa of a float that starts at 2.
float unpack(quint32 alignedMagnitude, bool isNegative) {
    // 2.0f is 0x40000000, whose low exponent bits and mantissa are zero, so the OR puts the
    // magnitude in unchanged, and subtracting 2 maps magnitude 0 to exactly 0. With 0x00800000 the
    // exponent rises by one, the float is 4 and the result is 2. Precision falls as values grow,
    // since each exponent step doubles the spacing.
    const float magnitude = std::bit_cast<float>(std::bit_cast<quint32>(2.0f) | alignedMagnitude) - 2.0f;
    return isNegative ? -magnitude : magnitude;
}

/// A sign bit above 11 bits of magnitude.
float unpackHorizontal(quint32 bits) {
    // The shift puts the upper three magnitude bits in the exponent and the lower eight at the top
    // of the mantissa. Magnitude 0x100 gives 2, and the largest, 0x7FF, gives 511 - 2 = 509. Bits
    // above the twelfth are masked off, so callers may pass a wider value.
    return unpack((bits & 0x7FF) << 15, bits & 0x800);
}

} // namespace

SCRIPT_CLASS(MemoryStream)

MemoryStream::MemoryStream() : datas_(BUFFER_MAX, '\0') {}

MemoryStream::MemoryStream(QByteArrayView content) : MemoryStream() {
    append(content, 0, content.size());
}

// The positions are public, so neither of these two trusts them.

inline const char* MemoryStream::consume(qint64 count) {
    // The buffer size counts as a limit too, because setData can install a buffer shorter than
    // wpos. A failed check throws before rpos moves.
    const qint64 available = std::min<qint64>(wpos, datas_.size()) - rpos;
    if (rpos < 0 || count < 0 || count > available) [[unlikely]]
        throwShortOf("the unread length", count, available);
    return datas_.constData() + std::exchange(rpos, rpos + count);
}

inline char* MemoryStream::claim(qint64 count) {
    const qint64 available = datas_.size() - wpos;
    if (wpos < 0 || count > available) [[unlikely]]
        throwShortOf("the free space", count, available);
    // data() detaches a buffer that is shared with another QByteArray, so writing here leaves the
    // array given to setData as it was.
    return datas_.data() + std::exchange(wpos, wpos + count);
}

QByteArrayView MemoryStream::consumeBlob() {
    // The length precedes the bytes as a quint32. consume checks it against what is unread, so an
    // oversized length throws before a view is made. The view points into the buffer, so callers
    // decode or copy it at once.
    const quint32 size = readUint32();
    return {consume(size), size};
}

QByteArray& MemoryStream::data() {
    PATCHABLE_R(QByteArray&);
    // Bytes stored through this reference become readable only when the caller also moves wpos
    // over them.
    return datas_;
}

QByteArrayView MemoryStream::unread() const {
    if (rpos < 0 || rpos > wpos || wpos > datas_.size())
        throw base::Error(base::format("MemoryStream: positions {0} and {1} lie outside the buffer", rpos, wpos));
    return QByteArrayView(datas_).sliced(rpos, wpos - rpos);
}

void MemoryStream::setData(const QByteArray& data) {
    PATCHABLE(data);
    // Both positions stay as they are, so the caller has to set them to match the new content.
    datas_ = data;
}

QByteArray MemoryStream::setBuffer(const QByteArray& buffer) {
    PATCHABLE_R(QByteArray, buffer);
    return std::exchange(datas_, buffer);
}

void MemoryStream::swap(MemoryStream& stream) {
    PATCHABLE(stream);
    // Goes through the move operations, so the positions change places together with the buffers.
    std::swap(*this, stream);
}

quint32 MemoryStream::length() const {
    PATCHABLE_R(quint32);
    return wpos - rpos;
}

quint32 MemoryStream::space() const {
    PATCHABLE_R(quint32);
    return datas_.size() - wpos;
}

void MemoryStream::readSkip(quint32 count) {
    PATCHABLE(count);
    consume(count);
}

void MemoryStream::done() {
    PATCHABLE();
    rpos = wpos;
}

bool MemoryStream::readEOF() const {
    PATCHABLE_R(bool);
    return rpos >= BUFFER_MAX;
}

void MemoryStream::clear() {
    PATCHABLE();
    rpos = wpos = 0;
    // The old bytes are not wiped, but with wpos at 0 no read reaches them. A buffer that append
    // enlarged is replaced, so a stream waiting in the pool does not hold on to the extra memory.
    if (datas_.size() > BUFFER_MAX)
        datas_ = QByteArray(BUFFER_MAX, '\0');
}

void MemoryStream::append(QByteArrayView datas, quint32 offset, quint32 size) {
    PATCHABLE(datas, offset, size);
    // The remainder is signed and 64 bits wide, so an offset beyond the source makes it negative
    // and is refused even when size is 0.
    if (size > datas.size() - offset)
        throwShortOf("the source's length", size, datas.size() - offset);
    // Growing by twice the size leaves room for later appends. With wpos at 5800 of 5840,
    // appending 100 bytes finds only 40 free, enlarges the buffer to 6040 and leaves 140 free
    // afterwards.
    if (space() < size)
        datas_.append(2 * qsizetype{size}, '\0');
    std::copy_n(datas.data() + offset, size, claim(size));
}

QByteArray MemoryStream::getbuffer() const {
    PATCHABLE_R(QByteArray);
    return unread().toByteArray();
}

QString MemoryStream::toString() const {
    PATCHABLE_R(QString);
    constexpr int bytesPerPage = 200;
    const QByteArrayView bytes = unread();
    // Starts one byte before the last full multiple of 200: for 450 unread bytes it is index 399,
    // so 51 numbers are printed. Below 200 bytes the maximum turns -1 into 0 and everything is
    // printed.
    const qsizetype lastPage = std::max<qsizetype>(0, bytes.size() / bytesPerPage * bytesPerPage - 1);
    QString text;
    for (const quint8 byte : bytes.sliced(lastPage))
        text += QString::number(byte) + u' ';
    return text;
}

qint8 MemoryStream::readInt8() {
    PATCHABLE_R(qint8);
    return qFromLittleEndian<qint8>(consume(sizeof(qint8)));
}

qint16 MemoryStream::readInt16() {
    PATCHABLE_R(qint16);
    return qFromLittleEndian<qint16>(consume(sizeof(qint16)));
}

qint32 MemoryStream::readInt32() {
    PATCHABLE_R(qint32);
    return qFromLittleEndian<qint32>(consume(sizeof(qint32)));
}

qint64 MemoryStream::readInt64() {
    PATCHABLE_R(qint64);
    return qFromLittleEndian<qint64>(consume(sizeof(qint64)));
}

quint8 MemoryStream::readUint8() {
    PATCHABLE_R(quint8);
    return qFromLittleEndian<quint8>(consume(sizeof(quint8)));
}

quint16 MemoryStream::readUint16() {
    PATCHABLE_R(quint16);
    return qFromLittleEndian<quint16>(consume(sizeof(quint16)));
}

quint32 MemoryStream::readUint32() {
    PATCHABLE_R(quint32);
    return qFromLittleEndian<quint32>(consume(sizeof(quint32)));
}

quint64 MemoryStream::readUint64() {
    PATCHABLE_R(quint64);
    return qFromLittleEndian<quint64>(consume(sizeof(quint64)));
}

float MemoryStream::readFloat() {
    PATCHABLE_R(float);
    return qFromLittleEndian<float>(consume(sizeof(float)));
}

double MemoryStream::readDouble() {
    PATCHABLE_R(double);
    return qFromLittleEndian<double>(consume(sizeof(double)));
}

QString MemoryStream::readString() {
    PATCHABLE_R(QString);
    const QByteArrayView bytes = unread();
    // Without a terminator, size equals the whole unread length, and consuming size + 1 bytes then
    // throws. The extra byte steps over the terminator, which is not part of the text.
    const qsizetype size = std::ranges::find(bytes, '\0') - bytes.begin();
    QString text = QString::fromLatin1(consume(size + 1), size);
    std::ranges::replace_if(
        text, [](QChar character) { return character.unicode() > lastAscii; }, QChar(u'?'));
    return text;
}

QString MemoryStream::readUnicode() {
    PATCHABLE_R(QString);
    return QString::fromUtf8(consumeBlob());
}

QByteArray MemoryStream::readBlob() {
    PATCHABLE_R(QByteArray);
    return consumeBlob().toByteArray();
}

QByteArray MemoryStream::readPython() {
    PATCHABLE_R(QByteArray);
    // Has the same wire form as a blob; the payload is returned without being decoded.
    return readBlob();
}

QByteArray MemoryStream::readEntitycall() {
    PATCHABLE_R(QByteArray);
    // The bytes must still be skipped, or the next field would be read from the wrong place.
    consume(entitycallSize);
    return {};
}

Vector2 MemoryStream::readVector2() {
    PATCHABLE_R(Vector2);
    // Braces guarantee evaluation from left to right, so x is read before y. Parentheses around
    // constructor arguments would leave that order open.
    return {readFloat(), readFloat()};
}

Vector3 MemoryStream::readVector3() {
    PATCHABLE_R(Vector3);
    return {readFloat(), readFloat(), readFloat()};
}

Vector4 MemoryStream::readVector4() {
    PATCHABLE_R(Vector4);
    return {readFloat(), readFloat(), readFloat(), readFloat()};
}

Vector2 MemoryStream::readPackXZ() {
    PATCHABLE_R(Vector2);
    quint32 bits = 0; // twelve for x, then twelve for z, highest byte first
    for (int i = 0; i < 3; ++i)
        bits = bits << 8 | readUint8();
    // The bytes 0x10, 0x09, 0x00 make 0x100900. The upper twelve bits, 0x100, give x = 2; the
    // lower twelve, 0x900, have the sign bit set and give z = -2.
    return {unpackHorizontal(bits >> 12), unpackHorizontal(bits)};
}

float MemoryStream::readPackY() {
    PATCHABLE_R(float);
    const quint32 bits = readUint16();
    // Four exponent bits and eleven mantissa bits follow the sign here, for more range than the
    // horizontal form: 0x0800 gives 2, 0x8800 gives -2, and the largest magnitude gives 131038.
    return unpack((bits & 0x7FFF) << 12, bits & 0x8000);
}

void MemoryStream::writeInt8(qint8 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeInt16(qint16 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeInt32(qint32 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeInt64(qint64 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeUint8(quint8 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeUint16(quint16 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeUint32(quint32 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeUint64(quint64 value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeFloat(float value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeDouble(double value) {
    PATCHABLE(value);
    qToLittleEndian(value, claim(sizeof value));
}

void MemoryStream::writeString(const QString& value) {
    PATCHABLE(value);
    // Each UTF-16 unit becomes exactly one byte, plus the terminator, so this check covers all the
    // claims below. A character outside the basic plane is two units and ends up as two question
    // marks.
    if (value.size() + 1 > space())
        return Dbg::ERROR_MSG("memorystream::writeString: no free!");
    // A 0 inside the text would end the field early and shift every later argument.
    for (const QChar character : value)
        *claim(1) = character.isNull() || character.unicode() > lastAscii ? '?' : character.toLatin1();
    *claim(1) = '\0';
}

void MemoryStream::writeBlob(const QByteArray& value) {
    PATCHABLE(value);
    // Length and content are checked together, so a refused blob does not leave a length behind
    // without its bytes.
    if (sizeof(quint32) + value.size() > space())
        return Dbg::ERROR_MSG("memorystream::writeBlob: no free!");
    writeUint32(value.size());
    std::ranges::copy(value, claim(value.size()));
}

void MemoryStream::writeEntitycall(const QByteArray& value) {
    PATCHABLE(value);
    // The value does not reach the wire; zeros fill the 16 bytes that readEntitycall skips.
    std::fill_n(claim(entitycallSize), entitycallSize, '\0');
}

void MemoryStream::writeVector2(const Vector2& value) {
    PATCHABLE(value);
    // The order of the parts must match readVector2, since nothing on the wire names them.
    for (const float part : {value.x, value.y})
        writeFloat(part);
}

void MemoryStream::writeVector3(const Vector3& value) {
    PATCHABLE(value);
    for (const float part : {value.x, value.y, value.z})
        writeFloat(part);
}

void MemoryStream::writeVector4(const Vector4& value) {
    PATCHABLE(value);
    for (const float part : {value.x, value.y, value.z, value.w})
        writeFloat(part);
}

} // namespace Veltor

#include "moc_MemoryStream.cpp"
