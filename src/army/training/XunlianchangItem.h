#pragma once

#include "city/queues/StaffedQueueItem.h"

namespace HX {

/// One slot of the training ground.
class XunlianchangItem : public HX::StaffedQueueItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Text, name_txt)
    SCENE_OPTIONAL_REF(engine::Text, level_txt)
    Q_PROPERTY(int xunlianchangLevel READ xunlianchangLevel)

public:
    int index() const override;
    void setIsuse(bool isInUse) override;

    /// The level at which generals train: the building's, unless the player has locked a lower one.
    int xunlianchangLevel() const;

public Q_SLOTS:
    /// The general picker's handler.
    static void handle_jk_buduiItem(engine::Component* row, engine::Component* selecter);

    void ScrollCellIndex(int idx);
    void onXunlianchangMissionsChanged();
};

} // namespace HX
