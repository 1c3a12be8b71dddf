#include "net/Dbg.h"
#include "support/LogGuard.h"

#include <gmock/gmock.h>

namespace {

using namespace Veltor;

TEST(Dbg, StampsTheLinesAtOrAboveItsLevel) {
    const DEBUGLEVEL before = Dbg::debugLevel.exchange(DEBUGLEVEL::WARNING);
    Dbg::INFO_MSG("quiet");
    Dbg::WARNING_MSG("loud");
    Dbg::debugLevel = DEBUGLEVEL::NOLOG;
    Dbg::ERROR_MSG("quiet");
    Dbg::debugLevel = before;
    EXPECT_THAT(test::loggedLines().join('\n').toStdString(),
                testing::MatchesRegex(R"(\[[0-9-]{10} [0-9:]{8} [0-9]{3}\] loud)"));
}

} // namespace
