#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/Items.h"

namespace HX {

class BagItem;
class BagManage;

/// The item detail: a stack's icon and texts, and the actions of its family (ItemFamily.h).
///
/// `data` is a copy, so a push that arrives while an action's dialog is open does not change what it acts on.
class DetailBagitemManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCRIPT_FIELD(Veltor::bagitem, data)
    SCENE_REF(HX::BagItem, displaylogo)
    SCENE_REF(engine::Text, name_txt)
    SCENE_REF(engine::Text, require_txt)
    SCENE_REF(engine::Text, desc_txt)

    /// Convert shards, use, equip, decompose, craft, refine.
    SCENE_REF(engine::Button, zhuanhua_btn)
    SCENE_REF(engine::Button, use_btn)
    SCENE_REF(engine::Button, zb_btn)
    SCENE_REF(engine::Button, fenjie_btn)
    SCENE_REF(engine::Button, make_btn)
    SCENE_REF(engine::Button, jinglian_btn)
    /// Use one mending stone, or ten.
    SCENE_REF(engine::Button, low_btn)
    SCENE_REF(engine::Button, hight_btn)
    /// For a screen that offers the item for sale, which shows and binds it.
    SCENE_REF(engine::Button, enter_btn)

    /// While a craft's quantity is asked: what one craft takes, as an item and its count ("164,1"; the second may be
    /// empty), and the first of the pieces it may make, whose kind the title names.
    SCRIPT_FIELD(std::vector<int>, need_1)
    SCRIPT_FIELD(std::vector<int>, need_2)
    SCRIPT_FIELD(int, tmpTargetIndex)
    /// While a refining's quantity is asked: how many of the item make one of the next grade, and which item that is.
    SCRIPT_FIELD(int, jinglian_num)
    SCRIPT_FIELD(int, jinglian_index)

public Q_SLOTS:
    static const Excel::sheet2_RowData& rowdataof(int index);
    static const Excel::sheet2_RowData& getRowData(int index);
    /// The name of a gear attribute: "武力+".
    static QString getZBnameOf(int id);
    /// The name of a kind of general gear: "将.武器".
    static QString getZBTYpeOF(int kind);

    void show(const Veltor::bagitem& stack);
    /// Shows the panel without any of its buttons.
    void setBtnsFalse();
    void zbs_show();
    /// The items that have only a name and a text.
    void zbs_show_126_130();
    void zbs_show_444_445();

    // Shards, experience books, star souls and mending stones (DetailConsumables.cpp)
    void zbs_show_123_125();
    void zbs_show_131();
    void zbs_show_132();
    void zbs_show_133();

    // Gear (DetailGear.cpp)
    void zb_show();
    /// Asks whether to put an exclusive piece on its owner.
    void onzbhandle_314_347();

    // Cards, blueprints and materials (DetailCrafting.cpp)
    /// Takes the way of the red grade (`_spe`), whose results are exclusive gear, or that of the others (`_nor`).
    void showCraftingItem();
    void zb_show_154_178_spe();
    void zb_show_154_178_nor();
    void onNumSelect_jinglian(int num, QObject* selecter);

    // Boxes, resources and single-use items (DetailBoxes.cpp)
    void zbs_show_253_261();
    void zbs_show_262_268();
    void zbs_show_310_314();
    /// Offer to use one item; up to `max` in one request; up to `max` at one a second.
    void box_open();
    void box_opens(int max);
    void box_opens_delay(int max);

private:
    using Title = std::function<QString(int number)>;
    using Use = std::function<void(int number)>;

    const Excel::ItemRow& row() const { return rowdataof(data.index); }
    void showNameAndText();
    /// Shows `button` with this as its only action.
    static void offer(const base::Ref<engine::Button>& button, std::function<void()> action);
    /// Binds `action` to `button`, which shows only if `shown`.
    static void offerIf(bool shown, const base::Ref<engine::Button>& button, std::function<void()> action);
    /// Opens the quantity picker at `first`.
    void askQuantity(int most, int first, Title title, Use onConfirm);
    /// The bag or the warehouse behind the detail; empty when another panel is current.
    static base::Ref<BagManage> currentBag();
    /// How many of the item the current bag panel lists: none when no bag panel is current.
    static int ownedOnCurrentBag(int item);
    /// Sends `use_bag`.
    static void use(const Veltor::bagitem& stack, int count, int general = 0, int fromStar = 0);
    /// Hides the panel and opens the general picker, which returns to `panelName`, picked or not.
    void chooseGeneral(const QString& panelName, engine::Component* selecter,
                       std::function<bool(const Veltor::bd&)> filter, std::function<void(const Veltor::bd&)> onPick);

    void askShards();
    void askBooks(const Veltor::bd& general);
    void askStarSouls(const Veltor::bd& general);
    void useStones(int count);

    void equip();
    void askDecompose();
    void askDecomposeForLuck();

    void showRecipe(std::function<void()> craft);
    void askCraft();
    void askRefine();

    void offerBoxes(int most, Use open);
};

} // namespace HX
