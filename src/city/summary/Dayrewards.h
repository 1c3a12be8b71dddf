#pragma once

#include "engine/Engine.h"

namespace HX {

/// The summary of what the day has brought. It opens whenever the server sends one.
class Dayrewards : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::SceneObject, content)
    SCENE_REF(engine::Text, time_txt)
    SCENE_REF(engine::Text, star_3)
    SCENE_REF(engine::Text, star_4)
    SCENE_REF(engine::Text, star_5)
    SCENE_REF(engine::Text, exp_zc)
    SCENE_REF(engine::Text, exp_lt)
    SCENE_REF(engine::Text, exp_ny)
    SCENE_REF(engine::Text, num_jc)
    SCENE_REF(engine::Text, num_tk)
    SCENE_REF(engine::Text, num_ls)
    /// A line for each item from the green treasure card on.
    SCENE_LIST(engine::Text, text_objects)

public Q_SLOTS:
    /// Asks the server for the summary.
    void ondayrewards();
    /// An empty list is no summary; the amounts that a short one lacks count as 0.
    void onUpgdate_ints(const QString& name, const std::vector<int>& amounts);

private:
    void start() override;
};

} // namespace HX
