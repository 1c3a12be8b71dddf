#pragma once

#include "engine/Engine.h"

namespace HX {

class BtnState;

/// A row of the settings that is on or off, and survives restarts.
class SetItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::BtnState, open_state)
    SCENE_REF(HX::BtnState, close_state)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(bool state READ state WRITE setState)

public:
    QString key() const;
    bool state() const;
    void setState(bool isOn);

private:
    void start() override;
};

} // namespace HX
