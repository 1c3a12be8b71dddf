/*
 * Follows an item from its cell to its detail, and from there to the request that an action sends.
 * Some actions go out at once, others ask for a quantity first, and some ask for a general.
 * inspect() opens the detail, act() presses one of its buttons, then pick() names the general and
 * choose() the quantity, as far as the action needs them. In a use_bag request the last two
 * numbers are the size of the stack and the quantity used. Several tests change the data between
 * two steps, to fix which moment decides what goes out.
 */
#include "army/detail/Zqcontent.h"
#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "army/troops/BuduiItem.h"
#include "base/Patch.h"
#include "items/ItemsTest.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/reroll/RefeshNZJS.h"
#include "shell/rw/UIItem.h"
#include "standin/Seed.h"
#include "support/ScratchRow.h"

#include <set>

namespace test {
namespace {

/// Generals of five stars; the first two are scholars.
enum General { SimaYi = 1, ZhugeLiang, SunRen, XiahouYuan };

/// A general whose skills of five and six stars have these levels, and copies enough for an upgrade.
Veltor::bd trained(General number, int fiveStarLevel, int sixStarLevel) {
    Veltor::bd general = standin::recruit(number);
    general.st5.num = general.st6.num = 6;
    general.st5.level = fiveStarLevel;
    general.st6.level = sixStarLevel;
    return general;
}

class ItemDetail : public ItemsTest {
protected:
    static base::Ref<HX::DetailBagitemManage> detail() { return HX::hub()->detailBagitemManage; }
    static base::Ref<HX::NumSelect> quantity() { return HX::hub()->numSelect; }
    static QString title() { return quantity()->title_txt->text(); }

    /// Opens the detail of the first of these stacks, which are all that the bag or the warehouse holds.
    void inspect(const Stacks& stacks) {
        // General gear is kept in the warehouse, the rest in the bag. The first stack decides for
        // the whole list.
        if (ItemId::isGeneralGear(stacks.front().index))
            openWarehouseWith(stacks);
        else
            openBagWith(stacks);
        tap(gridCell(1)->logo_img);
    }
    // The search is limited to the detail, because the bag behind it has a tab that is also called
    // 装备.
    void act(const QString& action) { tap(action, &detail()->object()); }
    void choose(int number) {
        // The picker keeps the number within its own bounds: 23 with four stones at hand becomes
        // 4.
        quantity()->setSelectNum(number);
        tap("确定");
    }

    /// Leaves the player with only these generals, and no VIP level.
    void own(const std::vector<Veltor::bd>& generals) {
        edit([&](standin::Player& player) {
            player.bds = generals;
            player.vip_huangjin = 0;
        });
    }
    static std::set<int> generalsOnOffer() {
        // A set, so that tests compare who is offered and not the order of the rows.
        std::set<int> numbers;
        for (const Veltor::bd& general : HX::generalPicker()->jldatas)
            numbers.insert(general.index);
        return numbers;
    }
    void pick(int general) {
        const auto& rows = HX::generalPicker()->jldatas;
        // The general has to be on offer; one that is not found gives a row past the end of the
        // list.
        const auto row = std::ranges::find(rows, general, &Veltor::bd::index) - rows.begin();
        tap(cell<engine::Button>(HX::generalPicker()->scrollPlane, static_cast<int>(row)));
    }

