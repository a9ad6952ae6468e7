// Button changes the driver reports between two reads are each shown once, in
// order, where they happened; a steady button shows steadily.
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
    const char* reads = nullptr;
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
            latch.Saw({buttons, 0, 0});
            continue;
        }
        expected += *c;
        reads += std::to_string(latch.Read().buttons);
        EXPECT_EQ(latch.Shown().buttons, reads.back() - '0');
    }
    EXPECT_EQ(reads, expected) << GetParam().steps;
}

INSTANTIATE_TEST_SUITE_P(Sequences, ClickLatchTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The same letters for the left button at the pointer's place; a digit moves
// the pointer to column that digit (x = digit, y = 0); 'r' reads, and each
// read is written as buttons@x.
const Case kPlaces[] = {
    {"SwipeBetweenReadsIsHeldWhereItIsReleased", "0 d 1 u r r r r", "1@0 1@1 0@1 0@1"},
    {"SwipeAfterAShownPressIsHeldWhereItIsReleased", "0 d r 1 u r r r", "1@0 1@1 0@1 0@1"},
    {"TapsOnTwoPlacesBetweenReadsEachWhereItWas", "0 d u 1 d u r r r r r", "1@0 0@0 1@1 0@1 0@1"},
    {"TapThenMoveShowsTheTapWhereItWasThenThePointer", "0 d u 3 r r r", "1@0 0@0 0@3"},
    {"HeldButtonFollowsThePointer", "0 d r 1 r 2 r u r", "1@0 1@1 1@2 0@2"},
    {"MovesWithoutButtonsShowTheLatestPlace", "0 r 1 2 3 r", "0@0 0@3"},
    {"SwipeAndReturnBetweenReadsIsATap", "0 d 1 0 u r r r", "1@0 0@0 0@0"},
    {"ReleaseOfAHeldButtonElsewhereAfterABurst", "0 d u d 2 u r r r r r r",
     "1@0 0@0 1@0 1@2 0@2 0@2"},
    {"LongSwipingBurstEndsUpWhereThePointerIs", "0 d 1 u 2 d 3 u 4 d 5 u 6 r r r r r r r r",
     "1@0 1@1 0@1 1@2 1@5 0@5 0@6 0@6"},
};

std::string Place(const PointerState& state) {
    return std::to_string(state.buttons) + "@" + std::to_string(state.x);
}

class PointerPlaceTest : public testing::TestWithParam<Case> {};

TEST_P(PointerPlaceTest, ShowsEachChangeWhereItHappened) {
    ClickLatch latch;
    PointerState now;
    std::string reads;
    for (const char* c = GetParam().steps; *c != '\0'; ++c) {
        if (*c == 'd' || *c == 'u') {
            now.buttons = *c == 'd' ? 1 : 0;
            latch.Saw(now);
        } else if (std::isdigit(static_cast<unsigned char>(*c))) {
            now.x = *c - '0';
            latch.Saw(now);
        } else if (*c == 'r') {
            reads += (reads.empty() ? "" : " ") + Place(latch.Read());
            EXPECT_EQ(Place(latch.Shown()), reads.substr(reads.rfind(' ') + 1));
        }
    }
    EXPECT_EQ(reads, GetParam().reads) << GetParam().steps;
}

INSTANTIATE_TEST_SUITE_P(Places, PointerPlaceTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
