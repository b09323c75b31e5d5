// The mover fighter against itself, computer against computer: its opening strike reaches
// from where its attack range sees the opponent, so every round is decided by the damage
// dealt (a knock-out, or less HP left at the time-out) rather than drawn at full HP and
// replayed round after round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

struct RoundEnd {
    double hp[2];
    double hpMax[2];
};

class MirrorRounds : public testing::TestWithParam<uint64_t> {};

TEST_P(MirrorRounds, EveryRoundOfTheMoverMirrorIsDecidedByDamage) {
    const testsupport::RoundTime clock(60);
    rt::seedRandom(GetParam());
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, "moverFighter", "moverFighter", ""), "");
    auto* ctrl = testsupport::WholeFight::ctrl();
    std::vector<RoundEnd> ends;
    bool wasFighting = false;
    const int played = fight.playOut(30000, [&] {
        const bool fighting = ctrl->actionEnable && !ctrl->startCtrl() && !ctrl->endCtrl();
        if (wasFighting && !fighting)
            ends.push_back({{fight.p1()->hp, fight.p2()->hp}, {fight.p1()->hpMax, fight.p2()->hpMax}});
        wasFighting = fighting;
    });
    ASSERT_TRUE(ctrl->fightFinished) << "still fighting after " << played << " frames";
    ASSERT_FALSE(ends.empty());
    // Two won rounds end the fight; a drawn round would be replayed.
    EXPECT_LE(ends.size(), 3u);
    for (size_t r = 0; r < ends.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        const auto& e = ends[r];
        EXPECT_TRUE(e.hp[0] != e.hp[1] && (e.hp[0] < e.hpMax[0] || e.hp[1] < e.hpMax[1])) << "ended with HP " << e.hp[0] << "/" << e.hpMax[0] << " and " << e.hp[1]
                                                  << "/" << e.hpMax[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MirrorRounds, testing::Values(1, 2));

}  // namespace
