#include "shell/main/MainUIData.h"
#include "shell/reroll/RefeshNZJS.h"
#include "support/screens/ScreenTest.h"
#include "tables/ItemId.h"

namespace test {
namespace {

using standin::Player;

class Reroll : public ScreenTest {
protected:
    static base::Ref<HX::RefeshNZJS> popup() { return HX::hub()->refeshNZJS; }

    void propose(int neizheng, int junshi, int type, int stones) {
        edit([=](Player& player) {
            player.bagitems = {{.index = ItemId::MendingStone, .num = stones}};
            player.onRefeshNZJS(neizheng, junshi, type);
        });
    }
};

TEST_F(Reroll, AcceptsTheLatestProposalOnly) {
    propose(70, 60, 1, 5);
    propose(71, 61, 1, 4);
    EXPECT_TRUE(shows("当前：\n内政 68\n军事 52"));
    EXPECT_TRUE(shows("新属性：\n内政 71\n军事 61"));
    tap("替换");
    EXPECT_THAT(requests(), ElementsAre("refeshNZJS(71, 61)"));
    EXPECT_FALSE(popup()->object().isActive());
    EXPECT_EQ(HX::hub()->neizheng_txt->text(), "71");
}

TEST_F(Reroll, RollsAgainOnceWhileTheStonesLast) {
    server.setScript({.answersRequests = false});
    propose(70, 60, 1, 1);
    tap("继续洗练");
    tap("继续洗练");
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 133, 0, 0, 1, 1)"));

    propose(70, 60, 10, 10);
    tap("继续洗练");
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 133, 0, 0, 10, 10)"));

    propose(70, 60, 10, 9);
    tap("继续洗练");
    EXPECT_FALSE(popup()->object().isActive());
    EXPECT_TRUE(shows("补天石不足，前往购买？"));
    EXPECT_THAT(requests(), IsEmpty());
    tap("确定");
    EXPECT_EQ(HX::currentPanelName(), "FuliManage");
}

} // namespace
} // namespace test
