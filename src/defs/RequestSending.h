#pragma once

#include "base/Patch.h"
#include "base/Text.h"
#include "defs/Codecs.h"
#include "net/Dbg.h"
#include "net/entity/EntityCall.h"

/// How a proxy's source file turns its rows into methods: `ROWS(X, WIRE_PAIR)`, where X says DEFINE_REQUEST.
namespace Veltor {

/// Records and lists are written by the codec that the definitions file under the type's id.
template <class Wire>
void writeArgument(Bundle& bundle, const typename Wire::Value& value) {
    if constexpr (isBasicType<Wire>)
        writeValue<Wire>(bundle, value);
    else
        registeredCodec<Wire>().addToStreamEx(bundle, value);
}

template <class... Wires>
void sendRequest(EntityCall& proxy, const QString& name, const typename Wires::Value&... arguments) {
    Bundle* const bundle = proxy.newCall(name, 0);
    if (!bundle)
        return;
    try {
        (writeArgument<Wires>(*bundle, arguments), ...);
    } catch (const std::exception& error) {
        proxy.bundle.reset(); // or the next request would take this half-written one along
        Dbg::ERROR_MSG(base::format("{0}::{1}: not sent, {2}", proxy.className, name, error.what()));
        return;
    }
    proxy.sendCall();
}

} // namespace Veltor

// clang-format off
#define WIRE_PAIR(Wire, name) (Wire, name)
#define WIRE_ARGUMENT(Wire, name) name

/// Applies F to each of up to seven pairs, with commas between the results.
#define EACH_PAIR(F, ...) __VA_OPT__(PAIRS_7(F, __VA_ARGS__))
#define PAIRS_7(F, pair, ...) F pair __VA_OPT__(, PAIRS_6(F, __VA_ARGS__))
#define PAIRS_6(F, pair, ...) F pair __VA_OPT__(, PAIRS_5(F, __VA_ARGS__))
#define PAIRS_5(F, pair, ...) F pair __VA_OPT__(, PAIRS_4(F, __VA_ARGS__))
#define PAIRS_4(F, pair, ...) F pair __VA_OPT__(, PAIRS_3(F, __VA_ARGS__))
#define PAIRS_3(F, pair, ...) F pair __VA_OPT__(, PAIRS_2(F, __VA_ARGS__))
#define PAIRS_2(F, pair, ...) F pair __VA_OPT__(, PAIRS_1(F, __VA_ARGS__))
#define PAIRS_1(F, pair) F pair

#define DEFINE_REQUEST(Proxy, name, ...)                                                                               \
    void Proxy::name(EACH_PAIR(WIRE_PARAMETER, __VA_ARGS__)) {                                                         \
        PATCHABLE(EACH_PAIR(WIRE_ARGUMENT, __VA_ARGS__));                                                              \
        sendRequest<EACH_PAIR(WIRE_TYPE, __VA_ARGS__)>(                                                                \
            *this, #name __VA_OPT__(,) EACH_PAIR(WIRE_ARGUMENT, __VA_ARGS__));                                         \
    }
// clang-format on
