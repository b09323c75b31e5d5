// The trio fighter's three records played from player 1's keys in a real fight against the
// standing plain fighter: the third fighter's orb blows land once for their table's power
// (a burst's box standing past the hit gap struck again), and the second and third
// records' guard and stagger labels last as long as the engine plays them.
#include "support/KeyFight.h"

namespace {

class TrioKeysTest : public testsupport::KeyFight {};

TEST_F(TrioKeysTest, TheThirdFightersOrbBlowsLandOnceForTheirTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("trioFighterLixi"));
    fullGauges = true;
    // 砍1's orb, its spark and its burst each strike at most once (which of them reach
    // depends on how far the first throws the opponent back).
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"attack"}}});
            for (const char* id : {"bom", "o", "roi"})
                EXPECT_LE(std::ranges::count(use.ids, std::string(id)), 1) << id << " at " << gap << facing(right) << ": " << use.why();
            EXPECT_GT(use.damage, 0) << gap << facing(right) << ": " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
        }
    plays({{"招3, the wall", {{0, {"up", "skill"}}}, 52, 1, {"walllx"}}}, {40, 70, 100}, 200);
    noScriptErrors();
}

class TrioPosesTest : public testsupport::KeyFight, public testing::WithParamInterface<const char*> {};

TEST_P(TrioPosesTest, TheGuardAndStaggerLabelsLastAsLongAsTheEnginePlaysThem) {
    ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    // The round's intro played out (the third fighter's stands on for a while).
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600)) << label();
    spansTheEnginesLabels();
    showsTheEnginesPoses();
}

INSTANTIATE_TEST_SUITE_P(Records, TrioPosesTest, testing::Values("trioFighterRoqi", "trioFighterLixi"));

}  // namespace
