// Button changes the driver reports between two reads are each shown once, in
// order; a steady button shows steadily.
#include "host/click_latch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// 'd' and 'u': the driver reports the left button down or up, 'D' and 'U'
// the right one; a digit: the next read shows that mask.
struct Case {
    const char* name;
    const char* steps;
};

const Case kCases[] = {
    {"TapBetweenReadsShowsDownThenUp", "du 1 0 0"},
    {"HeldButtonShowsDownAcrossReads", "d 1 1 1 u 0 0"},
    {"ReleaseSeenAtTheNextRead", "d 1 u 0"},
    {"RepeatedReportsOfOneStateChangeNothing", "ddd 1 1 uuu 0 0"},
    {"DoubleTapBetweenReadsShowsBothClicks", "dudu 1 0 1 0 0"},
    {"ReleaseAndPressWhileHeldShowsTheRelease", "d 1 ud 0 1 1"},
    {"PressAndReleaseOfTwoButtonsInterleaved", "dDuU 3 0 0"},
    {"TwoButtonsTappedOneAfterTheOther", "duDU 3 0"},
    {"LongBurstKeepsTwoClicksAndEndsUp", "dudududududu 1 0 1 0 0 0"},
    {"LongBurstEndingHeldEndsDown", "dudududud 1 0 1 1 1"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.steps << '"';
}

class ClickLatchTest : public testing::TestWithParam<Case> {};

TEST_P(ClickLatchTest, ShowsEveryChangeOnce) {
    ClickLatch latch;
    int buttons = 0;
    std::string reads;
    std::string expected;
    for (const char* c = GetParam().steps; *c != '\0'; ++c) {
        if (*c == ' ') {
            continue;
        }
        if (std::strchr("duDU", *c) != nullptr) {
            const int bit = std::islower(static_cast<unsigned char>(*c)) ? 1 : 2;
            const bool down = *c == 'd' || *c == 'D';
            buttons = down ? buttons | bit : buttons & ~bit;
            latch.Saw(buttons);
            continue;
        }
        expected += *c;
        reads += std::to_string(latch.Read());
        EXPECT_EQ(latch.Shown(), reads.back() - '0');
    }
    EXPECT_EQ(reads, expected) << GetParam().steps;
}

INSTANTIATE_TEST_SUITE_P(Sequences, ClickLatchTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
