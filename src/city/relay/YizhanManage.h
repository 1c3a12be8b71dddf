#pragma once

#include "city/relay/RelayCandidate.h"
#include "engine/Engine.h"

namespace HX {

/// The relay-station panel: the visit queues, and the one-click run that sends all their remembered generals again.
class YizhanManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCENE_REF(engine::Text, upgrades_txt)
    SCENE_REF(engine::Button, yijian_btn)
    /// The run's confirmation, with the children "jltext", "costtext" and "ok".
    SCENE_REF(engine::SceneObject, yijian)

public:
    using Condition = std::function<bool()>;
    using Step = std::function<void()>;

    /// While `condition` holds, steps and then waits; after one more wait, finishes. A re-login calls all of it off.
    Q_INVOKABLE engine::Task CallWithDelayIf(float delay, Condition condition, Step step, Step finish = {});

public Q_SLOTS:
    void update_upgrades_txt();
    /// Offers a one-click run.
    void onCompleteTimemission();
    /// The queues at rest that remember a general, in order; of several that remember the same one, the first.
    std::vector<HX::RelayCandidate> completeTimemission() const;

private:
    void start() override;
    void startRun(const std::vector<RelayCandidate>& candidates);
    engine::Task stepWhile(float delay, Condition condition, Step step, Step finish);
};

} // namespace HX
