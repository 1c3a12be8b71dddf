/*
 * Pictures the mail panel with mails, then the announcement opened from it, and last the panel
 * once the mails are cleared.
 */
#include "shell/startup/LoginControl.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Mail) {
    enterMainScene();
    HX::LoginControl::setANNOUNCEMENT("各位主公：\n本周六晚八时开放新战役，届时全服收益加倍，敬请留意。");
    tapMenu("邮件");
    picture("mail");
    tap("公告");
    picture("mail-announcement");
    tap("确定");
    edit([](standin::Player& player) { player.mails.clear(); });
    picture("mail-empty");
}

} // namespace test
