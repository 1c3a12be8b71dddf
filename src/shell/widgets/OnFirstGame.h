#pragma once

#include "engine/Component.h"

namespace RW {

/// Raises `onfirstGame` at every start until `firstGame` is cleared. The device remembers that by the object's name.
class OnFirstGame : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_EVENT(onfirstGame)
    SCENE_EVENT(onStart)
    Q_PROPERTY(bool firstGame READ firstGame WRITE setFirstGame)

public:
    bool firstGame() const;

public Q_SLOTS:
    void setFirstGame(bool isFirst);

private:
    void start() override;
};

} // namespace RW
