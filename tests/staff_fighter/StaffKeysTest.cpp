// The staff fighter played from player 1's keys in a real fight against the standing plain
// fighter: each move, pressed as a player presses it at the distances players fight at,
// lands every blow once for its table's power (a box standing past the hit gap struck
// again, a box at the staff's tip alone stood beyond the opponent or fell short of one the
// blow before had pushed back), and its guard label lasts as long as the engine plays it.
#include "support/KeyFight.h"

namespace {

class StaffKeysTest : public testsupport::KeyFight {};

TEST_F(StaffKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("staffFighter"));
    fullGauges = true;
    plays({{"砍1", {{0, {"attack"}}}, 50, 1, {"k1"}},
           {"砍1, 砍2, 砍4", {{0, {"attack"}}, atFrame(175, {"attack"}), atFrame(193, {"attack"})}, 50 + 60 + 10 + 100, 4,
            {"k1", "k2", "k4", "k41"}},
           {"砍技2's four clones and its own cut", {{0, {"up", "attack"}}}, 20 + 20 + 30 + 20 + 10, 5},
           {"招2: the staff coming down and its sweep", {{0, {"down", "skill"}}}, 60 + 15, 2, {"zh2", "zh21"}},
           {"招3", {{0, {"up", "skill"}}}, 10, 1, {"zh3"}},
           {"必杀's clone strike", {{0, {"superSkill"}}}, 30 + 50, 2, {"bs1", "bs2"}},
           {"上必杀's giant staff", {{0, {"up", "superSkill"}}}, 250, 1, {"sbs2"}},
           {"跳招: the two cuts of the dive and its landing", jumped({"skill"}), 20 + 20 + 130, 3, {"tz3", "tz2", "tz"}},
           {"空中必杀's landing", jumped({"superSkill"}), 330, 1, {"bs"}}},
          {40, 70, 100});
    noScriptErrors();
}

TEST_F(StaffKeysTest, TheThrowsStrikeOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("staffFighter"));
    for (const bool right : {true, false}) {
        apart(0, right);
        const auto use = keys({{0, {right ? "right" : "left", "skill"}}});
        EXPECT_EQ(use.ids, std::vector<std::string>{"sh22"}) << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
}

TEST_F(StaffKeysTest, TheGuardLastsAsLongAsTheEnginePlaysIt) {
    ASSERT_NO_FATAL_FAILURE(enter("staffFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

}  // namespace
