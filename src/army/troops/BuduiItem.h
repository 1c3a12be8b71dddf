#pragma once

#include "base/Maybe.h"
#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/Generals.h"

namespace HX {

class BuduiPosition;
class GongFang;
class ZhuangbeiItem;

/// The troop card (TroopCard.qml): one general with his troop. In the battle view it follows the slot whose name it
/// bears; elsewhere its owner fills it. Also the home of the lookups in the generals table.
class BuduiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Image, logo_bingzhong)
    SCENE_REF(engine::Text, jiangling_txt)
    SCENE_REF(engine::Text, level_txt)
    SCENE_REF(engine::Text, exp_txt)
    SCENE_REF(engine::Text, star_txt)
    SCENE_REF(engine::Text, bing_txt)
    /// Filled by the share of the troops that is left.
    SCENE_REF(engine::Image, bing_img)
    /// Covers a beaten troop, or an empty card.
    SCENE_REF(engine::SceneObject, failBG)
    SCENE_REF(engine::Text, attack_txt)
    SCENE_REF(engine::Text, defend_txt)
    SCENE_REF(HX::GongFang, gongFang)
    SCENE_REF(HX::ZhuangbeiItem, weapon)
    SCENE_REF(HX::ZhuangbeiItem, shield)
    SCENE_REF(engine::SceneObject, state_go)
    /// Only a card in a formation has one.
    SCENE_OPTIONAL_REF(HX::BuduiPosition, buduiPosition)
    Q_PROPERTY(QVariant bd READ bdForScripts)
    // Each of these draws its widget, and is not meant to be read.
    Q_PROPERTY(int jiangling_index READ writeOnly WRITE setJiangling_index)
    Q_PROPERTY(int level READ writeOnly WRITE setLevel)
    Q_PROPERTY(int exp READ writeOnly WRITE setExp)
    Q_PROPERTY(int star READ writeOnly WRITE setStar)
    Q_PROPERTY(int attack READ writeOnly WRITE setAttack)
    Q_PROPERTY(int defend READ writeOnly WRITE setDefend)
    Q_PROPERTY(int bing READ writeOnly WRITE setBing)

public:
    /// The record of the last `initForJK`; none for an empty card.
    base::Maybe<Veltor::bd> bd;

    /// Shows a general at full strength or, without one, the empty card.
    void initForJK(const std::optional<Veltor::bd>& general);

    /// Shows the card with that general's name and troop type; 0 hides it.
    void setJiangling_index(int general);
    void setLevel(int level);
    void setExp(int percent);
    void setStar(int star);
    void setAttack(int attack);
    void setDefend(int defence);
    /// Out of a hundred.
    void setBing(int troops);

public Q_SLOTS:
    /// Throws when there is no general of that number.
    static const Excel::sheet0_RowData& rowDataOf(int jli);
    /// The troop type, as a number.
    static int bingzhongOf(int jli);
    static int bingzhongOf(const Veltor::bd& general);
    static int bingzhongOfIndex(int jianglingIndex);
    /// The base star.
    static int starOfIndex(int jianglingIndex);

    /// For the bus and for scripts, which pass nil for the empty card.
    void initForJK(const QVariant& general);
    void initForZhaojiang(const Veltor::bd& general);
    /// Shows a battle slot's current values.
    void onBuiduiChanged(const Veltor::bd& general);

private:
    void start() override;
    void showEmpty();
    void showRank(const Veltor::bd& general);
    void showTroops(int left, int total);
    void showGear(const Veltor::bd& general);
    void drawPortrait();

    QVariant bdForScripts() const;
    static int writeOnly() { return 0; }

    int m_general = 0;
    int m_star = 0;
};

} // namespace HX
