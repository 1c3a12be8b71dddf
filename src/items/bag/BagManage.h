#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/Items.h"

namespace HX {

class BagItem;

/// A grid of the player's things. The name of its panel makes it the bag, the warehouse or the item picker.
class BagManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCENE_REF(engine::Button, bag_other_btn)
    SCENE_REF(engine::Button, bag_zb_btn)
    /// Lies over a grid that holds nothing.
    SCENE_REF(engine::SceneObject, emptyNote)
    /// Shown on the picker alone, where it leads back to the screen that opened it.
    SCENE_REF(engine::Button, back_btn)

    // The pictures of items, the same on every panel. Read them through `iconOf` (ItemFamily.h).
    SCENE_VALUE(QStringList, logo_sprites)
    SCENE_VALUE(QStringList, logo2_sprites_bg)
    SCENE_VALUE(QStringList, chart_sprites)
    SCENE_VALUE(QStringList, logo_sprites_3)
    /// By beast type, from 1.
    SCENE_VALUE(QStringList, logo_sprites_mythzb)
    /// The face of a slot that waits to be filled.
    SCENE_VALUE(QString, emptySprite)

    Q_PROPERTY(bool iszb READ iszb)
    Q_PROPERTY(int maxtotal READ maxtotal)
    Q_PROPERTY(std::vector<Veltor::bagitem> bagitems READ bagitems)
    Q_PROPERTY(std::vector<Veltor::bagitem> realyBagitems READ realyBagitems)
    Q_PROPERTY(std::vector<Veltor::mythzb> mythzbs READ mythzbs)
    /// The screen that opened the picker; empty until then, and after an accepted pick.
    SCENE_OPTIONAL_REF(engine::Component, _selecter)

public:
    static constexpr char bagPanel[] = "BagPlane_other";
    static constexpr char warehousePanel[] = "BagPlane_zb";
    static constexpr char pickerPanel[] = "BagPlane_select";
    static constexpr int cellsPerRow = 6;

    /// An empty filter lets everything pass.
    using ItemFilter = std::function<bool(const Veltor::bagitem&)>;
    using BeastFilter = std::function<bool(const Veltor::mythzb&)>;
    /// Returns whether it accepts the pick. Cells are reused: copy what is needed later.
    using PickHandler = std::function<bool(HX::BagItem* cell, engine::Component* selecter)>;

    /// The component of one of the three panels: `BagManage::of(BagManage::pickerPanel)->selectJLof(...)`.
    static base::Ref<BagManage> of(const QString& panelName);

    bool iszb() const;
    bool isPicker() const;
    /// How many cells the player has unlocked.
    int maxtotal() const;
    /// Whether the cell of that number, from 1, is yet to be bought.
    bool isCellLocked(int cell) const;

    std::vector<Veltor::bagitem> bagitems() const;
    /// Those of `bagitems` that hold something.
    std::vector<Veltor::bagitem> realyBagitems() const;
    /// The beasts, whose cells follow the stacks.
    std::vector<Veltor::mythzb> mythzbs() const;

    /// The first stack of that item which is not empty.
    std::optional<Veltor::bagitem> getBagitemOf(int index) const;
    /// The same for scripts, which get nil when there is none.
    Q_INVOKABLE QVariant getBagitemOf(const QVariant& index) const;

    /// Opens the picker. Its back button leads to the panel that bears the name of `selecter`'s object;
    /// `onSetUIcallback` runs after that, and after an accepted pick.
    Q_INVOKABLE void selectJLof(ItemFilter itemFilter, PickHandler onPick, engine::Component* selecter,
                                std::function<void()> onSetUIcallback, BeastFilter beastFilter);

public Q_SLOTS:
    static const Excel::sheet2_RowData& rowDataOf(int index);
    /// How many of an item this panel lists, over all its stacks.
    int numOf(int index) const;

    /// A cell of the picker was tapped.
    void onjkselectcallback(HX::BagItem* jk);

    /// Each refills the grid from the top, if this panel is current.
    void BagPlane_other();
    void BagPlane_zb();
    void BagPlane_select();
    /// Each refills the grid after a push, and keeps its scroll position.
    void _BagPlane_other();
    void _BagPlane_zb();

private:
    void start() override;
    void onOpened();
    void goBack();
    void refill(int cells);
    void keepScrollPosition();
    int entryCount() const;
    /// The unlocked cells and a row for sale.
    int bagCellCount() const;
    int pickerCellCount() const;

    ItemFilter compareFunc;
    BeastFilter mythzbcompareFunc;
    PickHandler _onjkselectcallback;
    std::function<void()> _onBackcallback;
};

} // namespace HX
