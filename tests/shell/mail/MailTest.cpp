/*
 * Checks the mail screen by changing the player's mails on the server's side and reading the rows,
 * captions and requests that follow.
 */
#include "shell/mail/MailItem.h"
#include "shell/mail/MailManage.h"
#include "shell/startup/LoginControl.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

class Mail : public ScreenTest {
protected:
    base::Ref<HX::MailItem> row(int index) { return cell<HX::MailItem>(list(), index); }
    base::Ref<engine::ScrollList> list() { return engine::find<HX::MailManage>()->scrollPlane; }
};

TEST_F(Mail, ShowsWhatThePlayerHasBeenSent) {
    open("MailManage");
    edit([](standin::Player& player) { player.mails = {{"竞技奖励", "<b>声望</b>+200", "", 0, 0}}; });
    // Tags appear as plain text, and a time of zero reads as the first day of 1970.
    EXPECT_THAT(textsOf(row(0)->object()), ElementsAre("竞技奖励", "<b>声望</b>+200", "有效期：1970-01-01", "领取"));

    edit([](standin::Player& player) { player.mails.clear(); });
    EXPECT_TRUE(shows("暂无邮件"));
}

TEST_F(Mail, AReusedRowSendsItsOwnPositionOnce) {
    // Forty mails are more than fit in view, so row 30 is reached by scrolling and its cell has
    // served another mail before. A leftover handler would send a second request.
    edit([](standin::Player& player) { player.mails.resize(40, player.mails.at(0)); });
    open("MailManage");
    tap(row(30)->select_btn);
    EXPECT_THAT(requests(), ElementsAre("handle_mail(30)"));
    EXPECT_EQ(list()->totalCount(), 39);
}

TEST_F(Mail, OffersTheAnnouncementOnceThereIsOne) {
    open("MailManage");
    EXPECT_FALSE(button("公告")->isInteractable());

    HX::LoginControl::setANNOUNCEMENT("今晚开放新战役");
    open("MailManage");
    tap("公告");
    EXPECT_TRUE(shows("今晚开放新战役"));
}

} // namespace
} // namespace test
