// Fighters whose supers and forms need the gauge, each against the dodge fighter (some also
// against another fighter of the roster), both on the computer, in a whole fight on map0
// from the shipped catalogue, played headless to its end: the fighter's gauge is filled
// every 600 frames so that they come into play. Only the failures a movie lists as its own
// (support/RosterExpect.h) may be logged.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/RosterExpect.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

struct GaugeBout {
    std::string fighter;
    unsigned seed;
    std::string opponent = "dodgeFighter";
};

class GaugeFight : public testing::TestWithParam<GaugeBout> {};

TEST_P(GaugeFight, AWholeFightWithAFullGaugeNowAndThenRunsToItsEnd) {
    const testsupport::RoundTime clock(20);
    rt::seedRandom(GetParam().seed);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_EQ(testsupport::startShipped(fight, GetParam().fighter, GetParam().opponent, "pincerSlamAssist"), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        int tick = 0;
        const int frames = fight.playOut(40000, [&] {
            if (auto me = fight.p1(); me && tick++ % 600 == 0) me->qi = 300;
        });
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
    }
    const testsupport::RosterExpect expect({GetParam().fighter, GetParam().opponent});
    for (const auto& line : expect.unexpected(trace.scriptFailures())) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Fighters, GaugeFight,
                         testing::Values(GaugeBout{"batFighter", 5}, GaugeBout{"wallCrashFighter", 5},
                                         GaugeBout{"knockoutFighter", 5}, GaugeBout{"staffFighter", 7},
                                         GaugeBout{"compactStopFighter", 7}, GaugeBout{"shieldFighter", 5},
                                         GaugeBout{"energyBarFighter", 5}, GaugeBout{"cloneSummonFighter", 5},
                                         GaugeBout{"intangibleFighter", 7}, GaugeBout{"moverFighter", 7},
                                         GaugeBout{"threeFormFighter", 7}, GaugeBout{"coolDownFighter", 7},
                                         GaugeBout{"trioFighter", 5}, GaugeBout{"frameRateFighter", 5},
                                         GaugeBout{"englishLabelFighter", 5},
                                         GaugeBout{"cinematicFighter", 5},
                                         GaugeBout{"englishLabelFighter", 5, "frameRateFighter"},
                                         GaugeBout{"moverFighter", 7, "englishLabelFighter"},
                                         GaugeBout{"cinematicFighter", 5, "englishLabelFighter"}),
                         [](const testing::TestParamInfo<GaugeBout>& i) {
                             return i.param.opponent == "dodgeFighter" ? i.param.fighter : i.param.fighter + "_vs_" + i.param.opponent;
                         });

}  // namespace