    static QString actions() {
        QStringList captions;
        for (const auto& each : detail()->object().allInChildren<engine::Button>()) {
            // Hidden buttons and those without a caption are left out, so the result is just what
            // a player could read and press.
            if (each->isVisible() && !textsOf(*each).isEmpty())
                captions.append(each->text());
        }
        return captions.join(u' ');
    }
};

TEST_F(ItemDetail, EachFamilyOffersItsOwnActions) {
    open(BagManage::bagPanel);
    // An empty caption stands for a detail without actions. That includes 0 and 494, which are
    // outside the table and must be shown without an error.
    const std::vector<std::pair<std::vector<int>, QString>> offers{
        {{0, 1, 122, 126, 130, 178, 269, 379, 444, 445, 494}, ""},
        {{123, 125}, "召唤"},
        {{131, 132, 253, 262, 268, 310, 314}, "使用"},
        {{133}, "普通洗练 高级洗练"},
        {{134, 153, 179, 198, 240, 252}, "分解 装备"},
        {{315, 378, 380, 443, 446, 493}, "装备"},
        {{154, 172}, "精炼 合成"},
        {{158, 173}, "合成"},
        {{174, 177}, "精炼"},
    };
    for (const auto& [items, captions] : offers) {
        for (const int item : items) {
            detail()->show(stack(item, 1));
            EXPECT_EQ(actions(), captions) << item;
        }
    }
    for (const Excel::ItemRow& item : Excel::Items::rows()) {
        detail()->show(stack(item.number(), 1));
        EXPECT_TRUE(detail()->name_txt->text().startsWith(item.name())) << item.number();
    }
    // An empty stack clears what the last item left, down to the panel's own heading.
    detail()->show({});
    EXPECT_THAT(textsOf(detail()->object()), ElementsAre("物品详情"));
}

TEST_F(ItemDetail, LookupsKnowOnlyTheRowsOfTheirTables) {
    using HX::DetailBagitemManage;
    EXPECT_EQ(DetailBagitemManage::getZBnameOf(1), "武力+");
    EXPECT_EQ(DetailBagitemManage::getZBnameOf(31), "内政效果%+");
    EXPECT_EQ(DetailBagitemManage::getZBTYpeOF(5), "将.武器");
    EXPECT_EQ(DetailBagitemManage::getZBTYpeOF(8), "将.坐骑");
    EXPECT_EQ(DetailBagitemManage::rowdataof(493).number(), 493);
    EXPECT_EQ(HX::Zqcontent::rowDataOf(10).number(), 10);
    // Each number lies just past an end of its table: items run from 1 to 493, attributes from 1
    // to 31, kinds from 5 to 8 and mount skills from 1 to 10.
    const std::vector<std::pair<const char*, std::function<void()>>> outside{
        {"item 0", [] { DetailBagitemManage::rowdataof(0); }},
        {"item 494", [] { DetailBagitemManage::getRowData(494); }},
        {"item 494 of the bag", [] { BagManage::rowDataOf(494); }},
        {"attribute 0", [] { DetailBagitemManage::getZBnameOf(0); }},
        {"attribute 32", [] { DetailBagitemManage::getZBnameOf(32); }},
        {"kind 4", [] { DetailBagitemManage::getZBTYpeOF(4); }},
        {"kind 9", [] { DetailBagitemManage::getZBTYpeOF(9); }},
        {"mount skill 0", [] { HX::Zqcontent::rowDataOf(0); }},
        {"mount skill 11", [] { HX::Zqcontent::rowDataOf(11); }},
    };
    for (const auto& [what, lookUp] : outside)
        EXPECT_THROW(lookUp(), base::Error) << what;
}

TEST_F(ItemDetail, GearTellsItsRequirementAndBonuses) {
    inspect({stack(134, 1)});
    EXPECT_EQ(detail()->require_txt->text(), "星级条件：三星武将");
    EXPECT_EQ(detail()->desc_txt->text(), "基础：武力+2,统率+2");

    detail()->show(stack(240, 1, 199, 270));
    EXPECT_EQ(detail()->name_txt->text(), "双龙青龙弓");
    // The gear's own bonuses come first, then a line for those that need six stars and one for
    // those that need seven.
    EXPECT_EQ(detail()->desc_txt->text(),
              "基础：克枪%+6,攻击%+5\n六星：破甲%+11,克盾%+28,防御%+11\n七星：防御%+12,兵力%+14,攻击%+13");

    detail()->show(stack(318, 1));
    EXPECT_EQ(detail()->require_txt->text(), "星级条件：五星");
    const QStringList lines = detail()->desc_txt->text().split(u'\n');
    EXPECT_THAT(lines.mid(0, 3), ElementsAre("兀突骨的专属装备", "基础：速度+58", "六星：兵力%+120,防御%+35"));
    EXPECT_EQ(lines.size(), 5) << "and a line for each of the mount's two skills";
}

TEST_F(ItemDetail, ListCellsAreReadByTheirFirstNumbersWhateverFollows) {
    // Each of these cells gets a third number, 9, that has to be ignored. The first pair reads as
    // attribute 1 (武力) with value 2, the second as one piece of item 174 for each sword, the third
    // as two cards of 154 for each composition.
    ScratchRow<Excel::Items> sword{134};
    sword.keepFigures();
    sword.set(25, "1,2,9");
    sword.set(40, "174,1,9");
    ScratchRow<Excel::Items> card{154};
    card.keepFigures();
    card.set(31, "154,2,9");

    inspect({stack(134, 4)});
    EXPECT_EQ(detail()->desc_txt->text(), "基础：武力+2,统率+2");
    act("分解");
    // Four swords at one piece each give four; the trailing 9 must not enter into it.
    EXPECT_EQ(title(), "分解 青铜剑 X 4，将获得 绿品素材 X 4");
    // The quantity picker is closed by hand, since nothing was confirmed and the next item has to
    // be reached.
    quantity()->object().hide();

    inspect({stack(154, 7)});
    EXPECT_EQ(actions(), "精炼 合成");
    act("合成");
    // Seven cards at two each make three pieces, using six and leaving one over.
    EXPECT_EQ(quantity()->maxNum, 3);
    EXPECT_EQ(title(), "合成 将.宝物 X 3，需要绿品宝物卡 X 6");
}

TEST_F(ItemDetail, AConfirmActsOnTheStackShownThenAndClosesTheDetail) {
    struct Case {
        Veltor::bagitem opened;
        QString action;
        Veltor::bagitem shownMeanwhile;
        std::string request;
    };
    // The request names the stack shown at the confirmation, not the one that the action began
    // with. In the last case only the batch size survives from the opening: 154 is refined 20 at a
    // time, so two batches give 40 of item 174, although its stack has 30.
    const std::vector<Case> cases{
        {stack(134, 4), "分解", stack(187, 3), "fenjie_zb(187, 0, 0, 2)"},
        {stack(154, 7), "合成", stack(164, 5), "zhuanhua_zb(164, 0, 0, 2)"},
        // The batch is the one that the picker was opened for.
        {stack(154, 45), "精炼", stack(174, 30), "jinglian_bag(174, 0, 0, 40)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        inspect({each.opened});
        act(each.action);
        detail()->show(each.shownMeanwhile);
        choose(2);
        EXPECT_THAT(requests(), ElementsAre(each.request));
        EXPECT_FALSE(detail()->object().isActive());
    }
}

TEST_F(ItemDetail, AChosenQuantityGoesOutInOneRequest) {
    struct Case {
        Stacks owned;
        QString action;
        int most;
        QString firstTitle;
        int chosen;
        std::string request;
    };
    // The maximum is what the stock allows, in several cases cut to 10. Summoning adds up stacks:
    // 40 + 25 = 65 shards at 30 each give 2, and 600 at 50 would give 12 but stop at 10. Composing
    // from a drawing takes one drawing and two pieces of material, so 5 and 6 allow 3. Refining
    // looks at the shown stack alone: 45 cards make two batches of 20, where both stacks together
    // would make four, and its request counts cards, not batches.
    const std::vector<Case> cases{
        {{stack(123, 40), stack(123, 25)},
         "召唤",
         2,
         "召唤三武将 X 2，需要三星碎片 X 60",
         2,
         "zhuanhua_bag(123, 0, 0, 2)"},
        {{stack(125, 600)}, "召唤", 10, "召唤五武将 X 10，需要五星碎片 X 500", 1, "zhuanhua_bag(125, 0, 0, 1)"},
        {{stack(134, 4)}, "分解", 4, "分解 青铜剑 X 4，将获得 绿品素材 X 4", 3, "fenjie_zb(134, 0, 0, 3)"},
        {{stack(187, 3)}, "分解", 3, "分解 鱼鳞连环甲 X 3，将获得 紫品素材 X 12", 3, "fenjie_zb(187, 0, 0, 3)"},
        {{stack(154, 7)}, "合成", 3, "合成 将.宝物 X 3，需要绿品宝物卡 X 6", 3, "zhuanhua_zb(154, 0, 0, 3)"},
        {{stack(164, 5), stack(174, 6)},
         "合成",
         3,
         "合成 将.武器 X 3，需要绿品武器图纸X3、绿品素材X6",
         2,
         "zhuanhua_zb(164, 0, 0, 2)"},
        {{stack(164, 40), stack(174, 99)},
         "合成",
         10,
         "合成 将.武器 X 10，需要绿品武器图纸X10、绿品素材X20",
         10,
         "zhuanhua_zb(164, 0, 0, 10)"},
        {{stack(154, 45), stack(154, 45)},
         "精炼",
         2,
         "精炼 绿品宝物卡 X 40，将获得 蓝品宝物卡 X 2",
         1,
         "jinglian_bag(154, 0, 0, 20)"},
        {{stack(253, 3)}, "使用", 3, "打开 资源宝箱.初 X 0", 3, "use_bag(0, 0, 253, 0, 0, 3, 3)"},
        {{stack(265, 25)}, "使用", 10, "打开 幸运宝箱.初 X 0", 7, "use_bag(0, 0, 265, 0, 0, 25, 7)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        inspect(each.owned);
        act(each.action);
        EXPECT_EQ(quantity()->maxNum, each.most);
        EXPECT_EQ(title(), each.firstTitle);
        // What is pushed while the picker is open must not change what it acts on.
        edit([](standin::Player& player) { player.bagitems = player.zbitems = {stack(ItemId::Supplies, 1)}; });
        choose(each.chosen);
        // A second press on the confirm button must not send again; exactly one request is
        // expected.
        quantity()->enter_btn->click();
        EXPECT_THAT(requests(), ElementsAre(each.request));
        EXPECT_FALSE(detail()->object().isActive());
    }
}

TEST_F(ItemDetail, WithNoBagPanelCurrentNothingIsOwnedThere) {
    const std::vector<std::pair<Stacks, QString>> cases{
        {{stack(164, 5), stack(174, 6)}, "合成"},
        {{stack(123, 65)}, "召唤"},
    };
    // The stock is counted in the current panel. First that is a panel without a bag, then the
    // patch makes it none at all; both must count as nothing owned and not fail.
    for (const bool hasPanel : {true, false}) {
        for (const auto& [owned, action] : cases) {
            SCOPED_TRACE(action.toStdString());
            inspect(owned);
            open("FuliManage");
            if (!hasPanel)
                base::patch::install("RW::UIControle::currentUI",
                                     [](const QVariantList&) { return QVariant::fromValue<RW::UIItem*>(nullptr); });
            act(action);
            EXPECT_EQ(quantity()->maxNum, 0);
            EXPECT_FALSE(quantity()->enter_btn->isInteractable());
            // With a maximum of 0 nothing can be confirmed, so both windows are closed by hand
            // before the next case opens its own.
            quantity()->object().hide();
            detail()->object().hide();
            base::patch::removeAll();
        }
    }
    // Only the showing happens with no panel at all. By the time of the two rolls the welfare
    // panel opened above is current again, and it holds no stones either.
    base::patch::install("RW::UIControle::currentUI",
                         [](const QVariantList&) { return QVariant::fromValue<RW::UIItem*>(nullptr); });
    detail()->show(stack(133, 10));
    base::patch::removeAll();
    act("普通洗练");
    act("高级洗练");
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(ItemDetail, SingleUsesGoOutAtOnce) {
    // No quantity is asked for here: even with four owned, a single one goes out.
    const std::vector<std::tuple<Veltor::bagitem, QString, std::string>> cases{
        {stack(312, 4), "使用", "use_bag(0, 0, 312, 0, 0, 4, 1)"},
        {stack(158, 1), "合成", "zhuanhua_zb(158, 0, 0, 1)"},
    };
    for (const auto& [owned, action, request] : cases) {
        inspect({owned});
        act(action);
        EXPECT_THAT(requests(), ElementsAre(request));
        EXPECT_FALSE(detail()->object().isActive());
    }
}

TEST_F(ItemDetail, TheHighRollTakesTenMendingStones) {
    inspect({stack(133, 9)});
    // Nine stones are one short of a high roll, which sends nothing, while the ordinary roll below
    // takes just one.
    act("高级洗练");
    EXPECT_THAT(requests(), IsEmpty());
    act("普通洗练");
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 133, 0, 0, 9, 1)"));
    tap("关闭");

    inspect({stack(133, 10)});
    const auto rollAgain = HX::hub()->refeshNZJS->continue_btn;
    // The button must be enabled beforehand, or finding it disabled after the roll would prove
    // nothing.
    ASSERT_TRUE(rollAgain->isInteractable());
    // click() is used so that the button can be checked before the reply is dealt with.
    detail()->hight_btn->click();
    EXPECT_FALSE(rollAgain->isInteractable()) << "while the roll is pending";
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 133, 0, 0, 10, 10)"));
}

TEST_F(ItemDetail, TimedSendsKeepToTheirStack) {
    // These items are sent one at a time with a pause between, so choosing 3 means three requests
    // of quantity 1 and a stack that shrinks from 8 to 7 to 6.
    inspect({stack(262, 8), stack(311, 15)});
    act("使用");
    EXPECT_EQ(quantity()->maxNum, 5);
    choose(3);
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 262, 0, 0, 8, 1)"));

    // Opening another item between two sends must not redirect the remaining ones to 311.
    tap(gridCell(2)->logo_img);
    act("使用");
    EXPECT_EQ(quantity()->maxNum, 10);
    wait(1);
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 262, 0, 0, 7, 1)"));
    // This wait covers the third send and would also reveal a fourth.
    wait(2.2);
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 262, 0, 0, 6, 1)"));
}

