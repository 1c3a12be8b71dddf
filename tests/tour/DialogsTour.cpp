/*
 * Pictures dialogs that are opened straight from code, over the mail panel, after two kinds of
 * message have been sent to the player.
 */
#include "shell/dialogs/Confirm_msg.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Dialogs) {
    enterMainScene();
    open("MailManage");
    edit([](standin::Player& player) {
        player.hall_show("恭喜<color=#84fa95>曹孟德</color>招募到五星武将赵云");
        player.show("购买成功");
    });
    wait(0.5);
    // The callback writes the title from the number it is given, so the text follows the chosen
    // quantity.
    HX::hub()->numSelect->numOf(
        {}, nullptr, 10, [](HX::NumSelect* p, int n) { p->title_txt->setText(base::format("打开{0}个宝箱", n)); });
    tap("增加");
    picture("quantity");
    tap("关闭");
    wait(2);
    HX::confirm("增加仓库格子，需要元宝1000", [] {});
    picture("ok-cancel");
}

} // namespace test
