#pragma once

#include "city/queues/QueueItem.h"
#include "defs/Records.h"

namespace HX {

/// One building in the construction panel. The training ground's row can also lock the training level.
class JiansheItem : public HX::QueueItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, name_txt)
    SCENE_REF(engine::Text, desc1_txt)
    SCENE_REF(engine::Button, upgrate_btn)
    SCENE_REF(engine::Button, lock_btn)
    /// Shows this building's entry of `pictures`.
    SCENE_REF(engine::Image, picture)
    SCENE_VALUE(QStringList, pictures)
    /// The entry as the last fill read it, or the last press of the finish button. A push redraws the row from the
    /// list, but leaves this alone: the buttons go by what the fill showed.
    SCRIPT_FIELD(Veltor::timemission, timemission)

public:
    int index() const override;
    void setIsuse(bool isInUse) override;

public Q_SLOTS:
    void ScrollCellIndex(int idx);
    void onJiansheMissionsChanged();

private:
    Veltor::timemission currentEntry() const;
    /// `lockCaption` goes before the locked training level.
    void showEntry(const Veltor::timemission& entry, const QString& lockCaption);
    QString levelText(const Veltor::timemission& entry, const QString& lockCaption) const;
    void askToFinish();
    void pickLockLevel();
};

} // namespace HX
