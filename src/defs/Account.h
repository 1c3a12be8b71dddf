#pragma once

#include "base/Maybe.h"
#include "defs/AccountBase.h"
#include "defs/AccountLists.h"
#include "defs/BattleSlot.h"
#include "defs/PlayerNotices.h"

/// The player: what the server has pushed of his state, announced on the event bus as it arrives.
///
/// A push replaces a list whole, so whoever needs an element for longer than a call copies it.
class Account : public Veltor::AccountBase {
    Q_OBJECT
    Q_PROPERTY(std::vector<int> allbing_chuzhan READ allbing_chuzhan)
    Q_PROPERTY(int specialEventsTimes READ specialEventsTimes)
    Q_PROPERTY(std::vector<Veltor::mythzb> playermythzbs READ playermythzbs)
    SCRIPT_STATIC(skillcore_countof2)
    SCRIPT_STATIC(MythzbCore_countofs)
    SCRIPT_STATIC(MythzbCore_countof)
    SCRIPT_STATIC(zhuangbeiCountOf)
    SCRIPT_STATIC(nzbProOfAll)
    SCRIPT_STATIC(nzbProOf)
    SCRIPT_STATIC(_nzbProOf)

public:
    /// The bits of `isbusyOf`.
    enum Duty { InFormation = 1, Training = 2, Armament = 4, RelayStation = 8, Transport = 16, Expedition = 32 };

    using GearBonus = std::function<int(const Veltor::zb&)>;

    /// Three slots for each of the four troop types. An army list holds their generals, then two position words.
    static constexpr int battleSlotCount = Veltor::BattleSlot::countPerSide;

    static inline std::shared_ptr<PlayerNotices> notices;
    /// A general's troop type by his number, which a beast's bonus depends on. The screens put their lookup here, which
    /// scripts can patch; without the screens (the stand-in) it is read from the generals table.
    static int (*troopTypeOf)(int general);
    /// `value` with every bit but bit `pos` cleared, by which `busyOf` tells a general's first duty. The shell puts its
    /// own bit test here, which scripts can patch.
    static inline int (*bitOf)(int value, int pos) = [](int value, int pos) { return value & (1 << (pos & 31)); };

    Q_INVOKABLE Account() = default;

    /// The three arena army groups: the generals, and their packed positions.
    SCRIPT_FIELD(std::vector<Veltor::jingjibd>, armygroup_1_bings_one)
    SCRIPT_FIELD(Veltor::v2, armygroup_1_bings_two)
    SCRIPT_FIELD(std::vector<Veltor::jingjibd>, armygroup_2_bings_one)
    SCRIPT_FIELD(Veltor::v2, armygroup_2_bings_two)
    SCRIPT_FIELD(std::vector<Veltor::jingjibd>, armygroup_3_bings_one)
    SCRIPT_FIELD(Veltor::v2, armygroup_3_bings_two)

    /// What the server pushes as lists, and the maintenance notice, which is empty when there is none.
#define DECLARE_LIST(Wire, name, ...) SCRIPT_FIELD(std::vector<Veltor::Wire::Value>, name)
#define DECLARE_TEXT(name, ...) SCRIPT_FIELD(QString, name)
    ACCOUNT_LISTS(DECLARE_LIST, DECLARE_LIST, DECLARE_TEXT)
#undef DECLARE_TEXT
#undef DECLARE_LIST

    /// The player's and the enemy's battle slots. An empty slot holds general 0.
    SCRIPT_FIELD(std::vector<Veltor::bd>, wufang_bings, std::vector<Veltor::bd>(battleSlotCount))
    SCRIPT_FIELD(std::vector<Veltor::bd>, difang_bings, std::vector<Veltor::bd>(battleSlotCount))

    void __init__() override;

    /// The owned general of that number.
    base::Maybe<Veltor::bd> getBDof(int jlindex) const;
    /// The same for scripts, which get nil for a general that is not owned.
    Q_INVOKABLE QVariant getBDof(const QVariant& jlindex) const;
    /// The general in the battle slot of that name ("onQibing_1Changed"). Throws when there is no such slot.
    Q_INVOKABLE Veltor::bd getBDbyname(const QString& name) const;
    /// Whether every skill that the general has is at its highest level. Throws when he is not owned.
    Q_INVOKABLE bool ismaxlevel(int jlindex) const;

    /// The general's duties, as a sum of Duty bits.
    Q_INVOKABLE int isbusyOf(int jlindex) const;
    /// His first duty, counted from 1 in the order of the bits; 0 when he is free.
    Q_INVOKABLE int busyOf(int jlindex) const;
    Q_INVOKABLE bool isxunlianOf(int jlindex) const;
    Q_INVOKABLE bool isBingbuOf(int jlindex) const;
    Q_INVOKABLE bool isYizhanOf(int jlindex) const;

    /// How many of an item the bag holds, over all its stacks.
    Q_INVOKABLE int bag_numOf(int index, int index2, int index3) const;

    /// Arena army group 1, 2 or 3. Any other number throws.
    Q_INVOKABLE std::vector<Veltor::jingjibd> army_bings_one_Of(int value) const;
    Q_INVOKABLE Veltor::v2 army_bings_two_Of(int value) const;

    /// The number of the general in each of the player's battle slots.
    std::vector<int> allbing_chuzhan() const;
    /// How many special events are running.
    int specialEventsTimes() const;
    /// The beast slots that the player's level has opened.
    std::vector<Veltor::mythzb> playermythzbs() const;

    // Combat power (AccountFormulas.cpp). `index` is a column of the skills table, `value` an `Attribute`.

    /// The 37 attributes of an owned general, in the order of the server's detail list; empty for any other.
    Q_INVOKABLE std::vector<int> prosOf(int jlindex) const;
    /// The combat power of a general, or of several together. One that is not owned has none.
    Q_INVOKABLE int zhandouliOf(int jlindex) const;
    Q_INVOKABLE int zhandouliOf(const std::vector<int>& jlindexs) const;

    Q_INVOKABLE static int skillcore_countof2(const std::vector<int>& skills, int index);
    /// Each beast gives as many of its properties as there are beasts.
    Q_INVOKABLE static int MythzbCore_countofs(const Veltor::bd& bdata, const std::vector<Veltor::mythzb>& mythzbs,
                                               int index);
    Q_INVOKABLE static int MythzbCore_countof(const Veltor::bd& bdata, const Veltor::mythzb& zb, int index,
                                              int locklevel);
    Q_INVOKABLE static int zhuangbeiCountOf(const std::vector<Veltor::zb>& zbs, int pos, const GearBonus& func);
    /// What a piece of gear gives the general with its base and its affixes; what one item does; what one cell does.
    Q_INVOKABLE static int nzbProOfAll(const Veltor::zb& zb, const Veltor::bd& bdata, int value, int pos);
    Q_INVOKABLE static int nzbProOf(const Veltor::bd& bdata, int zbindex, int value, int pos);
    Q_INVOKABLE static int _nzbProOf(const QString& contents, int value);

#define NO_HOOK(...)
#define OVERRIDE_HOOK(alias, utype, Wire, name, first, hook, event) void hook(const Veltor::Wire::Value&) override;
    ACCOUNT_PROPERTIES(NO_HOOK, OVERRIDE_HOOK)
#undef OVERRIDE_HOOK
#undef NO_HOOK

#define OVERRIDE_CALLBACK(alias, utype, name, ...) void name(__VA_ARGS__) override;
    ACCOUNT_SERVER_CALLS(OVERRIDE_CALLBACK, WIRE_OWNED_PARAMETER)
#undef OVERRIDE_CALLBACK
};
