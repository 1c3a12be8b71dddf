#pragma once

#include "city/queues/StaffedQueueItem.h"

namespace HX {

/// One armament queue. The price of finishing it early is the server's to name.
class BingbuItem : public HX::StaffedQueueItem {
    Q_OBJECT
    QML_ELEMENT

public:
    int index() const override;
    void setIsuse(bool isInUse) override;

public Q_SLOTS:
    /// The general picker's handler.
    static void handle_jk_buduiItem(engine::Component* row, engine::Component* selecter);

    void ScrollCellIndex(int idx);
    void onBingbuMissionsChanged();
    /// Puts the server's question about finishing queue `number` to the player.
    void oncomfirm_cancle_MSG(const QString& text, const QString& tag, int number);
};

} // namespace HX
