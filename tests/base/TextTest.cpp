/*
 * Pins down the text and number helpers at their edges: placeholders, durations, dates, strict
 * parsing and arithmetic whose plain C++ form would be undefined.
 */
#include "base/Text.h"
#include "base/Clock.h"
#include "base/Numbers.h"
#include "support/LogGuard.h"

namespace {

TEST(Format, ReplacesInOnePass) {
    EXPECT_EQ(base::format("{0}00", 7), "700");
    // Inserted values are not scanned again, so the {0} and %1 they contain survive.
    EXPECT_EQ(base::format("{1}得到{0}{0}", "{1}%1", QString("{0}")), "{0}得到{1}%1{1}%1");
    EXPECT_EQ(base::format("{x} {} {0", 1), "{x} {} {0");
    EXPECT_EQ(base::format("{0} {1} {2}", 0.1f, 2.50, true), "0.1 2.5 True");
    EXPECT_THROW(base::format("{1}", 1), base::Error);
}

TEST(Format, Durations) {
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1, hence 1.01:01:01 behind the sign.
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00:00"}, {86399, "23:59:59"}, {86400, "1.00:00:00"}, {-61, "-00:01:01"}, {-90061, "-1.01:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(base::formatDuration(seconds), text);
}

TEST(Format, DatesAreInTheGameZone) {
    EXPECT_EQ(base::toText(base::clock::gameDate(0)), "1970/1/1 8:00:00");
}

TEST(Parse, TakesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(base::parseInt(u" -12 "), -12);
    // The last number is one more than an int can hold.
    for (const char* text : {"", "1.0", "1,000", "0x10", "12a", "2147483648"})
        EXPECT_THROW(base::parseInt(QString(text)), base::Error) << text;
}

TEST(Numbers, StayDefinedAtTheExtremes) {
    EXPECT_EQ(base::truncate(-2.9), -2);
    EXPECT_EQ(base::truncate(1e30), INT_MAX);
    EXPECT_EQ(base::truncate<qint64>(-1e30), INT64_MIN);
    EXPECT_EQ(base::truncate(NAN), 0);
    // The true quotient, 2147483648, does not fit an int, so the result stays INT_MIN.
    EXPECT_EQ(base::divide(INT_MIN, -1), INT_MIN);
    EXPECT_THROW(base::divide(1, 0), base::Error);
}

} // namespace
