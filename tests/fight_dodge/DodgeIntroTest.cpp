// The dodge fighter's round intros in whole arcade fights of shipped fighters, player 1
// pressing nothing: nothing of the fight moves before "FIGHT!" in any round (no hit
// counted, no HP, gauge or score change, nobody thrown from the start points), and the
// opening attack its intro readies comes once the round has begun.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/ShippedCatalogue.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

struct Side {
    double hp, qi, x;
};

Side sideOf(const qarn::FighterMainPtr& f) { return {f->hp, f->qi, f->x()}; }

int hitsOf(const qarn::FighterMainPtr& f) {
    auto record = qarn::GameLogic::getHitsObj(f->id);
    return record ? record->hits : 0;
}

struct Case {
    const char* p1;
    const char* p2;
};

class DodgeIntroTest : public testing::TestWithParam<Case> {};

TEST_P(DodgeIntroTest, NothingMovesBeforeFightInAnyRound) {
    const testsupport::RoundTime clock(20);
    rt::seedRandom(5);
    testsupport::WholeFight fight;
    testsupport::readShippedCatalogue();
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_ACRADE, {GetParam().p1}, {GetParam().p2}, "pincerSlamAssist"));
    ASSERT_EQ(fight.start(), "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    const auto& run = *ctrl->gameRunData;
    int rounds = 0, openings = 0;
    // Side 1 plays on the computer once each round has begun, so that rounds end.
    for (int frame = 0; frame < 30000 && !ctrl->fightFinished && rounds < 3; ++frame) {
        if (!ctrl->startCtrl()) {
            if (ctrl->actionEnable) {
                fight.computerPlaysSide1();
                for (const auto& f : {fight.p1(), fight.p2()})
                    if (f && fight.label(f) == "开局杀") ++openings;
            }
            fight.frames(1);
            continue;
        }
        ++rounds;
        SCOPED_TRACE("round " + std::to_string(run.round));
        const auto p1 = fight.p1(), p2 = fight.p2();
        ASSERT_TRUE(p1 && p2);
        const Side a1 = sideOf(p1), a2 = sideOf(p2);
        const int score = qarn::GameData::I()->score;
        for (; frame < 30000 && ctrl->startCtrl(); ++frame) {
            fight.frames(1);
            ASSERT_FALSE(ctrl->endCtrl()) << "the round ended during its intro";
            for (const auto& f : {p1, p2}) EXPECT_EQ(hitsOf(f), 0) << "a hit counted before FIGHT!";
            if (testing::Test::HasFailure()) return;
        }
        const Side b1 = sideOf(p1), b2 = sideOf(p2);
        EXPECT_EQ(b1.hp, a1.hp);
        EXPECT_EQ(b2.hp, a2.hp);
        EXPECT_EQ(b1.qi, a1.qi) << "side 1's gauge moved before FIGHT!";
        EXPECT_EQ(b2.qi, a2.qi) << "side 2's gauge moved before FIGHT!";
        EXPECT_EQ(qarn::GameData::I()->score, score);
        EXPECT_LT(std::abs(b1.x - a1.x), 60) << "side 1 thrown from its start point";
        EXPECT_LT(std::abs(b2.x - a2.x), 60) << "side 2 thrown from its start point";
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GE(rounds, 2);
    EXPECT_GT(openings, 0) << "the opening attack never came once the rounds began";
}

INSTANTIATE_TEST_SUITE_P(Sides, DodgeIntroTest,
                         testing::Values(Case{"plainFighter", "dodgeFighter"}, Case{"dodgeFighter", "plainFighter"}),
                         [](const auto& info) { return std::string(info.param.p1[0] == 'd' ? "DodgeOnSide1" : "DodgeOnSide2"); });

}  // namespace
