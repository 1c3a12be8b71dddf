#include "sturdiness/AbsurdServer.h"

#include "defs/BattleSlot.h"
#include "shell/rw/UIControle.h"
#include "shell/rw/UIItem.h"

namespace test {
namespace {

using standin::Player;
using standin::PlayerState;

// Plain function pointers let members of different types stand in one vector.
struct Field {
    const char* name;
    void (*distort)(Player&, Distorter&);
};

// Each member gets an instantiation of its own with the same signature. For a 64-bit member the
// body is empty, so such a pick changes nothing although its name is still returned.
template <auto member>
void distortField(Player& player, Distorter& distorter) {
    // The one 64-bit property is the role's id, by which the stand-in addresses the client's entity.
    if constexpr (!std::is_same_v<decltype(member), quint64 PlayerState::*>)
        distorter.distort(player.*member);
}

// The trailing comma lets the expansions follow one another as the elements of the vectors below.
// SKIP expands to nothing, which keeps the texts out of the lists.
#define FIELD(name) Field{#name, distortField<&PlayerState::name>},
#define PROPERTY_FIELD(alias, utype, Wire, name, ...) FIELD(name)
#define LIST_FIELD(Wire, name, ...) FIELD(name)
#define SKIP(...)
const std::vector properties{ACCOUNT_PROPERTIES(PROPERTY_FIELD, PROPERTY_FIELD)};
const std::vector lists{ACCOUNT_LISTS(LIST_FIELD, LIST_FIELD, SKIP)};

QString distortOneOf(const std::vector<Field>& fields, standin::Server& server, Dice& dice, Distorter& distorter) {
    const Field& field = dice.pick(fields);
    server.edit([&](Player& player) { field.distort(player, distorter); });
    return field.name;
}

/// Something sound to start an argument from: a list of the player's that has its type, or an element of one.
template <class Value>
Value sampleOf(const PlayerState& player, Dice& dice) {
    // An empty list of the wanted element type adds a null, so it can be drawn too and then yields
    // a default value. A type that no list offers also ends as Value().
    std::vector<const Value*> samples;
    const auto consider = [&]<class Element>(const std::vector<Element>& list) {
        if constexpr (std::is_same_v<Value, std::vector<Element>>)
            samples.push_back(&list);
        else if constexpr (std::is_same_v<Value, Element>)
            samples.push_back(list.empty() ? nullptr : &dice.pick(list));
    };
#define CONSIDER(Wire, name, ...) consider(player.name);
    ACCOUNT_LISTS(CONSIDER, CONSIDER, SKIP)
    consider(player.armygroup_1_bings_one);
    const Value* sample = samples.empty() ? nullptr : dice.pick(samples);
    return sample ? *sample : Value();
}

} // namespace

// The sound state is held by value, so later edits of the player do not reach it.
AbsurdServer::AbsurdServer(standin::Server& server, Dice& dice)
    : m_server(server), m_dice(dice), m_distorter(dice), m_sound(server.player()) {}

QString AbsurdServer::distortProperty() {
    return distortOneOf(properties, m_server, m_dice, m_distorter);
}

QString AbsurdServer::distortList() {
    return distortOneOf(lists, m_server, m_dice, m_distorter);
}

QString AbsurdServer::call() {
    struct Call {
        const char* name;
        // The call's name is passed along because argument() chooses some texts by it.
        void (*make)(AbsurdServer&, Player&, const QString&);
    };
    // The arguments are drawn inside braces, which fix their order.
#define ARGUMENT(Wire, name) self.argument<Veltor::Wire>(call)
// The first element of the tuple is the object on which std::apply calls the member function, the
// others are its arguments. Ordinary function arguments have no fixed order of evaluation, so the
// same seed could give different ones.
#define CALL(alias, utype, name, ...)                                                                                  \
    Call{#name, [](AbsurdServer& self, Player& player, const QString& call) {                                          \
             std::apply(&Player::name, std::tuple{&player, __VA_ARGS__});                                              \
         }},
    static const std::vector calls{ACCOUNT_SERVER_CALLS(CALL, ARGUMENT)};

    const Call& chosen = m_dice.pick(calls);
    m_server.edit([&](Player& player) { chosen.make(*this, player, chosen.name); });
    return chosen.name;
}

void AbsurdServer::recover() {
    m_server.edit([this](Player& player) {
        // The sound state carries the time of its copying, so the present time is kept across the
        // assignment.
        const int now = player.servertime;
        // The cast assigns the PlayerState part alone and leaves whatever Player adds to it, which
        // is why the ban and the password are reset by hand.
        static_cast<PlayerState&>(player) = m_sound;
        player.servertime = now;
        player.isBanned = false;
        player.setPassword(standin::Settings().password);
        // Calls have set on the client what the stand-in never stored, so everything is told again.
#define TELL_PROPERTY(alias, utype, Wire, name, ...) player.push(player.name);
#define TELL_LIST(Wire, name, ...) player.push(player.name);
#define TELL_TEXT(name, ...) player.push(player.name);
        ACCOUNT_PROPERTIES(TELL_PROPERTY, TELL_PROPERTY)
        ACCOUNT_LISTS(TELL_LIST, TELL_LIST, TELL_TEXT)
        for (const auto* group :
             {&player.armygroup_1_bings_one, &player.armygroup_2_bings_one, &player.armygroup_3_bings_one})
            player.push(*group);
        player.push(player.wufang_bings);
        player.push(player.difang_bings);
    });
}

template <class Wire>
typename Wire::Value AbsurdServer::argument(const QString& call) {
    if constexpr (std::is_same_v<typename Wire::Value, QString>) {
        // A STRING argument is a name in every call, other text types only in setCurrentUIByName.
        // The remaining texts are distorted samples like any other value.
        if (std::is_same_v<Wire, Veltor::STRING> || call == u"setCurrentUIByName")
            return nameFor(call);
    }
    auto value = sampleOf<typename Wire::Value>(m_sound, m_dice);
    m_distorter.distort(value);
    return value;
}

// Collects the names that fit the call and picks one. "nonsense" is always among them, so the list
// is not empty even for a call that matches nothing.
QString AbsurdServer::nameFor(const QString& call) {
    QStringList names{"nonsense"};
// The u prefix makes the joined literal UTF-16, which compares directly with a QString. A field's
// name is added when its carrier is the call.
#define ADD_NAME(carrier, name)                                                                                        \
    if (call == u"" #carrier)                                                                                          \
        names << #name;
#define ADD_LIST_NAME(Wire, name, carrier) ADD_NAME(carrier, name)
#define ADD_TEXT_NAME(name, carrier) ADD_NAME(carrier, name)
    ACCOUNT_LISTS(SKIP, ADD_LIST_NAME, ADD_TEXT_NAME)

    if (call == u"onUpgdate_unicode") {
        names << "playername";
    } else if (call == u"onUpgdate_jingjibd") {
        names << "armygroup_1"
              << "armygroup_2_bings"
              << "armygroup_3_bings";
    } else if (call == u"onBattleBingsUpdate") {
        // Each slot enters once, with its second part thrown anew, so the choice of names differs
        // between calls.
        for (int slot = 0; slot < PlayerState::battleSlotCount; ++slot)
            names << Veltor::BattleSlot{slot, m_dice.oneIn(2)}.name();
    } else if (call == u"setCurrentUIByName") {
        // Panel names come from the running scene, so this call needs one that holds a UIControle.
        for (const auto& panel : engine::find<RW::UIControle>()->uiItems)
            names << panel->object().name();
    }
    return m_dice.pick(names);
}

} // namespace test
