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
    SCRIPT_FIELD(Veltor::timemission, timemission)

public:
    int index() const override;
    void setIsuse(bool isInUse) override;

public Q_SLOTS:
    void ScrollCellIndex(int idx);
    void onJiansheMissionsChanged();

private:
    void readEntry();
    bool isTrainingGround() const;
    /// `lockCaption` goes before the locked training level.
    void showEntry(const QString& lockCaption);
    QString levelText(const QString& lockCaption) const;
    void askToFinish();
    void pickLockLevel();
};

} // namespace HX
