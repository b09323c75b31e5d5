// The opponent-mover played from player 1's keys in a real fight against the standing
// plain fighter: each blow takes its power as often as its move gives it, at the
// distances players fight at.
#include <algorithm>

#include "support/KeyFight.h"

namespace {

class MoverKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
};

// The black hole's catch "cbs1" stood 69 frames and struck 18 times before its final blow
// (280 HP for the 110 its two blows give).
TEST_F(MoverKeysTest, TheBlackHoleCatchesOnceAndStrikesOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("moverFighter"));
    plays({{"超必杀 (cbs1 cbs2)", {{0, {"down", "superSkill"}}}, 10 + 100, 2, {"cbs1", "cbs2"}}}, {40, 70, 100});
    noScriptErrors();
}

// Each of the three meteors strikes with its rock once on its way down and bursts where it
// lands; the rock's box stood its whole fall and struck up to ten times a use.
TEST_F(MoverKeysTest, EachMeteorStrikesOnceWithEachOfItsBlows) {
    ASSERT_NO_FATAL_FAILURE(enter("moverFighter"));
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"up", "skill"}}});
            const auto hitsOf = [&](const char* id) { return std::ranges::count(use.ids, id); };
            const std::string where = "招3 at " + std::to_string(gap) + (right ? " facing right: " : " facing left: ") + use.why();
            EXPECT_GE(hitsOf("z32"), 1) << where;
            for (const char* id : {"z32", "z33", "z34"}) EXPECT_LE(hitsOf(id), 3) << id << ", " << where;
            EXPECT_TRUE(use.freed) << where;
        }
    noScriptErrors();
}

}  // namespace
