#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Mail) {
    enterMainScene();
    tapMenu("邮件");
    picture("mail");
    edit([](standin::Player& player) { player.mails.clear(); });
    picture("mail-empty");
}

} // namespace test
