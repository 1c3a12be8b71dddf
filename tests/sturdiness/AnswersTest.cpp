#include "standin/Feature.h"
#include "support/LogGuard.h"

#include <gmock/gmock.h>

namespace test {
namespace {

TEST(StandIn, AnswersEveryRequestThatAScreenCanSend) {
    const QStringList sentByNoScreen{// What the server's own entities call on one another.
                                     "_test_roleMsg", "_handle_hall_mails", "_getProOf", "_setProOf", "_getProStringOf",
                                     "_setProStringOf", "_getProUnicodeOf", "_setProUnicodeOf", "addMail",
                                     "onGetZhandouliRankingOf", "onfindTargets", "onfindnowjingjiRanking",
                                     "onfindyunshus", "onyunshu_lueduo", "jingji_autoSetJingji",
                                     // What only a patch could send.
                                     "base_console", "fuliManage_baiyi_buy", "getProUnicodeOf", "setProUnicodeOf"};
    // The match is exact in both directions: a new request without an answer fails, and so does a
    // listed one that has since been given an answer.
    EXPECT_THAT(standin::Hooks::requestsWithoutAnswer(), testing::UnorderedElementsAreArray(sentByNoScreen));
}

} // namespace
} // namespace test
