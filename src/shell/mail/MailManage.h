#pragma once

#include "engine/Engine.h"

namespace HX {

class Announcement;

/// The mail box, from which the announcement can be read again.
class MailManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, scrollPlane)
    SCENE_REF(engine::Button, announcement_btn)
    SCENE_REF(HX::Announcement, announcement_MSG)

public Q_SLOTS:
    void refesh();

private:
    void start() override;
    void onOpened();
    void showAnnouncement();
};

} // namespace HX
