#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Mail) {
    enterMainScene();
    open("MailManage");
    picture("mail");
    edit([](standin::Player& player) { player.mails.clear(); });
    picture("mail-empty");
}

} // namespace test
