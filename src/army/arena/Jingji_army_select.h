#pragma once

#include "engine/Engine.h"

namespace HX {

/// The choice of one of three armies, for an attack or a convoy. Choosing leads to the battle view.
class Jingji_army_select : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, army_1_txt)
    SCENE_REF(engine::Text, army_2_txt)
    SCENE_REF(engine::Text, army_3_txt)
    SCENE_REF(engine::Button, army_1_btn)
    SCENE_REF(engine::Button, army_2_btn)
    SCENE_REF(engine::Button, army_3_btn)
    SCENE_REF(engine::Button, back_btn)

public:
    using ChoiceHandler = std::function<void(int army)>;

    /// Offers the three army groups, and tells `callback` the number of the chosen one, from 1.
    Q_INVOKABLE void init_foryunshu(ChoiceHandler callback);
    /// Replaces the captions: "<kind>一：战力<power>" and so on, with the power of the three army lists.
    void showArmies(const QString& kind, const std::vector<std::vector<int>>& armies);

public Q_SLOTS:
    /// Any choice attacks that player: all three groups fight in the arena.
    void init(int roleId);

private:
    void start() override;
    void offer(const ChoiceHandler& onChoice);
};

} // namespace HX
