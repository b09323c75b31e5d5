// The wall-crash fighter played from player 1's keys in a real fight against the standing
// plain fighter: each blow its table gives once takes its power once.
#include "support/KeyFight.h"

namespace {

class WallCrashKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        fullGauges = true;
    }
};

// Every blow's box stood 5 to 15 frames, past the 4-tick hit gap: 砍1's k11, 砍技1's cc,
// 砍技2's b11, 招3's kj2 and 招1's net sh2 (a kit effect's box) each struck two or three times.
// 招1 is pressed forward: the plain skill key waits out its cool-down between uses.
TEST_F(WallCrashKeysTest, EachBlowTakesItsPowerOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("wallCrashFighter"));
    plays({{"砍1 to 砍4 (k11 k12 k13, the crash AF)", tapped({"attack"}, 40), 27 + 36 + 40 + 50, 4, {"k11", "k12", "k13", "AF"}},
           {"砍技2 (b11)", {{0, {"up", "attack"}}}, 8, 1},
           {"招1 (the net's sh2)", {{0, {"forward", "skill"}}}, 15, 1},
           {"招3 (kj2, then Blue_Stomp)", {{0, {"up", "skill"}}}, 35, 1},
           {"跳砍 (kk)", jumped({"attack"}), 26, 1},
           {"跳招 (zh32)", jumped({"skill"}), 75, 1}},
          {40, 70, 100});
    plays({{"砍技1 (cc)", {{0, {"down", "attack"}}}, 12, 1}}, {40, 70});
    noScriptErrors();
}

}  // namespace
