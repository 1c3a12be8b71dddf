#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// The copies that can be split or upgraded: one is always kept.
inline int spareCopiesOf(const Veltor::st& stage) {
    return std::max(stage.num, 1) - 1;
}

/// The panel that splits a general's spare copies into items. It also shows what any split has yielded, and therefore
/// starts with the scene.
class FenjieContent : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, title_txt)
    SCENE_REF(engine::Text, num_txt)
    SCENE_REF(engine::Button, add_btn)
    SCENE_REF(engine::Button, sub_btn)
    SCENE_REF(engine::Button, enter_btn)
    SCENE_REF(engine::Slider, slider)
    SCRIPT_FIELD(int, maxNum)
    SCRIPT_FIELD(Veltor::st, st)
    SCRIPT_FIELD(Veltor::bd, bd)
    Q_PROPERTY(int selectNum READ selectNum WRITE setSelectNum)

public:
    int selectNum() const;
    /// Keeps the number within 0 and `maxNum`, and moves the slider to it.
    void setSelectNum(int number);

public Q_SLOTS:
    /// Opens the panel, unless the stage has no spare copy. It stays open after a split, and goes on with the copies
    /// that it was opened with.
    void init(const Veltor::bd& general, const Veltor::st& stage);
    void onfenjieStar(const std::vector<Veltor::bagitem>& items);

private:
    void start() override;
    void followSlider();
    void showNumber(int number);
    void split();
};

} // namespace HX
