/*
 * Drives the admin console by its captions and checks what it sends to the server and prints in
 * its own log. The fixture enters the main scene as the admin, opens the console and drops the
 * requests made so far. A test then types a role, taps a command and compares requests(), which
 * hands over what was sent since it was last asked, and answers(), which reads the lines on
 * display. The console and its account panel share the role field and the lookup mode, so the
 * order of typing, mode changes and panel openings decides the outcome.
 */
#include "shell/console/AccountManage.h"
#include "shell/console/CZComfirm.h"
#include "shell/console/ChongZhiServer.h"
#include "shell/console/_Chongzhiitem.h"
#include "shell/rw/TextControl.h"
#include "support/screens/ScreenTest.h"
#include "support/servers/SmtpServer.h"

#include <QRegularExpression>

namespace test {
namespace {

const QString idModeOnly = "此功能只在ID模式下开放";

class Console : public GameTest {
protected:
    void SetUp() override {
        enterMainScene(standin::account::admin);
        tap("管理");
        // Drops what entering the scene and opening the console sent, so that a test's ElementsAre
        // sees only its own requests.
        requests();
    }

    static base::Ref<HX::ChongZhiServer> console() { return engine::find<HX::ChongZhiServer>(); }
    static base::Ref<HX::AccountManage> page() { return engine::find<HX::AccountManage>(); }
    static base::Ref<engine::Dropdown> choiceOf(const QString& row) { return in<engine::Dropdown>(row); }
    // Reads the texts shown beneath the console's log, so an answer counts only once it is on the
    // screen.
    static QStringList answers() { return textsOf(console()->consol->object()); }

    void lookUp(const QString& target) {
        type(console()->roleid_txt, target);
        tap("查询");
    }

