#include "shell/mail/MailManage.h"

#include "shell/Screen.h"

namespace HX {

void MailManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &MailManage::refesh);
    Veltor::Event::registerOut("onMailsChanged", this, "refesh");
}

void MailManage::refesh() {
    PATCHABLE();
    scrollPlane->refill(std::ssize(account()->mails));
}

} // namespace HX

#include "moc_MailManage.cpp"
