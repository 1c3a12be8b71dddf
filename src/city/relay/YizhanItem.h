#pragma once

#include "city/queues/StaffedQueueItem.h"

namespace HX {

/// One visit queue of the relay station. The device remembers the general last picked for it.
class YizhanItem : public HX::StaffedQueueItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, autoselect_btn)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(int default_BDindex READ default_BDindex WRITE setDefault_BDindex)

public:
    struct Cost {
        int money;
        int grain;
    };

    /// What that many visits cost the player.
    static Cost costOf(int visits);
    /// The general remembered for a queue; -1 for none.
    static int rememberedIn(int queue);

    /// How this queue's keys in the settings store begin.
    QString key() const;
    int default_BDindex() const;
    void setDefault_BDindex(int general);

    int index() const override;
    void setIsuse(bool isInUse) override;

public Q_SLOTS:
    /// The general picker's handler.
    static void handle_jk_buduiItem(engine::Component* row, engine::Component* selecter);

    void ScrollCellIndex(int idx);
    void onYizhanMissionsChanged();
    /// Claims the free finish that a video has earned.
    void onAccountInit();
};

} // namespace HX