    /// Taps a command of the account panel, which is opened first if need be, and returns what it sent.
    std::vector<std::string> command(const QString& caption) {
        showAccountPanel();
        // Emptied after the panel is open and just before the tap, so the result holds nothing
        // that opening or typing may have sent.
        requests();
        tap(caption);
        return requests();
    }
    void fill(const base::Ref<engine::InputField>& field, const QString& text) {
        showAccountPanel();
        type(field, text);
    }
    void showAccountPanel() {
        // The caption toggles the panel, so tapping it while the panel is open would close it.
        if (!page()->object().isActive())
            tap("帐号管理");
    }
};

TEST_F(Console, LooksUpByRoleAccountOrName) {
    lookUp("1001");
    EXPECT_THAT(answers(), Contains("邮箱:veteran@example.com"));
    EXPECT_TRUE(console()->chongzhiPlane->isActive());
    tap("帐号");
    // This is 2^64 - 1, the largest unsigned 64-bit number. It must reach the server digit for
    // digit, which a signed or narrower type could not manage.
    lookUp("18446744073709551615");
    EXPECT_FALSE(console()->chongzhiPlane->isActive());
    lookUp("-5");
    EXPECT_THAT(answers(), IsEmpty());
    // Three lookups but two requests: "-5" is no account number, so it is dropped and leaves the
    // log empty.
    EXPECT_THAT(requests(), ElementsAre("test_roleMsg(1001)", "test_accountMsg(18446744073709551615)"));

    tap("ID模式");
    EXPECT_THAT(answers(), ElementsAre("名字查找模式只有效于在线玩家"));
    tap("帐号");
    tap("帐号"); // back to names, which must be typable again
    // Part of a name is enough, and the match is listed without asking the server, as the empty
    // request list below shows.
    lookUp("司空");
    EXPECT_THAT(answers(), ElementsAre("1:司空执事"));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Console, CreditsEveryRowInItsOrderAndStartsOver) {
    lookUp("1001");
    requests();
    int amount = 0;
    // Numbers the rows 1 to 19 in scene order, so the last argument of a request tells which row
    // it came from. The order of sending differs: the seventh row goes first.
    for (const auto& row : console()->object().allInChildren<HX::_Chongzhiitem>())
        row->setValue(++amount);
    // Options are chosen from zero, so 56 is sent as 57. An untouched list sends one more than the
    // number its first option shows: 物品 starts at 131 and its request carries 132.
    choiceOf("六星指定")->choose(56);
    console()->baiyi->object().setParentItem(&console()->object()); // each row is reset, wherever it lies
    tap("充值");
    EXPECT_THAT(requests(),
                ElementsAre("chongzhi_yueka(1001, 7)", "chongzhi_baiyi(1001, 2)", "chongzhi_huangjin(1001, 1)",
                            "chongzhi_jifen(1001, 3)", "chongzhi_onlinepoint(1001, 4)", "chongzhi_jingongdian(1001, 5)",
                            "chongzhi_weiwang(1001, 6)", "chongzhi_star6(1001, 12)", "chongzhi_star5(1001, 11)",
                            "chongzhi_star7(1001, 13)", "chongzhi_nzb(1001, 17)", "chongzhi_jinqian(1001, 8)",
                            "chongzhi_tiekuang(1001, 9)", "chongzhi_liangshi(1001, 10)",
                            "chongzhi_star6_of(1001, 57, 15)", "chongzhi_star5_of(1001, 1, 14)",
                            "chongzhi_star7_of(1001, 1, 16)", "chongzhi_nzb_of(1001, 135, 18)",
                            "chongzhi_sheet2_index_of(1001, 132, 19)"));
    EXPECT_EQ(console()->roleid_txt->text(), "");
    EXPECT_EQ(console()->baiyi->value(), 0);

    // The role is typed again so that only the amounts, now back at zero, can explain why the
    // second tap sends nothing.
    type(console()->roleid_txt, "1001");
    tap("充值");
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Console, AnAmountStepsWithinNothingAndItsLargest) {
    lookUp("1001");
    const base::Ref<HX::_Chongzhiitem> row = console()->baiyi;
    // The expectations in the table rest on these two limits, so a change in the scene is reported
    // here first.
    ASSERT_EQ(row->valuetmp, 1000);
    ASSERT_EQ(row->valuemax, 10000);
    const struct {
        int from;
        base::Ref<engine::Button> HX::_Chongzhiitem::*button;
        // Results are held between 0 and valuemax: 500 less 1000 gives 0 instead of -500, and 9500
        // plus 1000 gives 10000 instead of 10500.
        int to;
    } steps[] = {
        {500, &HX::_Chongzhiitem::sub_btn, 0},        {2500, &HX::_Chongzhiitem::sub_btn, 1500},
        {9500, &HX::_Chongzhiitem::add_btn, 10000},   {3000, &HX::_Chongzhiitem::add_btn, 4000},
        {0, &HX::_Chongzhiitem::add10_btn, 10000},    {10000, &HX::_Chongzhiitem::addX1_btn, 10000},
        {9950, &HX::_Chongzhiitem::addX1_btn, 10000}, {40, &HX::_Chongzhiitem::addX1_btn, 140},
    };
    for (const auto& [from, button, to] : steps) {
        row->setValue(from);
        // The table holds pointers to members, so the same row is tapped through a different
        // button at each step.
        tap((*row).*button);
        EXPECT_EQ(row->value(), to) << from << " by " << ((*row).*button)->text().toStdString();
    }
}

TEST_F(Console, OffersEveryItemThatCanBeCredited) {
    // Folds the item numbers before each colon into runs of consecutive values, so a long list can
    // be compared as a few pairs. 131, 132, 133, 154 become {131, 133} and {154, 154}.
    const auto runsIn = [](const QString& row) {
        std::vector<std::pair<int, int>> runs;
        for (const QString& option : choiceOf(row)->options()) {
            const int item = base::parseInt(option.section(u':', 0, 0));
            // A gap opens a new run. The line after it sets the end of the last run in either
            // case, which is how 131 grows to {131, 133}.
            if (runs.empty() || runs.back().second + 1 != item)
                runs.emplace_back(item, item);
            runs.back().second = item;
        }
        return runs;
    };
    using Runs = std::vector<std::pair<int, int>>;
    lookUp("1001");
    // The two lists interleave without sharing an item: 134 to 153 belongs to the first, 154 to
    // 178 to the second, and 179 to 198 to the first again.
    EXPECT_EQ(runsIn("装备指定"), (Runs{{134, 153}, {179, 198}, {315, 378}, {380, 443}, {446, 493}}));
    EXPECT_EQ(runsIn("物品"),
              (Runs{{131, 133}, {154, 178}, {253, 261}, {265, 268}, {310, 314}, {379, 379}, {444, 445}}));
}

TEST_F(Console, ACreditThatCannotBeReadWholeSendsNothing) {
    lookUp("1001");
    requests();
    const auto silver = console()->baiyi;
    for (const auto& [step, amount] :
         {std::pair{"+100", 100}, {"-1000", 0}, {"+1000", 1000}, {"+10000", 10000}, {"+100", 10000}}) {
        // The search is confined to one row, because other rows have buttons of the same captions.
        // The amount carries over between steps, so 100 less 1000 stops at 0 before 1000 is added.
        tap(step, &silver->object());
        EXPECT_EQ(silver->value(), amount);
    }
    // An amount with no item to choose stops the whole credit, including the silver row that is
    // valid by itself.
    console()->sheet2_index->setValue(1);
    choiceOf("物品")->setOptions({});
    expectError("");
    tap("充值");

    // Takes the row without an item out of play, so that only the role can stop the next tap. Its
    // twenty nines exceed 2^64 - 1.
    console()->sheet2_index->setValue(0);
    type(console()->roleid_txt, "99999999999999999999");
    tap("充值");
    // Covers both taps, since nothing has emptied the requests in between. The amounts stay as
    // they were, unlike after a credit that goes through.
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_EQ(silver->value(), 10000);
}

TEST_F(Console, OnlyTheFirstRolesHandlePendingRecharges) {
    const auto list = console()->check2_plane_scrollPlane;
    EXPECT_FALSE(button("确认"));
    tap("充值记录");
    EXPECT_EQ(
        cell<HX::CZComfirm>(list, 1)->desc_txt->text(),
        "序号2---(操作ID:1 \t 充值ID:1002)\n元宝3000 \n 充值时间(2026/3/2 11:50:00) \n 谷歌UTC时间(2026/3/2 3:50:00)");
    // The first argument is the row's position from zero, although the row calls itself 2, and the
    // second is 1 to confirm or 0 to delete. 删除 names no row and reaches the first one.
    tap(cell<HX::CZComfirm>(list, 1)->ok_btn);
    tap("删除");
    EXPECT_THAT(requests(), ElementsAre("handle_hall_mails(1, 1)", "handle_hall_mails(0, 0)"));

    // The id changes before the edit, so the list is filled again under role 3. One recharge is
    // pending, yet none is listed.
    HX::account()->dbid = 3;
    edit([](standin::Player& player) { player.hall_mails.resize(1); });
    EXPECT_EQ(list->totalCount(), 0);
}

TEST_F(Console, EachCommandSendsItsRequestInIdModeAlone) {
    struct Case {
        QString caption;
        std::string request;
        // Whether the panel closes once the command is sent; command() opens it again for the next
        // case.
        bool hidesPanel = false;
        bool isForAnyMode = false;
    };
    const Case cases[] = {
        {"修改密码", R"(test_changePWD(1001, "secret"))", true},
        {"重置密码", "test_resumePWD(1001)", false, true},
        {"修改名字", R"(test_changeName(1001, "孟德"))", true},
        {"强制下线", "quitgame(1001)", true},
        {"重置绑定", R"(test_changeBindata(1001, ""))"},
        {"读取", R"(getProOf(1001, "level"))"},
        {"写入", R"(setProOf(1001, "level", -60))"},
        {"封号", "test_fenghao(1001)"},
    };
    // The role comes before the first fill(), which opens the panel, because the kick button takes
    // its caption and state from the role at that moment.
    type(console()->roleid_txt, "1001");
    fill(page()->pwd_txt, "secret");
    fill(page()->name_txt, "孟德");
    fill(page()->pro_txt, "level");
    fill(page()->pro_value_txt, "-60");
    EXPECT_TRUE(shows("强制1001退出游戏"));
    for (const Case& each : cases) {
        EXPECT_THAT(command(each.caption), ElementsAre(each.request));
        // Holds when exactly one of the two is true: the panel is open, or the command was to hide
        // it.
        EXPECT_NE(page()->object().isActive(), each.hidesPanel) << each.request;
    }

    tap("帐号");
    type(console()->roleid_txt, "1001");
    if (page()->object().isActive())
        tap("帐号管理"); // to be prepared for this mode when it is shown again
    for (const Case& each : cases) {
        // Leaves the log with this command's refusal alone.
        console()->consol->clear();
        if (each.isForAnyMode) {
            EXPECT_THAT(command(each.caption), ElementsAre(each.request));
            continue;
        }
        EXPECT_THAT(command(each.caption), IsEmpty());
        if (button(each.caption) != page()->quitgame_btn) { // which is disabled, and so says nothing
            EXPECT_THAT(answers(), ElementsAre(idModeOnly)) << each.request;
        }
    }
    EXPECT_FALSE(page()->quitgame_btn->isInteractable());
    // Even the command that works in any mode needs a role.
    type(console()->roleid_txt, "");
    EXPECT_THAT(command("重置密码"), IsEmpty());
}

TEST_F(Console, StaysEmptyWhenTheClientReportsItsDevice) {
    // Sent for the player's own id, as a client does for itself. The console must not print such a
    // call as if the admin had made it.
    HX::requests().setProStringOf(HX::account()->dbid, "deviceID", "abc");
    settle();
    EXPECT_THAT(answers(), IsEmpty());
}

TEST_F(Console, EachPageButtonMovesItsOwnPageAndTheKickButtonIsSetAsThePanelShows) {
    const auto pendingList = console()->check2_plane;
    tap("帐号管理");
    EXPECT_FALSE(page()->quitgame_btn->isInteractable());
    type(console()->roleid_txt, "1002");
    EXPECT_FALSE(page()->quitgame_btn->isInteractable()) << "an edit does not prepare the panel again";
    tap("充值记录");
    EXPECT_TRUE(page()->object().isActive());
    // At x = 0 the list is in place and at 900 it is moved aside. The account panel stays open
    // meanwhile.
    EXPECT_EQ(pendingList->position(), QPointF(0, -504.5));

    // Closes the account panel only, which brings the buttons of the pending list within reach.
    tap("帐号管理");
    EXPECT_EQ(pendingList->position(), QPointF(0, -504.5));
    EXPECT_TRUE(button("删除"));
    tap("帐号管理");
    EXPECT_TRUE(shows("强制1002退出游戏"));
    EXPECT_TRUE(page()->quitgame_btn->isInteractable());
    tap("充值记录");
    EXPECT_EQ(pendingList->position(), QPointF(900, -504.5));
    EXPECT_TRUE(page()->object().isActive());
}

TEST_F(Console, SendsNoValueThatWouldArriveAsAnother) {
    type(console()->roleid_txt, "1001");
    fill(page()->pro_txt, "deviceID");
    fill(page()->pro_value_txt, "abc");
    // In number mode "abc" cannot be read, so nothing is sent. 文本属性 switches both writing and
    // reading to the string requests.
    EXPECT_THAT(command("写入"), IsEmpty());
    tap("文本属性");
    EXPECT_THAT(command("写入"), ElementsAre(R"(setProStringOf(1001, "deviceID", "abc"))"));
    EXPECT_THAT(command("读取"), ElementsAre(R"(getProStringOf(1001, "deviceID"))"));

    console()->consol->clear();
    // Property values and passwords with such characters are refused, each with one line in the
    // log, whereas a new name may contain them.
    fill(page()->pro_value_txt, "甲");
    fill(page()->pwd_txt, "口令");
    EXPECT_THAT(command("写入"), IsEmpty());
    EXPECT_THAT(command("修改密码"), IsEmpty());
    EXPECT_EQ(answers().size(), 2);
}

TEST_F(Console, ANewPasswordIsMailedToItsOwnPlayerOnly) {
    const SmtpServer mailServer;
    mailServer.use();
    lookUp("1001");
    wait(1);
    command("修改密码");
    // The test has typed no password, so the field now holds the one that the command made up.
    const QString password = page()->pwd_txt->text();
    EXPECT_TRUE(QRegularExpression("^[a-z]{3}000100$").match(password).hasMatch()) << password.toStdString();
    EXPECT_THAT(mailServer.mails(), IsEmpty()) << "this is not the server that mails passwords";

    // Mail goes out only while the game's host is also the configured password server.
    device.configure([](platform::Config& config) { config.mail.passwordServer = config.server.host; });
    command("修改密码");
    EXPECT_THAT(toasts(), ElementsAre("已发送密码修改邮件"));

    expectError("cannot be mailed");
    // The role changes without a new lookup, so the address on hand still belongs to 1001. The
    // password change is sent, but it must not be mailed to that player.
    type(console()->roleid_txt, "1002");
    EXPECT_THAT(command("修改密码"), testing::SizeIs(1));
    EXPECT_TRUE(page()->object().isActive());

    const auto mails = mailServer.mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_THAT(mails[0].recipients, ElementsAre("veteran@example.com"));
    EXPECT_EQ(mails[0].body, password);
    EXPECT_FALSE(wasLogged(password) || answers().join(u' ').contains(password));
}

TEST_F(Console, LiftsTheMaintenanceNoticeThatItHasSet) {
    fill(page()->quitgame_show_time, "02:00");
    EXPECT_THAT(command("发布维护"), ElementsAre(R"#(setHallQuitgame_show("服务器将于(02:00)进行维护"))#"));
    EXPECT_FALSE(page()->object().isActive());
    tap("关闭");
    // With a notice set, the menu must not open the mail. An empty time sends an empty text, which
    // lifts the notice and leaves the panel open.
    tapMenu("邮件");
    EXPECT_FALSE(engine::findObject("MailManage")->isVisible());

    tap("管理");
    fill(page()->quitgame_show_time, "");
    EXPECT_THAT(command("发布维护"), ElementsAre(R"(setHallQuitgame_show(""))"));
    EXPECT_TRUE(page()->object().isActive());
}

} // namespace
} // namespace test
