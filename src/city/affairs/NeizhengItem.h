#pragma once

#include "city/queues/QueueItem.h"

namespace HX {

/// One policy of internal affairs. Its level is also its bonus in percent; it is in use while it is selected.
class NeizhengItem : public HX::QueueItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, nz_name_txt)
    SCENE_REF(engine::Text, nz_desc_txt)
    SCENE_REF(engine::Text, level_txt)
    SCENE_REF(engine::Text, jili_txt)
    SCENE_REF(engine::Button, upgrate_btn)
    SCENE_REF(engine::Button, select_btn)
    Q_PROPERTY(int level READ level WRITE setLevel)
    Q_PROPERTY(int time READ time WRITE setTime)
    Q_PROPERTY(bool isSelect READ isSelect)

public:
    int index() const override;
    void setIsuse(bool isInUse) override;

    int level() const;
    /// Shows the level, its bonus, and what the next one takes.
    void setLevel(int level);

    /// The seconds that the running upgrade has left.
    int time() const { return m_secondsLeft; }
    void setTime(int seconds);

    bool isSelect() const;

public Q_SLOTS:
    void onNeizheng_qianghua_isuseChanged();

private:
    void start() override;
    void toggleSelection();

    int m_secondsLeft = 0;
};

} // namespace HX
