/*
 * Collects the functions through which features answer requests, seed accounts and run ticks.
 * `Feature` objects fill the one shared registry while the program starts. Typed answers are
 * stored behind a uniform signature, under the request's name.
 */
#include "standin/Feature.h"

#include "base/Error.h"
#include "base/Variant.h"

namespace standin {

Hooks& Hooks::all() {
    // A local static is built on first use, so features in other files can register whatever the
    // order of static initialization.
    static Hooks hooks;
    return hooks;
}

void Hooks::newPlayer(Action seed) {
    m_newPlayerSeeds.push_back(std::move(seed));
}

void Hooks::veteran(Action seed) {
    m_veteranSeeds.push_back(std::move(seed));
}

void Hooks::everySecond(Action tick) {
    m_ticks.push_back(std::move(tick));
}

template <class... Args>
void Hooks::add(const char* request, std::function<void(Player&, const Args&...)> answer) {
    // For arguments (int, QString) this calls answer(player, int from item 0, QString from item
    // 1). Appending keeps earlier answers to the same request.
    m_answers[request].push_back([answer](Player& player, const QVariantList& arguments) {
        const auto call = [&]<size_t... I>(std::index_sequence<I...>) {
            answer(player, base::fromVariant<Args>(base::at(arguments, I))...);
        };
        call(std::index_sequence_for<Args...>());
    });
}

#define DEFINE_HOOK(utype, name, ...)                                                                                  \
    void Hooks::name(std::function<void(Player & __VA_OPT__(, ) __VA_ARGS__)> answer) {                                \
        add(#name, std::move(answer));                                                                                 \
    }
ACCOUNT_REQUESTS(DEFINE_HOOK, WIRE_PARAMETER)

QStringList Hooks::requestsWithoutAnswer() {
#define NAME_OF(utype, name, ...) #name,
    QStringList requests{ACCOUNT_REQUESTS(NAME_OF, WIRE_PARAMETER)};
    requests.removeIf([](const QString& request) { return all().m_answers.contains(request); });
    return requests;
}

} // namespace standin