TEST_F(ItemDetail, TimedSendsGoOnAfterARelogin) {
    inspect({stack(262, 8)});
    act("使用");
    choose(3);
    expectError("onLoginFailed");
    // The first login is refused and the second one succeeds. The series must survive both, so the
    // list read at the end covers the whole time: the send made at once and one more, for the
    // stack of 7.
    server.setScript({.loginRefusal = 1});
    HX::logInAgain();
    wait(1.5);
    server.setScript({});
    HX::logInAgain();
    wait(1);
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 262, 0, 0, 8, 1)", "use_bag(0, 0, 262, 0, 0, 7, 1)"));
}

TEST_F(ItemDetail, ComposedGearFallsIntoLuckyPointsUntilTheyAreFull) {
    // One point below the limit is still accepted, even though the 500 gained would go beyond it.
    edit([](standin::Player& player) { player.onlinePoint = 99999; });
    inspect({stack(240, 2, 199, 270)});
    act("分解");
    EXPECT_TRUE(shows("分解装备，将获得幸运点500"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("fenjie_zb(240, 199, 270, 1)"));

    // One of the two pieces is left, so the same cell can be opened again. At the limit the
    // confirmation is answered with a toast and the gear is kept.
    edit([](standin::Player& player) { player.onlinePoint = 100000; });
    tap(gridCell(1)->logo_img);
    act("分解");
    tap("确定");
    EXPECT_THAT(toasts(), Contains("幸运点已满"));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(ItemDetail, BooksGoToAGeneralWhoCanStillLearn) {
    // At level 200 in both skills the first general has nothing left to learn and is not offered.
    own({trained(SimaYi, 200, 200), trained(ZhugeLiang, 1, 1)});
    inspect({stack(131, 9)});
    act("使用");
    EXPECT_THAT(generalsOnOffer(), ElementsAre(ZhugeLiang));
    tap("返回");
    EXPECT_EQ(HX::currentPanelName(), BagManage::bagPanel);

    // Going back from the choice of general leaves the action unfinished, so the detail is opened
    // anew.
    tap(gridCell(1)->logo_img);
    act("使用");
    pick(ZhugeLiang);
    EXPECT_EQ(HX::currentPanelName(), BagManage::bagPanel);
    EXPECT_THAT(textsOf(quantity()->buduiItem->object()), Contains(QString("诸葛亮")));
    EXPECT_EQ(quantity()->maxNum, 5);
    tap("增加");
    tap("增加");
    // Two taps raise the quantity from 0 to 2, and each book is worth 30W.
    EXPECT_EQ(title(), "为 诸葛亮 增加经验 60W");
    tap("确定");
    // The leading 2 is the general's number and the closing one the quantity; they are equal only
    // by the choice of data.
    EXPECT_THAT(requests(), ElementsAre("use_bag(2, 0, 131, 0, 0, 9, 2)"));
}

TEST_F(ItemDetail, StarSoulsRaiseTheChanceOfEitherUpgrade) {
    // A skill is ready at level 100. The first general has both ready, the second only that of six
    // stars, and the third misses both by one level.
    own({trained(SimaYi, 100, 100), trained(ZhugeLiang, 99, 100), trained(SunRen, 99, 99)});
    inspect({stack(132, 50)});
    act("使用");
    EXPECT_THAT(generalsOnOffer(), ElementsAre(SimaYi, ZhugeLiang));
    pick(SimaYi);
    EXPECT_EQ(title(), "司马懿 5星升6星 成功率70%");
    tap(quantity()->other_btn);
    // The slider goes to the maximum of the second upgrade first, so that switching back has a
    // selection to cut down.
    slide(quantity()->slider, 1);
    EXPECT_EQ(title(), "司马懿 6星升7星 成功率101%");
    tap(quantity()->other_btn);
    EXPECT_EQ(quantity()->maxNum, 7);
    EXPECT_EQ(quantity()->selectNum(), 7) << "the selection is brought within the new bound";
    // The chance starts at 70 and each soul adds 5, so seven make 105.
    EXPECT_EQ(title(), "司马懿 5星升6星 成功率105%");
    tap("确定");
    // The 1 is the general and the 5 the star level that the upgrade starts from.
    EXPECT_THAT(requests(), ElementsAre("use_bag(1, 5, 132, 0, 0, 50, 7)"));

    inspect({stack(132, 4)});
    act("使用");
    pick(ZhugeLiang);
    // Only one upgrade is ready for this general, so there is nothing to switch to.
    EXPECT_FALSE(quantity()->other_btn->isActive());
    choose(23);
    EXPECT_THAT(requests(), ElementsAre("use_bag(2, 6, 132, 0, 0, 4, 4)"));
}

TEST_F(ItemDetail, GearGoesToAGeneralOfItsStarsAndKindWhoseSlotIsFree) {
    std::vector<Veltor::bd> generals;
    // The plus turns the enumerators into int, so that the list has one element type together with
    // 228.
    for (const int number : {+SimaYi, +SunRen, +XiahouYuan, 228}) {
        generals.push_back(standin::recruit(number));
        generals.back().maxStar = 7;
    }
    // Each general but one fails on a single point: the scholar on the kind of gear, the third on
    // a weapon already worn, the last on having six stars. The gear of the second sits in another
    // slot, so she remains the only choice.
    generals.at(1).jls.index = 139;
    generals.at(2).jlw.index = 134;
    generals.at(3).maxStar = 6;
    own(generals);
    inspect({stack(240, 1, 199, 270)});
    act("装备");
    EXPECT_THAT(generalsOnOffer(), ElementsAre(SunRen));
    pick(SunRen);
    EXPECT_THAT(requests(), ElementsAre("setUpZB(240, 199, 270, 3)"));
    EXPECT_EQ(HX::currentPanelName(), BagManage::warehousePanel);
}

TEST_F(ItemDetail, ExclusiveGearGoesOnItsOwnerAfterAWarning) {
    constexpr int owner = 228;
    inspect({stack(315, 2)});
    // Exclusive gear has one possible owner, so no general is asked for; the confirmation sends
    // the owner's number at once.
    act("装备");
    EXPECT_TRUE(shows("5星兀突骨专属装备九天龙魂贯\n一旦装备，入骨生根，无法卸下，确定装备？"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("setUpZB(315, 0, 0, 228)"));

    // One of the two pieces is left for the refusals. Too few stars and an owner who is not there
    // lead to the same toast, and neither sends a request.
    edit([](standin::Player& player) { player.general(owner).maxStar = 4; });
    tap(gridCell(1)->logo_img);
    act("装备");
    edit([](standin::Player& player) {
        std::erase_if(player.bds, [](const auto& each) { return each.index == owner; });
    });
    tap(gridCell(1)->logo_img);
    act("装备");
    EXPECT_THAT(toasts(), ElementsAre("需要 5星 兀突骨", "需要 5星 兀突骨"));
    EXPECT_THAT(requests(), IsEmpty());
}

} // namespace
} // namespace test
