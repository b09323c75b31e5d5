// Two computer opponents fight whole fights on map0: rounds end by KO or time-over, teams
// rotate, the fight ends, and one seed always plays the same fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Random.h"
#include "support/WholeFight.h"

using testsupport::TEST_FIGHTER;
using testsupport::WholeFight;

namespace {

// What a played fight came to.
struct Played {
    // Stays false when the frame limit ran out, and also when the fight failed to load or start,
    // in which case the other fields keep their defaults too.
    bool finished = false;
    int frames = 0;
    int rounds = 0;
    // Counts each round end at which `isTimerOver` was not set, so koRounds and timeOverRounds
    // together make up `rounds`.
    int koRounds = 0;
    int timeOverRounds = 0;
    int p1Wins = 0;
    int p2Wins = 0;
    // Frames of an intro in which a current fighter could lose HP.
    int introFramesLosingHp = 0;
    // Every fighter that came in for a side, in order.
    std::vector<qarn::FighterMain*> side1, side2;
    // One line a frame: both current fighters' positions, HP, gauges and frame labels.
    std::vector<std::string> digest;
};

// Side 1 driven by the computer too, also a fighter that rotates in.
void computerOnSideOne(const qarn::FighterMainPtr& f) {
    // A fighter whose controllers are not set up yet is passed over; the call is repeated before
    // each frame, so it gets its turn later.
    if (!f || !f->getCtrler() || !f->getCtrler()->getMcCtrl()) return;
    // Without this check each frame would hand the fighter a new controller in place of the one
    // already steering it.
    if (std::dynamic_pointer_cast<qarn::FighterAICtrl>(f->getCtrler()->getMcCtrl()->getActionCtrler())) return;
    auto ai = rt::make<qarn::FighterAICtrl>();
    ai->AILevel = qarn::MessionModel::I()->AI_LEVEL;
    ai->fighter = f;
    f->setActionCtrl(ai);
}

// Numbers go out with the stream's default six significant digits, so 123.45678 is written as
// 123.457 and a smaller difference between two fights does not show. An absent fighter writes
// nothing.
std::string line(const WholeFight& fight) {
    std::ostringstream out;
    for (const auto& f : {fight.p1(), fight.p2()}) {
        if (!f) continue;
        out << f->x() << ',' << f->y() << ',' << f->hp << ',' << f->qi << ',' << f->fzqi << ',' << fight.label(f)
            << ';';
    }
    return out.str();
}

// Plays a whole fight of the mode with both sides on the computer, at most `limit` frames.
Played play(int mode, int teamSize, uint64_t seed, int limit) {
    Played result;
    // Seeded before the fight is built, so that random draws made while loading and starting
    // follow the seed as well.
    rt::seedRandom(seed);
    WholeFight fight;
    const std::vector<std::string> team(teamSize, TEST_FIGHTER);
    if (!fight.load(mode, team, team)) {
        // ASSERT_* can only be used in a function returning void, so the failure is recorded here
        // and the empty result returned by hand.
        ADD_FAILURE() << "the fight does not load: " << (fight.fails.empty() ? "" : fight.fails.front());
        return result;
    }
    if (const auto error = fight.start(); !error.empty()) {
        ADD_FAILURE() << "the fight does not start: " << error;
        return result;
    }
    auto* ctrl = WholeFight::ctrl();
    auto& run = *ctrl->gameRunData;
    bool roundRunning = true;
    for (; result.frames < limit && !ctrl->fightFinished; ++result.frames) {
        computerOnSideOne(fight.p1());
        // Only a change from the last entry is added: A, A, B, B gives two entries. The raw
        // pointers keep no fighter alive, and the tests only count them.
        for (auto [f, seen] : {std::pair{fight.p1().get(), &result.side1}, std::pair{fight.p2().get(), &result.side2}})
            if (f && (seen->empty() || seen->back() != f)) seen->push_back(f);
        // The end controller stays for many frames, so a round is counted on the first of them
        // only: absent, present, present, absent adds one.
        const bool ending = ctrl->endCtrl() != nullptr;
        if (ending && roundRunning) {
            ++result.rounds;
            ++(run.isTimerOver ? result.timeOverRounds : result.koRounds);
        }
        roundRunning = !ending;
        // Adds one per fighter, so a single frame can add two; the tests only ask for zero.
        for (const auto& f : {fight.p1(), fight.p2()})
            if (ctrl->startCtrl() && f && f->isAllowLoseHP) ++result.introFramesLosingHp;
        // Taken before the frame is played: entry 0 is the state right after the start, and the
        // digest has as many entries as `frames`.
        result.digest.push_back(line(fight));
        fight.frames(1);
    }
    result.finished = ctrl->fightFinished;
    result.p1Wins = run.p1Wins;
    result.p2Wins = run.p2Wins;
    return result;
}

// The config is shared by the whole program, so the round time is saved before it is changed and
// put back afterwards, also when a test stops at a failed ASSERT.
class ComputerFight : public testing::Test {
protected:
    void SetUp() override {
        auto& config = *qarn::GameData::I()->config;
        fightTime = config.fightTime;
        // Short rounds keep a time-over within reach of the test.
        config.fightTime = 20;
    }
    void TearDown() override { qarn::GameData::I()->config->fightTime = fightTime; }
    int fightTime = 0;
};

}  // namespace

