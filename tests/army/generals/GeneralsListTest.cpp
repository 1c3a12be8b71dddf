/*
 * Checks the list of generals in its two forms: the full list, where a tap asks the server for
 * details, and the picker, where a tap returns one general to whoever opened it. The fixture
 * replaces the player's generals, then reads the list's data for content and order and its cells
 * for what is drawn. Rows follow changes of their general, so a test holds on to a row and edits
 * the player behind it. Answers and ticks are switched off, which leaves the tests themselves as
 * the source of change.
 */
#include "army/generals/GeneralPicker.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/generals/Ku_bings.h"
#include "army/generals/NewJKItem.h"
#include "army/training/XunlianchangItem.h"
#include "army/training/XunlianchangManage.h"
#include "army/troops/BuduiItem.h"
#include "base/Patch.h"
#include "shell/mail/MailManage.h"
#include "shell/rw/UIItem.h"
#include "shell/rw/Util.h"
#include "support/ScratchRow.h"
#include "support/screens/ScreenTest.h"
#include "tables/Generals.h"
#include "tables/Items.h"
#include "tables/Skills.h"

namespace test {
namespace {

using HX::Jiangku_buduiItem;
using HX::NewJKItem;
using Veltor::bd;

// Civil cavalry, martial bows, martial spears, and a general of base star 8.
constexpr int simaYi = 1, sunRen = 3, liuBei = 7, demon = 244;

class GeneralsList : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        server.setScript({.answersRequests = false, .runsTicks = false});
    }
    void own(const std::vector<bd>& generals) {
        // Replaces the whole collection, so a general left out of the list is gone from the
        // player.
        edit([&](standin::Player& player) { player.bds = generals; });
    }
    // Looks up the list on the panel now open, so the helpers below serve both forms but need one
    // of them to be in front.
    base::Ref<HX::Ku_bings> list() { return in<HX::Ku_bings>(HX::currentPanelName()); }
    // Comes from the data after filter and sorting, in the order shown, and so includes generals
    // that have no cell at the moment.
    std::vector<int> listed() { return RW::Util::listOf(list()->jldatas, &bd::index); }
    base::Ref<NewJKItem> row(int index) { return cell<NewJKItem>(list()->scrollPlane, index); }
    void tapRow(int index) { tap(row(index)->object().get<engine::Button>()); }
};

TEST_F(GeneralsList, FiltersAllGeneralsByTroopStarAndName) {
    const auto countOf = [](TroopType troop, int star) {
        return std::ranges::count_if(Excel::Generals::rows(), [&](const Excel::GeneralRow& general) {
            return general.troopType() == troop && (star == 0 || general.baseStar() == star);
        });
    };
    open("ku_bings");
    EXPECT_FALSE(list()->back_btn->isActive());
    ASSERT_EQ(list()->scrollPlane->totalCount(), 339);
    // The last of 339 rows can be tapped although fewer than ten cells exist: cells are made for
    // the part in view and reused while scrolling.
    tapRow(338);
    EXPECT_THAT(requests(), ElementsAre(base::format("showBDdetail({0}, 1)", listed().back()).toStdString()));
    EXPECT_LT(list()->scrollPlane->cellCount(), 10);

    for (const auto& [caption, troop] : {std::pair("骑兵", TroopType::Cavalry),
                                         {"刀盾", TroopType::Shield},
                                         {"枪兵", TroopType::Spear},
                                         {"弓兵", TroopType::Bow}}) {
        tap(caption);
        EXPECT_EQ(std::ssize(listed()), countOf(troop, 0)) << caption;
    }
    // Troop buttons exclude one another, and the star filter then works on top of the troop chosen
    // last.
    EXPECT_TRUE(list()->gongbing_btn->isSelected() && !list()->qiangbing_btn->isSelected());
    for (const int star : {3, 4, 5}) {
        tap(base::format("{0}星", star));
        EXPECT_EQ(std::ssize(listed()), countOf(TroopType::Bow, star));
    }
    // Pressing an active filter again removes it. With both gone the whole list is back.
    tap("弓兵");
    tap("5星");
    EXPECT_EQ(listed().size(), 339);

    type(list()->find_input, "马懿");
    EXPECT_THAT(listed(), Contains(simaYi));
    EXPECT_LT(listed().size(), 5);
    // Six characters are typed and five stay, the limit of the field. The text matches nobody, so
    // the notice appears.
    type(list()->find_input, "一二三四五六");
    EXPECT_EQ(list()->find_input->text(), "一二三四五");
    EXPECT_TRUE(shows("没有符合条件的武将"));

    // The text typed last matched no one, so a filled list shows that this button does not search
    // within that result.
    tap("出战武将");
    EXPECT_EQ(listed(), HX::account()->allbing_chuzhan());
}

