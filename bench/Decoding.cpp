// The largest push, the list of all generals, read by our codec and by QDataStream.

#include "base/Error.h"
#include "defs/Codecs.h"
#include "standin/Server.h"

#include <QDataStream>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using Veltor::bd;

/// Reads a value field by field, or writes it, as `move` does with a single integer.
template <class Move>
struct Fields {
    Move move;

    void operator()(qint32& number) const { move(number); }

    template <class Element>
    void operator()(std::vector<Element>& list) const {
        auto count = static_cast<qint32>(list.size());
        move(count);
        list.resize(count);
        for (Element& element : list)
            (*this)(element);
    }

    // clang-format off
#define VISIT_FIELD(Wire, name) (*this)(record.name);
    void operator()(Veltor::zb& record) const { FIELDS_OF_zb(VISIT_FIELD) }
    void operator()(Veltor::st& record) const { FIELDS_OF_st(VISIT_FIELD) }
    void operator()(bd& record) const { FIELDS_OF_bd(VISIT_FIELD) }
#undef VISIT_FIELD
    // clang-format on
};

/// The veteran's generals, and their form on the wire.
struct Push {
    Push() {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        Fields{[&](qint32 number) { stream << number; }}(generals);
    }

    std::vector<bd> generals = standin::Server().player().bds;
    QByteArray bytes;
};

void timeDecoding(benchmark::State& state, const Push& push, const std::function<std::vector<bd>()>& decode) {
    if (decode() != push.generals)
        throw base::Error("the generals are not decoded as they were sent");
    for (auto _ : state)
        benchmark::DoNotOptimize(decode());
    state.counters["generals"] = std::ssize(push.generals);
}

void decodeWithCodec(benchmark::State& state) {
    const Push push;
    Veltor::MemoryStream stream(push.bytes);
    timeDecoding(state, push, [&] {
        stream.rpos = 0;
        return Veltor::readValue<Veltor::AnonymousArray_92>(stream);
    });
}
BENCHMARK(decodeWithCodec)->Unit(benchmark::kMicrosecond);

void decodeWithQDataStream(benchmark::State& state) {
    const Push push;
    timeDecoding(state, push, [&] {
        QDataStream stream(push.bytes);
        stream.setByteOrder(QDataStream::LittleEndian);
        std::vector<bd> generals;
        Fields{[&](qint32& number) { stream >> number; }}(generals);
        return generals;
    });
}
BENCHMARK(decodeWithQDataStream)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
