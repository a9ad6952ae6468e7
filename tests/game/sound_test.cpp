#include "support/game_harness.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct VolumeCase {
    int sound;
    int volume; // 0: nothing is played
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << "sound " << c.sound;
}

class VolumeTest : public StartedGameTest, public testing::WithParamInterface<VolumeCase> {};

// Every sample, the one no event asks for included, plays once, centred, at
// its own speed and at the volume the option gives.
TEST_P(VolumeTest, PlaysEachSampleAtTheOptionsVolume) {
    gameOptions[OptionSound].value = GetParam().sound;
    for (int i = 0; i < kSampleSlots; ++i) {
        game.PlaySound(i);
    }
    if (GetParam().volume == 0) {
        EXPECT_TRUE(sounds.Played().empty());
        return;
    }
    EXPECT_EQ(sounds.Slots(game), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const PlayedSample& played : sounds.Played()) {
        EXPECT_EQ(played.volume, GetParam().volume);
        EXPECT_EQ(played.pan, 128);
        EXPECT_EQ(played.frequency, 1000);
        EXPECT_EQ(played.loop, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, VolumeTest,
                         testing::Values(VolumeCase{0, 0}, VolumeCase{1, 63}, VolumeCase{2, 127},
                                         VolumeCase{3, 191}, VolumeCase{4, 255}));

// A value the host writes outside the five choices counts as the nearest one.
INSTANTIATE_TEST_SUITE_P(OutOfRange, VolumeTest,
                         testing::Values(VolumeCase{5, 255}, VolumeCase{99, 255},
                                         VolumeCase{INT_MAX, 255}, VolumeCase{-1, 0},
                                         VolumeCase{INT_MIN, 0}));

TEST_F(StartedGameTest, OptionChangeTakesEffectAtTheNextSound) {
    std::vector<int> volumes;
    for (int level : {4, 0, 2, 0, 1}) {
        gameOptions[OptionSound].value = level;
        game.PlaySound(SampleClick);
    }
    for (const PlayedSample& played : sounds.Played()) {
        volumes.push_back(played.volume);
    }
    EXPECT_EQ(volumes, (std::vector<int>{255, 127, 63}));
}

TEST_F(StartedGameTest, EmptySlotsPlayNothing) {
    game.FreeSamples();
    for (int i = 0; i < kSampleSlots; ++i) {
        game.PlaySound(i);
    }
    game.Shutdown();
    game.PlaySound(SampleClick);
    EXPECT_TRUE(sounds.Played().empty());
}

} // namespace
