#include "shell/startup/Announcement.h"

#include "platform/Device.h"
#include "shell/Screen.h"
#include "shell/rw/UIControle.h"
#include "shell/startup/PlatformSet.h"

namespace HX {
namespace {

void copy(const QString& text) {
    platform::device::copyToClipboard(text);
    toast("已复制");
}

} // namespace

void Announcement::start() {
    PATCHABLE();
    engine::find<RW::UIControle>()->onSwitchUI.add(this, &Announcement::refeshSetLayoutVertical);
    qq_btn->onClick.add([] { copy(RW::PlatformSet::groupNumber()); });
    weixun_btn->onClick.add(this, [this] { copy(contact_account); });
    link_btn->onClick.add(this, [this] { copy(download_link); });
}

void Announcement::init(const QString& value) {
    PATCHABLE(value);
    base::log::info("Announcement init");
    const QString group = RW::PlatformSet::groupNumber();
    qq_btn->setText(base::format("官方Q群：{0}（点击复制）", group));
    content_google_txt->setText(value);
    content_apple_txt->setText(value);
    object().show();
    refeshSetLayoutVertical();

    const bool isApple = RW::PlatformSet::type() == RW::playformType::apple;
    google_go->setActive(!isApple);
    appple_go->setActive(isApple);
    // A way of reaching the operators that the deployment has not set would copy nothing.
    qq_btn->setActive(!group.isEmpty());
    weixun_btn->setActive(!contact_account.isEmpty());
    link_btn->setActive(!isApple && !download_link.isEmpty());
}

void Announcement::refeshSetLayoutVertical() {
    PATCHABLE();
    LayoutGroupRect_google->rebuild();
    LayoutGroupRect_apple->rebuild();
}

} // namespace HX

#include "moc_Announcement.cpp"