TEST_F(GeneralsList, Orders) {
    edit([](standin::Player& player) { player.level = 1; }); // no beasts
    // The three totals add up to 300 for the first general, raised by a fifth to 360 because he is
    // civil, 350 for the second and 150 for the third.
    own({{.index = simaYi,
          .level = 9,
          .attack_total = 100,
          .defend = 1,
          .defend_total = 100,
          .bing_total = 100,
          .st3 = {.num = 2}},
         {.index = sunRen,
          .level = 5,
          .attack_total = 120,
          .defend = 2,
          .defend_total = 110,
          .bing_total = 120,
          .st3 = {.num = 2},
          .st8 = {.num = 2}},
         {.index = liuBei,
          .level = 5,
          .attack_total = 130,
          .defend = 3,
          .defend_total = 10,
          .bing_total = 10,
          .st5 = {.num = 3}}});
    open("ku_bings");
    EXPECT_THAT(listed(), ElementsAre(simaYi, sunRen, liuBei)); // a civil 300 counts as 360
    // Quantity adds up the copies over all stars: 2 for simaYi, 2 + 2 = 4 for sunRen and 3 for
    // liuBei. The levels 9, 5 and 5 hold a tie, in which liuBei has to come before sunRen.
    const std::pair<const char*, std::vector<int>> orders[]{
        {"等级", {simaYi, liuBei, sunRen}}, {"数量", {sunRen, liuBei, simaYi}},   {"政治", {simaYi, liuBei, sunRen}},
        {"魅力", {liuBei, simaYi, sunRen}}, {"按战力", {simaYi, liuBei, sunRen}},
    };
    for (const auto& [caption, order] : orders) {
        tap(caption);
        EXPECT_EQ(listed(), order) << caption;
        EXPECT_EQ(row(0)->bd.index, order.front()) << caption;
    }
    // Sorts by defend, 3, 2 and 1, and not by defend_total, which would put sunRen first with 110.
    list()->handle_defend_btn();
    EXPECT_THAT(listed(), ElementsAre(liuBei, sunRen, simaYi));

    int keys = 0;
    // Counts how often the sort key is computed. Three calls for three generals mean once for each
    // general, not once for each comparison.
    base::patch::install("HX::Jiangku_buduiItem::totalStar", [&](const QVariantList&) { return ++keys; });
    // The generals compared are arguments 1 and 2, and the sign of the result orders them. Second
    // minus first puts the higher number in front: 7, 3, 1.
    base::patch::install("HX::Ku_bings::default_sort", [](const QVariantList& arguments) {
        return base::fromVariant<bd>(arguments.at(2)).index - base::fromVariant<bd>(arguments.at(1)).index;
    });
    tap("数量");
    tap("数量"); // back to the default order
    base::patch::removeAll();
    EXPECT_EQ(keys, 3);
    EXPECT_THAT(listed(), ElementsAre(liuBei, sunRen, simaYi));
}

