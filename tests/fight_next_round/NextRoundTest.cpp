// Shipped fighters in whole fights, computer against computer, through their knock-outs:
// in every round both fighters aim at each other and act, none spends the round in one
// hurt, fall or guard state, and no script error comes back frame after frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterActionState.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

using S = qarn::FighterActionState;

// A fight and what it has shown before its mend.
struct Bout {
    std::string p1;
    std::string p2;
    uint64_t seed;
    int roundTime;
    const char* shown;
};

// One round while the fighters may act, side by side.
struct Round {
    int frames = 0;
    std::set<int> states[2];
    bool acted[2] = {false, false};
    // Frames in which the side's target was not the other side's fighter.
    int offTarget[2] = {0, 0};
};

struct Played {
    bool finished = false;
    int frames = 0;
    std::vector<Round> rounds;
    // Each logged script failure and how often it came.
    std::map<std::string, int> failures;
};

bool acting(int state, const std::string& label) {
    return (state >= S::ATTACK_ING && state <= S::DASH_ING) || state == S::DEFENCE_ING || label == "走";
}

Played play(const Bout& bout) {
    Played out;
    const testsupport::RoundTime clock(bout.roundTime);
    rt::seedRandom(bout.seed);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        const auto error = testsupport::startShipped(fight, bout.p1, bout.p2, "");
        if (!error.empty()) {
            ADD_FAILURE() << error;
            return out;
        }
        auto* ctrl = testsupport::WholeFight::ctrl();
        bool wasFighting = false;
        out.frames = fight.playOut(30000, [&] {
            const bool fighting = ctrl->actionEnable && !ctrl->startCtrl() && !ctrl->endCtrl();
            if (fighting && !wasFighting) out.rounds.emplace_back();
            wasFighting = fighting;
            if (!fighting) return;
            Round& round = out.rounds.back();
            ++round.frames;
            const qarn::FighterMainPtr sides[] = {fight.p1(), fight.p2()};
            for (int i = 0; i < 2; ++i) {
                const auto& f = sides[i];
                round.states[i].insert(f->actionState);
                round.acted[i] = round.acted[i] || acting(f->actionState, fight.label(f));
                if (f->getCurrentTarget() != sides[1 - i]) ++round.offTarget[i];
            }
        });
        out.finished = ctrl->fightFinished;
    }
    for (const auto& line : trace.scriptFailures()) ++out.failures[line];
    return out;
}

void PrintTo(const Bout& b, std::ostream* os) { *os << b.p1 << " vs " << b.p2 << ", seed " << b.seed; }

class NextRound : public testing::TestWithParam<Bout> {};

TEST_P(NextRound, EveryRoundIsFoughtByBothFighters) {
    const Played played = play(GetParam());
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (size_t r = 0; r < played.rounds.size(); ++r) {
        const Round& round = played.rounds[r];
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("round " + std::to_string(r + 1) + ", side " + std::to_string(i + 1));
            EXPECT_EQ(round.offTarget[i], 0) << "frames aiming at something other than the opponent";
            // A round cut short by a quick knock-out leaves little to tell.
            if (round.frames < 300) continue;
            EXPECT_TRUE(round.acted[i]) << "no walk, attack or guard in " << round.frames << " frames";
            const int only = *round.states[i].begin();
            EXPECT_FALSE(round.states[i].size() == 1 && (only == S::DEFENCE_ING || S::isHurting(only)))
                << "the whole round in state " << only;
        }
    }
    for (const auto& [line, times] : played.failures) EXPECT_LT(times, 30) << times << " x " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, NextRound,
    testing::Values(
        // The knocked-out side's giant staff, left standing on purpose, took the winner's aim
        // for the rest of the fight: the winner stood still through the next rounds.
        Bout{"staffFighter", "staffFighter", 1, 20, "aim"},
        // After a knock-out the winner aimed at the loser's attack clips, and the clips of
        // the frame-rate fighter and the cinematic fighter's time stop failed on every frame
        // until the next round.
        Bout{"cinematicFighter", "frameRateFighter", 3, 60, "errors"},
        Bout{"moverFighter", "cinematicFighter", 3, 60, "errors"},
        // Knocked out in mid-flight, the fighter bounced off into the sky when the next round
        // set it up, and stayed there for the round.
        Bout{"energyBarFighter", "intangibleFighter", 1, 60, "bounce"}),
    [](const testing::TestParamInfo<Bout>& i) { return i.param.p1 + "_vs_" + i.param.p2 + "_" + i.param.shown; });

}  // namespace
