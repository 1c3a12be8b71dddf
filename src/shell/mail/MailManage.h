#pragma once

#include "engine/Engine.h"

namespace HX {

/// The mail box.
class MailManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)

public Q_SLOTS:
    void refesh();

private:
    void start() override;
};

} // namespace HX