TEST_F(GeneralsList, ARowShowsItsGeneralAndFollowsHim) {
    const bd shown{.index = sunRen,
                   .level = 30,
                   .exp = 45,
                   .maxStar = 6,
                   .attack_total = 900,
                   .bing = 1,
                   .bing_total = 300,
                   .st5 = {.num = 4, .skillid = 3},
                   .st6 = {.num = 1}};
    own({shown, {.index = liuBei, .maxStar = 8}});
    open("ku_bings");
    const auto first = row(0);
    const auto second = row(1);
    EXPECT_EQ(first->object().name(), "3_孙仁");
    // The copies are listed from star 5 to star 8, so 4 and 1 are followed by two zeros.
    EXPECT_THAT(textsOf(first->object()), testing::IsSupersetOf({"孙仁", "武", "6星", "45", "出战中", "300/300",
                                                                 "数量4/1/0/0", "星阶三:特殊事件:神仙来了0.1%"}));
    EXPECT_EQ(first->txt_1_txt->text(), "星阶一：" + Excel::Skills::row(156).name() + "(刘备,孙坚)");
    // The recommended columns are green and the remaining one is grey, so all three words are
    // always present.
    EXPECT_EQ(first->pos_txt->text(), "<color=#39f954>前</color><color=#414141>中</color><color=#39f954>后</color>");
    EXPECT_EQ(first->txt_1_txt->color(), first->txt_1_color);
    EXPECT_EQ(second->txt_1_txt->text(), "星阶一：暂不开放");
    for (const auto& grey : {first->txt_2_txt, first->txt_3_txt, second->txt_1_txt})
        EXPECT_EQ(grey->color(), QColor("#808080"));
    EXPECT_FALSE(first->zbzq_img->isActive());

    // At 8 stars the third skill line gets its own colour back, having been grey at 6. Gear
    // appears in the same push, while the other row must stay as it is.
    edit([](standin::Player& player) {
        player.general(sunRen).maxStar = 8;
        player.general(sunRen).jlzq.index = 195;
        player.general(sunRen).jlw.index = 240;
        player.pushGeneral(sunRen);
    });
    EXPECT_EQ(first->txt_3_txt->color(), first->txt_3_color);
    EXPECT_EQ(first->zbzq_img->sprite(), "tile:item/mount:3");
    EXPECT_EQ(first->zbw_img->sprite(), "tile:item/sword:0");
    EXPECT_EQ(second->name_txt->text(), "刘备");

    // One general disappears and the other changes. The row of the missing one keeps its last
    // drawing, level 30, instead of being cleared.
    own({{.index = liuBei, .level = 77}, {.index = demon}});
    EXPECT_EQ(first->level_txt->text(), "30"); // he is gone
    EXPECT_EQ(second->level_txt->text(), "77");

    const QString copies = first->nums_txt->text();
    // A general of base star 8 leaves the copies text untouched, so what the row showed before is
    // still there. The attributes are drawn for him as usual.
    first->init({.index = demon});
    EXPECT_EQ(first->nums_txt->text(), copies);
    EXPECT_EQ(first->pro_txt->text(), NewJKItem::getProString({.index = demon}));

    // A redraw that fails leaves the row listening to nothing.
    expectError("row 9999 is out of range in Excel::sheet2");
    edit([](standin::Player& player) {
        player.general(liuBei) = {.index = liuBei, .level = 5, .zbw = {.index = 9999}};
        player.pushGeneral(liuBei);
    });
    EXPECT_EQ(second->level_txt->text(), "5");
    edit([](standin::Player& player) {
        player.general(liuBei) = {.index = liuBei, .level = 88};
        player.pushGeneral(liuBei);
    });
    EXPECT_EQ(second->level_txt->text(), "5");
}

