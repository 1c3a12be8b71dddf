#pragma once

#include "engine/Engine.h"

namespace HX {

/// The lottery's rare prizes, each with its winners so far.
class LotteryManage_jp : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    /// For patches: the list lays itself out.
    SCENE_REF_AS(QQuickItem, LayoutGroupRect)
    /// The lines of the list.
    SCRIPT_FIELD(QStringList, ts)

public Q_SLOTS:
    void init_ts();

private:
    void start() override;
};

} // namespace HX
