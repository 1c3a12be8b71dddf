#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class NormalEventItem;

/// The daily challenge: the general to capture today, today's ranking and yesterday's winners, as they stood when the
/// panel was opened.
class NormalEventPlane : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(HX::NormalEventItem, normalEventItems)
    SCENE_REF(HX::NormalEventItem, selfitem)
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Text, jlindex_day_txt)
    SCENE_REF(engine::Text, lastjlindex_day_txt)

public Q_SLOTS:
    /// An entry of that rank, role id, name, score and points.
    static Veltor::zhandouliRanking Zhandouli(int ra, int rl, const QString& na, int zh, int ji);

    void init();

private:
    void start() override;
    void showRanking();
    void showWinners();
};

} // namespace HX