TEST_F(GeneralsList, ThePickerReturnsOneChoiceToItsOpener) {
    const auto opener = engine::find<HX::MailManage>();
    std::vector<int> picks;
    int backs = 0;
    // The picker takes its opener, a filter, a callback for the choice and one for going back.
    HX::pickGeneral(
        opener.get(), [](const bd& general) { return general.index == liuBei; },
        [&](const bd& general) { picks.push_back(general.index); }, [&] { ++backs; });
    ASSERT_EQ(HX::currentPanelName(), "ku_findbings_select");
    EXPECT_THAT(listed(), ElementsAre(liuBei));
    EXPECT_FALSE(button("出战武将"));
    tap("返回");
    EXPECT_EQ(HX::currentPanelName(), "MailManage");
    EXPECT_EQ(backs, 1);

    // Going back did not use up the choice: the filter and the callback are still in force, so
    // this tap picks liuBei and returns to the opener's panel.
    open("ku_findbings_select");
    tapRow(0);
    EXPECT_EQ(HX::currentPanelName(), "MailManage");

    // After one choice both are dropped. The list is unfiltered and a tap reports nothing, which
    // is why picks holds a single entry.
    open("ku_findbings_select");
    EXPECT_EQ(listed().size(), 339);
    tapRow(0);
    EXPECT_THAT(picks, ElementsAre(liuBei));
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(GeneralsList, ATapAsThePickerOpensReachesWhatItShowsForThisOpening) {
    // Copies to train, and no duty.
    const bd first{.index = simaYi, .attack_total = 900, .st3 = {.num = 1}};
    const bd second{.index = liuBei, .st3 = {.num = 1}};
    own({first, second});
    edit([](standin::Player& player) { player.wufang_bings = {}; });
    open("xunlianchangPlane");
    const base::Ref opener =
        cell<HX::XunlianchangItem>(engine::find<HX::XunlianchangManage>()->jiansheplane, 3)->select_btn;
    tap(opener);
    ASSERT_EQ(listed(), std::vector({simaYi, liuBei}));
    // Remembers where the first row lies on the screen while simaYi fills it. The same point is
    // clicked later without asking what is there.
    const auto firstRow = reach(*row(0)->object().get<engine::Button>());
    tap("返回");

    own({second});
    const auto openerAt = reach(*opener);
    ASSERT_TRUE(firstRow && openerAt);
    // Both clicks go out before anything settles, so the second lands while the picker is still
    // opening. It must meet liuBei, the one general left, and not the row drawn for the opening
    // before.
    clickAt(*openerAt);
    clickAt(*firstRow);
    settle();
    // The field has index 3 and is sent as 4, counted from 1; 7 is liuBei.
    EXPECT_THAT(requests(), ElementsAre("select_xunlianchang(4, 7)"));
}

TEST_F(GeneralsList, ArmyGroupsShowNoDuties) {
    own({{.index = simaYi}});
    const auto group = engine::findObject("ArmyGroup_1");
    // Empty functions stand for no filter and no callback, so just the opener differs between the
    // two calls. An opener inside an army group hides the duty mark; another one shows it.
    HX::pickGeneral(group->get<RW::UIItem>().get(), {}, {});
    EXPECT_FALSE(row(0)->state_go->isActive());
    HX::pickGeneral(engine::find<HX::MailManage>().get(), {}, {});
    EXPECT_TRUE(row(0)->state_go->isActive());

    // The card decides by the place it stands in: the same general, taken from a row that shows
    // his duty, has none on a card within the group.
    const auto card = group->inChildren<HX::BuduiItem>();
    card->initForJK(row(0)->bd);
    EXPECT_FALSE(card->state_go->isActive());
}

TEST_F(GeneralsList, CardCellsServeBothListsToo) {
    ScratchRow<Excel::Skills> skill(1);
    skill->col_2 = "奇袭";
    own({{.index = liuBei, .maxStar = 5, .st3 = {.num = 5}, .st4 = {.num = 3, .skillid = 1}, .st7 = {.skillid = 1}}});
    // The lists below are given the address of this local component, so it has to outlive their
    // use of it.
    QQmlComponent cardCell(&engine::stage().qmlEngine());
    cardCell.setData("import Corvenna; GeneralCell {}", {});
    for (const char* panel : {"ku_bings", "ku_findbings_select"})
        in<HX::Ku_bings>(panel)->scrollPlane->cell = &cardCell;

    open("ku_bings");
    const base::Ref shown = Jiangku_buduiItem::GetJiangkuOf(liuBei);
    EXPECT_EQ(shown->index(), liuBei);
    shown->object().hide();
    EXPECT_EQ(Jiangku_buduiItem::GetJiangkuOf(liuBei), shown.get()) << "a hidden cell counts too";
    shown->object().show();
    // 5 copies at star 3 and 3 at star 4 make 8. At 5 stars the skill of star 4 is active, the one
    // of star 7 names the star that unlocks it, and star 6 has no skill, so its text is hidden.
    EXPECT_EQ(shown->total_NUM_txt->text(), "总8");
    EXPECT_EQ(shown->skill_4_txt->text(), "<color=#cafbd1>奇袭</color>");
    EXPECT_FALSE(shown->skill_6_txt->isActive());
    EXPECT_EQ(shown->skill_7_txt->text(), "奇袭(7星解锁)");
    // In the full list both the card and its button ask for the details, hence two equal requests.
    tap("刘备");
    tap("选择");
    EXPECT_THAT(requests(), ElementsAre("showBDdetail(7, 1)", "showBDdetail(7, 1)"));
    own({{.index = liuBei, .st8 = {.num = 2}}});
    EXPECT_EQ(shown->total_NUM_txt->text(), "总2");

    std::vector<int> picks;
    HX::pickGeneral(shown.get(), {}, [&](const bd& general) { picks.push_back(general.index); });
    // In the picker a tap on the card alone chooses nothing. The button has to be pressed, and
    // neither sends a request.
    tap("刘备");
    EXPECT_THAT(picks, IsEmpty());
    tap("选择");
    EXPECT_THAT(picks, ElementsAre(liuBei));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(GeneralsList, DisplayedAttributesHaveRulesOfTheirOwn) {
    // The scratch rows give the skill and the item known values, so that the sums below can be
    // worked out by hand. Skill 1 is entered in three places, but counts twice.
    ScratchRow<Excel::Skills> skill(1);
    skill->col_3 = 2;
    skill->col_7 = 3;
    skill->col_11 = 5;
    skill->col_43 = 2;
    ScratchRow<Excel::Items> item(134);
    item->col_23 = 8; // no requirement applies
    item->col_25 = "7,50";
    item->col_32 = "6,9";
    item->col_34 = "2,15";
    item->col_35 = "1,1000";
    edit([](standin::Player& player) {
        player.qinglong = {.type = 1, .pro1 = {1, 100}};
        player.baihu = {};
    });
    const bd general{.index = simaYi,
                     .maxStar = 5,
                     .st3 = {.index = 3, .skillid = 1},
                     .st6 = {.index = 6, .skillid = 1},
                     .jdskills = {1, 0},
                     .jlbw = {.index_2 = 134}};
    // Force is (55 + 2 + 2 + 20) × 1.05; charm is 87 + 3 + 3, without the beast and the percentage.
    EXPECT_EQ(NewJKItem::getProString(general), "武82智119政97统102魅93速9");
    EXPECT_EQ(Jiangku_buduiItem::proOf(general, Jiangku_buduiItem::Charm), 129);

    // The bonus cells are read through the list parser that scripts may replace.
    base::patch::install("RW::Util::stringArrayToIntArray", [](const QVariantList&) {
        return QVariant::fromValue(std::vector<int>{5, 4});
    });
    EXPECT_THAT(Jiangku_buduiItem::proOfzbs({{.index_2 = 134}}), ElementsAre(0, 0, 0, 0, 32, 0));
    base::patch::removeAll();
}

TEST_F(GeneralsList, EveryGeneralAndEveryPieceOfGearCanBeShown) {
    open("ku_bings");
    // Nothing is compared here. The loop passes when init finds a table row, a text and a picture
    // for each general without an error.
    for (const bd& general : HX::account()->bds)
        row(0)->init(general);
    for (const Excel::ItemRow& item : Excel::Items::rows()) {
        // Every kind of gear and affix goes into the weapon's place, whatever it is meant for,
        // because drawing it there is enough to look up its row.
        if (ItemId::isGeneralGear(item.number()) || ItemId::isAffix(item.number()))
            row(0)->init({.index = simaYi, .jlw = {item.number()}});
    }
}

} // namespace
} // namespace test
