// The shield-puppet fighter played from player 1's keys against the standing plain fighter
// in a real fight: its spear chain pressed at its windows, its skills, specials, air moves,
// throws and supers land at 40, 70 and 100 px between the bodies (the close ones where they
// reach), both facings, once for each id they show, and free the fighter; the petrify super
// runs last, since the petrify it leaves changes what later blows do.
#include <string>
#include <vector>

#include "support/KeyFight.h"

namespace {

class ShieldPuppetKeysTest : public testsupport::KeyFight {};

TEST_F(ShieldPuppetKeysTest, TheMovesLandOnceAnIdAtFightingDistance) {
    ASSERT_NO_FATAL_FAILURE(enter("shieldPuppetFighter"));
    fullGauges = true;
    plays({{"砍1 (k1 20, k11 20)", {{0, {"attack"}}}, 40, 2},
           {"the chain 砍1 to 砍6 (k1, k11, k2, k21 20, k3, k4 30, k41 5, the wave's k5, k51, k52 5, k6, k61 20)",
            tapped({"attack"}, 70), 200, 12},
           {"the chain stopped at 砍4, whose last sweep knocks down (k1, k11, k2, k21 20, k3, k4 30, k41 5, k42 70)",
            {{0, {"attack"}}, onWindow("砍1", 202, {"attack"}), onWindow("砍2", 235, {"attack"}), onWindow("砍3", 274, {"attack"})},
            215, 8},
           {"砍技1's dashing cut (k7 60)", {{0, {"down", "attack"}}}, 60, 1},
           {"the rush of 砍技2 as it passes (kj1 15, kj11 15)", {{0, {"up", "attack"}}}, 30, 2},
           {"招1's volley and palm (zh1 20 five times, zh12 20)", {{0, {"skill"}}}, 120, 6},
           {"招3's rush (zh3 20, zh31 10, zh311 10, zh32 40)", {{0, {"up", "skill"}}}, 80, 4},
           {"跳砍 (tk 10)", {{0, {"jump"}}, {10, {"attack"}}}, 10, 1},
           {"跳砍 into 跳招 in its window (tk 10, tz 70)", {{0, {"jump"}}, {10, {"attack"}}, {22, {"skill"}, 4}}, 80, 2},
           {"超必杀 (cbs1 10, cbs2 20, cbs3 30, cbs31 30, cbs4 750, ss 2)", {{0, {"down", "superSkill"}}}, 842, 6},
           {"上必杀's six steps (sbs 20 five times, sbss 30)", {{0, {"up", "superSkill"}}}, 130, 6}},
          {40, 70, 100});
    plays({{"跳招's dive (tz 70)", {{0, {"jump"}}, {10, {"skill"}}}, 70, 1},
           {"空中必杀 (tbs 45, tbs1 60)", {{0, {"jump"}}, {10, {"superSkill"}}}, 105, 2}},
          {40, 70});
    // The ridge stands 206 ticks, walls the opponent in and strikes again at its end: the
    // fighter waits it out before the next use.
    plays({{"招2's ridge (zh2 20, zh21 20, zh212 20, and zh22 40 as it crumbles)", {{0, {"down", "skill"}}}, 60, 3}}, {40, 70}, 420);
    plays({{"摔1 (sh1 5, sh12 40, sh21 20, sh22 20)", {{0, {"forward", "attack"}}}, 85, 4},
           {"摔2 into 招3 (sh2 10, zh3 20, zh31 10, zh311 10, zh32 40)", {{0, {"forward", "skill"}}}, 90, 5}},
          {0});
    // The petrify timer keeps the super closed for 299 ticks after each use.
    plays({{"必杀 (bs111 0, bs 150, bs3 30)", {{0, {"superSkill"}}}, 180, 2},
           {"the chain to 砍5 into 必杀 (k1, k11, k2, k21 20, k3, k4 30, k41 5, k5, k51, k52 5, bs111 0, bs 150, bs3 30)",
            {{0, {"attack"}}, onWindow("砍1", 202, {"attack"}), onWindow("砍2", 235, {"attack"}), onWindow("砍3", 274, {"attack"}),
             onWindow("砍4", 317, {"attack"}), onWindow("砍5", 382, {"superSkill"})},
            340, 12}},
          {40, 70}, 620);
    noScriptErrors();
}

// A guard, a stagger and a fall hold only their own frames while the engine holds them.
TEST_F(ShieldPuppetKeysTest, TheHurtPosesHoldWhileTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(enter("shieldPuppetFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
