// The english-label fighter played from player 1's keys in a real fight against the
// standing plain fighter: each move, pressed as a player presses it at the distances
// players fight at, lands every blow once for its table's power (a box standing past the
// hit gap would strike again: the 100-gauge 必杀 took a full bar), and its hurt and guard
// labels last as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class EnglishLabelKeysTest : public testsupport::KeyFight {};

TEST_F(EnglishLabelKeysTest, EachMoveLandsEveryBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("englishLabelFighter"));
    fullGauges = true;
    plays({{"砍1", {{0, {"attack"}}}, 27, 1, {"k11"}},
           {"砍技1", {{0, {"down", "attack"}}}, 28, 1, {"k16"}},
           {"招3", {{0, {"up", "skill"}}}, 15, 1, {"zh3"}},
           {"招2, the cherry-blossom walls", {{0, {"down", "skill"}}}, 20 + 15 + 12 + 90, 4},
           {"必杀", {{0, {"superSkill"}}}, 13 + 200 + 15 + 20 + 30 + 78 + 130, 7},
           {"超必杀, the maidens landing on every frame of its hits-up, and the finisher", {{0, {"down", "superSkill"}}}, 59 * 8 + 340, 60}},
          {40, 70, 100}, 400);
    noScriptErrors();
}

TEST_F(EnglishLabelKeysTest, TheHurtAndGuardLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter("englishLabelFighter"));
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

}  // namespace
