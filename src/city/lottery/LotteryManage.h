#pragma once

#include "engine/Engine.h"

namespace HX {

/// The tribute-point lottery: the draw, and who has won what on each day.
class LotteryManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    /// For patches: the list lays itself out.
    SCENE_REF_AS(QQuickItem, LayoutGroupRect)
    SCENE_REF(engine::Button, lottery_btn_1)
    /// The lines of the list.
    SCRIPT_FIELD(QStringList, ts)

public Q_SLOTS:
    void init_ts();

private:
    void start() override;
};

} // namespace HX
