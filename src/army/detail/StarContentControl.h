#pragma once

#include "army/detail/TwoChoicePopup.h"

namespace HX {

/// Asks whether to split or to upgrade the copies of a star card.
class StarContentControl : public HX::TwoChoicePopup {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, fenjie_btn)
    SCENE_REF(engine::Button, upgrade_btn)

public:
    void setBtnsActive(bool value, Choice nor_callback, Choice spe_callback) override;

private:
    void start() override;
};

} // namespace HX
