/*
 * Fills and shows the announcement popup and wires its copy buttons. start hooks the buttons and
 * the panel switches; init puts the text into both layouts, then leaves one of them active.
 */
#include "shell/startup/Announcement.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/Device.h"
#include "shell/rw/UIControle.h"
#include "shell/startup/PlatformSet.h"

namespace HX {

void Announcement::start() {
    PATCHABLE();
    engine::find<RW::UIControle>()->onSwitchUI.add(this, &Announcement::refeshSetLayoutVertical);
    qq_btn->onClick.add([] { platform::device::copyToClipboard(RW::PlatformSet::groupNumber()); });
    weixun_btn->onClick.add(this, [this] { platform::device::copyToClipboard(contact_account); });
    link_btn->onClick.add(this, [this] { platform::device::copyToClipboard(download_link); });
}

void Announcement::init(const QString& value) {
    PATCHABLE(value);
    base::log::info("Announcement init");
    refeshSetLayoutVertical();
    qq_btn->setText(base::format("官方Q群：{0}（点击复制）", RW::PlatformSet::groupNumber()));
    content_google_txt->setText(value);
    content_apple_txt->setText(value);
    object().show();
    // Laid out again, now that the new texts are in and the popup is shown.
    refeshSetLayoutVertical();

    // Every type but apple gets the google layout. The other layout and the link button are
    // derived from its state, so this comes first.
    google_go->setActive(RW::PlatformSet::type() != RW::playformType::apple);
    appple_go->setActive(!google_go->isActive());
    link_btn->setActive(google_go->isActive());
}

void Announcement::refeshSetLayoutVertical() {
    PATCHABLE();
    LayoutGroupRect_google->rebuild();
    LayoutGroupRect_apple->rebuild();
}

} // namespace HX

#include "moc_Announcement.cpp"
