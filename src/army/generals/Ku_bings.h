#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class Jiangku_buduiItem;
class NewJKItem;

/// The list of the player's generals with its filters and orders. In a panel whose name contains "select" it is the
/// general picker, which screens open with `pickGeneral` (GeneralPicker.h).
class Ku_bings : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCENE_REF(engine::InputField, find_input)
    SCENE_REF(engine::Button, back_btn)
    SCENE_REF(engine::Button, chunzheng_btn)
    // The three groups of buttons. The name of a button's sprite says what it does.
    SCENE_REF(engine::Button, qibing_btn)
    SCENE_REF(engine::Button, daodunbing_btn)
    SCENE_REF(engine::Button, qiangbing_btn)
    SCENE_REF(engine::Button, gongbing_btn)
    SCENE_REF(engine::Button, level_btn)
    SCENE_REF(engine::Button, totalstar_btn)
    SCENE_REF(engine::Button, zheng_btn)
    SCENE_REF(engine::Button, meili_btn)
    SCENE_REF(engine::Button, star3_btn)
    SCENE_REF(engine::Button, star4_btn)
    SCENE_REF(engine::Button, star5_btn)
    /// The only troop type to list; any other number lists all.
    SCENE_VALUE(int, jldataType)

    /// The rows, filtered and sorted.
    SCRIPT_FIELD(std::vector<Veltor::bd>, jldatas)
    Q_PROPERTY(std::vector<Veltor::bd> default_jldatas READ default_jldatas)
    /// The active button of the troop types, of the orders and of the stars.
    SCENE_OPTIONAL_REF(engine::Button, current_sort_btn_1)
    SCENE_OPTIONAL_REF(engine::Button, current_sort_btn_2)
    SCENE_OPTIONAL_REF(engine::Button, current_sort_btn_3)
    /// Who opened the picker; empty once a general has been picked.
    SCENE_OPTIONAL_REF(engine::Component, _selecter)

public:
    using Filter = std::function<bool(const Veltor::bd& general)>;
    /// `generalOfRow(row)` is the general that was picked.
    using PickHandler = std::function<void(engine::Component* row, engine::Component* selecter)>;
    using BackHandler = std::function<void()>;

    /// Opens the picker. After a pick, and before `onSetUIcallback`, the panel of `selecter` becomes current again.
    Q_INVOKABLE void selectJLof(Filter compareFunc, PickHandler onjkselectcallback, engine::Component* selecter,
                                BackHandler onSetUIcallback);

    /// The player's generals, of `jldataType` only.
    std::vector<Veltor::bd> default_jldatas() const;

    Filter compareFunc;

public Q_SLOTS:
    void onjkselectcallback(HX::NewJKItem* jk);
    void onjkselectcallback(HX::Jiangku_buduiItem* jk);

    /// Builds the list anew.
    void handle_find_btn();
    void handle_sort(bool isRefill);
    void RefillCells();
    void onFindChange();
    /// Lists the generals in battle instead, in the order of their slots.
    void handle_chunzheng_btn();
    void onbackbtn();

    // Filters. Like the orders, they change `jldatas` and draw nothing.
    void handle_bing_btn(int value);
    void handle_star3_btn();
    void handle_star4_btn();
    void handle_star5_btn();

    // Orders, all of them falling.
    void handle_star_btn();
    void handle_attck_btn();
    void handle_defend_btn();
    void handle_bing_btn();
    void handle_level_btn();
    void handle_totalStar_btn();
    void handle_zheng_btn();
    void handle_meili_btn();
    void handle_zhandouli();
    void handle_default();
    /// The comparison behind `handle_default`: below 0 when `item1` comes first.
    int default_sort(const Veltor::bd& item1, const Veltor::bd& item2);

    /// Draws `btn` alone as selected in its group.
    void switchbtn_1(engine::Button* btn);
    void switchbtn_2(engine::Button* btn);
    void switchbtn_3(engine::Button* btn);

private:
    using Buttons = std::vector<base::Ref<engine::Button>>;

    void start() override;
    Buttons troopButtons() const { return {qibing_btn, daodunbing_btn, qiangbing_btn, gongbing_btn}; }
    Buttons orderButtons() const { return {level_btn, totalstar_btn, zheng_btn, meili_btn}; }
    Buttons starButtons() const { return {star3_btn, star4_btn, star5_btn}; }
    void wireGroup(const Buttons& group, base::Ref<engine::Button>& active);
    void keepBaseStar(int star);
    void pick(engine::Component* row);
    void goBack();
    void returnToOpener();

    PickHandler _onjkselectcallback;
    BackHandler _onBackcallback;
};

} // namespace HX
