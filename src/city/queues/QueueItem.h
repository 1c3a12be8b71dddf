#pragma once

#include "engine/Engine.h"

namespace HX {

/// A row of timed work (QueueRow.qml). It shows the seconds that the server last pushed, and never counts them down.
///
/// Each kind of row overrides `index` and `setIsuse`, so that a patch can replace them for that kind alone.
class QueueItem : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// What starting the work takes.
    SCENE_REF(engine::Text, desc2_txt)
    SCENE_REF(engine::Text, time_txt)
    SCENE_REF(engine::Image, proess_img)
    SCENE_REF(engine::SceneObject, useBg)
    SCENE_REF(engine::Button, complete_btn)
    Q_PROPERTY(int index READ index)
    Q_PROPERTY(bool isuse READ isuse WRITE setIsuse)

public:
    /// The number of the queue, building or policy, from 1: the one in the object's name.
    virtual int index() const;

    bool isuse() const { return useBg->isActive(); }
    /// Gives the row the look and the buttons of one that is in use, or of one that is not.
    virtual void setIsuse(bool isInUse);

protected:
    /// How long the upgrade from `level` is taken to last, in seconds.
    static int upgradeSpan(int level);

    /// Shows the seconds left, and the bar for work that lasts `span` seconds in all.
    void showTime(int secondsLeft, int span);
};

} // namespace HX
