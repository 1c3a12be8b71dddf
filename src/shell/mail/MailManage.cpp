/*
 * Fills the mail list when the panel opens or the mails change, and offers the announcement only
 * if there is one.
 */
#include "shell/mail/MailManage.h"

#include "shell/Screen.h"
#include "shell/startup/Announcement.h"
#include "shell/startup/LoginControl.h"

namespace HX {

void MailManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &MailManage::onOpened);
    announcement_btn->onClick.add(this, &MailManage::showAnnouncement);
    // The slot is named by a string, so renaming refesh() must change this too.
    Veltor::Event::registerOut("onMailsChanged", this, "refesh");
}

void MailManage::onOpened() {
    refesh();
    announcement_btn->setInteractable(!LoginControl::ANNOUNCEMENT().isEmpty());
}

void MailManage::showAnnouncement() {
    // Read again, as the text may have changed since the panel opened.
    if (const QString text = LoginControl::ANNOUNCEMENT(); !text.isEmpty())
        announcement_MSG->init(text);
}

void MailManage::refesh() {
    PATCHABLE();
    scrollPlane->refill(std::ssize(account()->mails));
}

} // namespace HX

#include "moc_MailManage.cpp"
