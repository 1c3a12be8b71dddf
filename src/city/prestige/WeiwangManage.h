#pragma once

#include "engine/Engine.h"

namespace HX {

/// A prestige shop: of items when its panel's name contains "bags", and otherwise of generals.
class WeiwangManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, plane)
    SCENE_REF(engine::Text, ww_txt)
    /// The offers that are listed, packed as the server sends them.
    SCRIPT_FIELD(std::vector<int>, weiwang_gifts)

public:
    bool sellsItems() const;

public Q_SLOTS:
    // An offer of a general: from the top, a byte for his star, a byte for the stock, and his number.
    static int jlindexOf(int offer);
    static int numOf(int offer);
    static int starOf(int offer);

    // An offer of an item: the stock in the high half, and the item in the low one.
    static int bagindexOf(int offer);
    static int bagnum(int offer);

    /// Whether it is the arena's attack period, in which the shops are open.
    bool getisarmy_attack() const;

    /// Uses a restock card on this shop, or offers to buy one.
    void jinhuo();
    void setCurrentUIByName(const QString& value);

    void onUpgdate_ints(const QString& name, const std::vector<int>& list);
    void weiwang_jls_RefillCells();
    void weiwang_bags_RefillCells();

private:
    void start() override;
    void onOpened();
    void refresh();
    void list(const std::vector<int>& offers);
};

} // namespace HX
