#pragma once

#include "city/queues/QueueItem.h"
#include "city/queues/Queues.h"

namespace HX {

/// A queue that a general is sent to (StaffedQueueRow.qml): it is empty, at work, or done and waiting to be taken.
class StaffedQueueItem : public HX::QueueItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// The general at work, and his name.
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Text, desc1_txt)
    SCENE_REF(engine::Button, select_btn)
    SCENE_REF(engine::Button, comfirm_btn)
    SCRIPT_FIELD(Veltor::timemission, timemission)

public:
    void setIsuse(bool isInUse) override;

protected:
    struct Assignment {
        int queue;
        int general;
    };

    /// Ends a pick: says what the arguments of the general picker's handler stand for.
    static Assignment takePick(const engine::Component* row, const engine::Component* selecter);

    /// Draws this row's entry of `missions`; an empty queue shows the two demands. Without an entry the row hides.
    void showEntry(const Missions& missions, const QString& moneyDemand, const QString& supplyDemand);
};

} // namespace HX
