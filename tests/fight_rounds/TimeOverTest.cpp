// A round that runs out of time goes to the fighter with the larger share of its life
// left, as the bars show it: the 1-HP dodge fighter, untouched, against a fighter its
// opening attack has hurt, both players pressing nothing.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "data/TeamVO.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

struct Case {
    const char* p1;
    const char* p2;
    int dodgeSide;
};

class TimeOverTest : public testing::TestWithParam<Case> {};

TEST_P(TimeOverTest, GoesToTheLargerShareOfLifeLeft) {
    const testsupport::RoundTime clock(12);
    rt::seedRandom(3);
    testsupport::WholeFight fight;
    // Versus people: neither side's keys are pressed.
    ASSERT_EQ(testsupport::startShipped(fight, qarn::GameMode::SINGLE_VS_PEOPLE, {GetParam().p1}, {GetParam().p2}, ""), "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    ASSERT_TRUE(fight.untilFightersAct());
    ASSERT_TRUE(fight.until([&] { return ctrl->endCtrl() != nullptr; }, 60 * 20));
    const auto& run = *ctrl->gameRunData;
    ASSERT_TRUE(run.isTimerOver) << "the round ended before its time";
    const auto dodge = GetParam().dodgeSide == 1 ? fight.p1() : fight.p2();
    const auto other = GetParam().dodgeSide == 1 ? fight.p2() : fight.p1();
    ASSERT_EQ(dodge->hp, dodge->hpMax) << "the dodge fighter was hurt";
    ASSERT_LT(other->hp, other->hpMax) << "the opening attack hurt nobody";
    EXPECT_GT(other->hp, dodge->hp) << "more HP left, a smaller share";
    ASSERT_TRUE(run.lastWinnerTeam);
    EXPECT_EQ(run.lastWinnerTeam->id, GetParam().dodgeSide) << "the round went to the fighter with less of its life";
}

INSTANTIATE_TEST_SUITE_P(Sides, TimeOverTest,
                         testing::Values(Case{"dodgeFighter", "plainFighter", 1}, Case{"plainFighter", "dodgeFighter", 2}),
                         [](const auto& info) { return "DodgeOnSide" + std::to_string(info.param.dodgeSide); });

}  // namespace
