/*
 * Draws numbers from two sources: a shared Qt generator that can be reseeded, and OpenSSL's random
 * bytes, which cannot. Both go through `draw`, so they treat ranges alike.
 */
#include "platform/Random.h"

#include "base/Error.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <openssl/rand.h>

#include <random>

namespace platform::random {
namespace {

QRandomGenerator& shared() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

/// The strong source in the shape that the standard distributions take.
struct StrongSource {
    using result_type = quint32;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const { return qFromUnaligned<result_type>(strongBytes(sizeof(result_type)).constData()); }
};

template <class Source>
int draw(Source&& source, int min, int max) {
    // The distribution includes both its ends, hence max - 1: a range from 1 to 7 gives 1 to 6. It
    // must not be given a reversed range, so an empty one returns `min` without drawing.
    return min < max ? std::uniform_int_distribution(min, max - 1)(source) : min;
}

} // namespace

int between(int min, int max) {
    return draw(shared(), min, max);
}

void seed(quint32 value) {
    shared().seed(value);
}

int strongBetween(int min, int max) {
    return draw(StrongSource(), min, max);
}

QByteArray strongBytes(int count) {
    QByteArray bytes(count, '\0');
    // Throws on failure, so that the zeros from the line above are never handed out as random.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw base::Error("the system has no strong random bytes to give");
    return bytes;
}

} // namespace platform::random
