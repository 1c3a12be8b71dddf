#pragma once

#include "army/detail/TwoChoicePopup.h"

namespace HX {

/// The two choices of the gear tab. Only a patch opens them.
class ZBcontonContronl : public HX::TwoChoicePopup {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, nor_btn)
    SCENE_REF(engine::Button, spe_btn)

public:
    void setBtnsActive(bool value, Choice nor_callback, Choice spe_callback) override;

private:
    void start() override;
};

} // namespace HX
