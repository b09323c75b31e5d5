// The plain fighter played from player 1's keys against its own mirror in a real fight:
// its basic chain, pressed at each window as a player presses it, lands every blow at the
// distances players fight at and takes what its table gives, once a blow.
#include "support/KeyFight.h"

namespace {

class PlainKeysTest : public testsupport::KeyFight, public testing::WithParamInterface<double> {};

TEST_P(PlainKeysTest, TheAttackChainLandsEachBlowOnceForItsTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("plainFighter"));
    for (const bool right : {true, false}) {
        apart(GetParam(), right);
        // 砍1 (k1 20), 砍2 (k2 30), 砍3 (k3 60): each press on the frames after its window opens.
        const auto use = keys({{0, {"attack"}}, {20, {"attack"}}, {50, {"attack"}}});
        EXPECT_EQ(use.damage, 20 + 30 + 60) << GetParam() << (right ? " facing right: " : " facing left: ") << use.why();
        EXPECT_EQ(use.hits, 3) << use.why();
        EXPECT_TRUE(use.freed) << use.why();
    }
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Gaps, PlainKeysTest, testing::Values(10.0, 40.0, 70.0));

}  // namespace