TEST_F(ComputerFight, ASingleFightIsPlayedToItsEndThroughRounds) {
    const auto played = play(qarn::GameMode::SINGLE_VS_CPU, 1, 7, 20000);
    ASSERT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    EXPECT_GE(played.rounds, 2) << "a single fight takes two won rounds";
    EXPECT_GE(played.koRounds, 1) << "twenty seconds are enough for a KO";
    EXPECT_EQ(played.rounds, played.koRounds + played.timeOverRounds);
    EXPECT_TRUE(played.p1Wins == 2 || played.p2Wins == 2) << played.p1Wins << ":" << played.p2Wins;
    EXPECT_EQ(played.side1.size(), 1u);
    EXPECT_EQ(played.side2.size(), 1u);
    EXPECT_EQ(played.introFramesLosingHp, 0) << "HP could be lost before a round's FIGHT!";
}

TEST_F(ComputerFight, RoundsTooShortForAKoEndByTimeOver) {
    // Replaces the 20 from SetUp; TearDown still restores the value saved before that.
    qarn::GameData::I()->config->fightTime = 3;
    const auto played = play(qarn::GameMode::SINGLE_VS_CPU, 1, 5, 20000);
    ASSERT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    EXPECT_GE(played.timeOverRounds, 1);
    EXPECT_EQ(played.rounds, played.koRounds + played.timeOverRounds);
}

TEST_F(ComputerFight, ATeamFightRotatesFightersUntilASideHasNoneLeft) {
    const auto played = play(qarn::GameMode::TEAM_VS_CPU, 2, 11, 30000);
    ASSERT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    EXPECT_GE(played.rounds, 2);
    const size_t in1 = played.side1.size(), in2 = played.side2.size();
    // Which side loses depends on the fight, so either may be the one with two entries. A third
    // entry would mean that a fighter came in again.
    EXPECT_TRUE(in1 == 2 || in2 == 2) << "the losing side brought in its second fighter";
    EXPECT_LE(in1, 2u);
    EXPECT_LE(in2, 2u);
    EXPECT_EQ(played.introFramesLosingHp, 0) << "HP could be lost while a fighter came in";
}

TEST_F(ComputerFight, TheSameSeedPlaysTheSameFightFrameByFrame) {
    const auto first = play(qarn::GameMode::SINGLE_VS_CPU, 1, 2024, 20000);
    const auto second = play(qarn::GameMode::SINGLE_VS_CPU, 1, 2024, 20000);
    ASSERT_TRUE(first.finished);
    // The shorter length bounds the loop; a fight that merely runs on longer is caught by the
    // comparison of `frames` below.
    for (size_t i = 0; i < std::min(first.digest.size(), second.digest.size()); ++i)
        ASSERT_EQ(first.digest[i], second.digest[i]) << "the fights part at frame " << i;
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.p1Wins, second.p1Wins);
    EXPECT_EQ(first.p2Wins, second.p2Wins);
}
