#include "support/case_rows.h"
#include "support/game_harness.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A row reads: with the "sound" option at this value, every sample plays at
// this volume, or not at all for 0.
struct VolumeCase {
    const char* name = "";
    int sound = 0;
    int volume = 0;

    VolumeCase PlaysAt(int v) const { return WithField(*this, &VolumeCase::volume, v); }
};

VolumeCase SoundOption(const char* name, int value) {
    VolumeCase c;
    c.name = name;
    c.sound = value;
    return c;
}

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
                         testing::Values(SoundOption("Off", 0).PlaysAt(0),
                                         SoundOption("Quarter", 1).PlaysAt(63),
                                         SoundOption("Half", 2).PlaysAt(127),
                                         SoundOption("ThreeQuarters", 3).PlaysAt(191),
                                         SoundOption("Full", 4).PlaysAt(255)),
                         CaseName<VolumeCase>);

// A value the host writes outside the five choices counts as the nearest one.
INSTANTIATE_TEST_SUITE_P(OutOfRange, VolumeTest,
                         testing::Values(SoundOption("JustAbove", 5).PlaysAt(255),
                                         SoundOption("FarAbove", 99).PlaysAt(255),
                                         SoundOption("IntMax", INT_MAX).PlaysAt(255),
                                         SoundOption("JustBelow", -1).PlaysAt(0),
                                         SoundOption("IntMin", INT_MIN).PlaysAt(0)),
                         CaseName<VolumeCase>);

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
