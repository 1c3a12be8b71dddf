#pragma once

#include "engine/Engine.h"
#include "platform/Config.h"

namespace HX {

/// The popup with the operators' announcement, and buttons that copy the ways to reach them.
class Announcement : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // One layout for each platform mode.
    SCENE_REF(engine::SceneObject, google_go)
    SCENE_REF(engine::SceneObject, appple_go)
    SCENE_REF(engine::Text, content_google_txt)
    SCENE_REF(engine::Text, content_apple_txt)
    SCENE_REF(engine::Button, ok_btn)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect_google)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect_apple)
    SCENE_REF(engine::Button, qq_btn)
    SCENE_REF(engine::Button, weixun_btn)
    SCENE_REF(engine::Button, link_btn)
    SCRIPT_FIELD(QString, contact_account, platform::config().contacts.account)
    SCRIPT_FIELD(QString, download_link, platform::config().contacts.downloadLink)

public Q_SLOTS:
    /// Shows the popup with that text.
    void init(const QString& value);
    void refeshSetLayoutVertical();

private:
    void start() override;
};

} // namespace HX
