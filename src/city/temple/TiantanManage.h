#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// The temple: generals whom the server offers in exchange for soul fragments, until the offer is renewed.
class TiantanManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    /// The sort menu with its buttons, and the button that bears the sprite of the order in force.
    SCENE_REF(engine::SceneObject, content)
    SCENE_REF(engine::Button, star_btn)
    SCENE_REF(engine::Button, attack_btn)
    SCENE_REF(engine::Button, defend_btn)
    SCENE_REF(engine::Button, bing_btn)
    SCENE_REF(engine::Button, sorBtns)
    SCENE_REF(engine::Button, refesh_btn)
    SCENE_REF(engine::Text, time_txt)
    /// The rows.
    SCRIPT_FIELD(std::vector<Veltor::bd>, jldatas)
    Q_PROPERTY(std::vector<Veltor::bd> default_jldatas READ default_jldatas)

public:
    /// The generals on offer.
    std::vector<Veltor::bd> default_jldatas() const;

public Q_SLOTS:
    // Orders, all of them falling.
    void handle_star_btn();
    void handle_attck_btn();
    void handle_defend_btn();
    void handle_bing_btn();

    void RefillCells();
    void after_handle(engine::Button* btn);
    /// Shows the time until the renewal by the device's clock; below zero once it is overdue.
    void onTiantantimeChanged();

private:
    void start() override;
    void sortBy(int Veltor::bd::*figure, engine::Button& button);
};

} // namespace HX
