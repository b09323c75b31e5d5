// The trio fighter's three records played from player 1's keys in a real fight against the
// standing plain fighter: the third fighter's orb blows land once for their table's power
// (a burst's box standing past the hit gap struck again), as do the first and second
// fighters' single blows, and each record's guard and stagger labels last as long as the
// engine plays them.
#include "support/KeyFight.h"

namespace {

class TrioKeysTest : public testsupport::KeyFight {};

TEST_F(TrioKeysTest, TheThirdFightersOrbBlowsLandOnceForTheirTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("trioFighterLixi"));
    fullGauges = true;
    // 砍1's orb, its spark and its burst each strike once, from as far as players fight.
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"attack"}}});
            for (const char* id : {"bom", "o", "roi"})
                EXPECT_EQ(std::ranges::count(use.ids, std::string(id)), 1) << id << " at " << gap << facing(right) << ": " << use.why();
            EXPECT_GT(use.damage, 0) << gap << facing(right) << ": " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
        }
    plays({{"招3, the wall", {{0, {"up", "skill"}}}, 52, 1, {"walllx"}}}, {40, 70, 100}, 200);
    noScriptErrors();
}

// The first and second fighters' single blows, each struck once for its table's power (their
// boxes stood past the hit gap and struck twice; the carry's grab struck again as it carried).
TEST_F(TrioKeysTest, TheFirstFightersBlowsLandOnceForTheirTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("trioFighter"));
    fullGauges = true;
    // A fist's and a kick's reach, close by.
    plays({{"砍1", {{0, {"attack"}}}, 77, 1, {"thuong1"}}}, {40}, 100);
    plays({{"招2, the shaking kick", {{0, {"down", "skill"}}}, 100, 1, {"mc2"}},
           {"上必杀, the carry", {{0, {"up", "superSkill"}}}, 16, 1, {"mc"}}},
          {40, 70}, 100);
    noScriptErrors();
}

TEST_F(TrioKeysTest, TheSecondFightersBlowsLandOnceForTheirTablePower) {
    ASSERT_NO_FATAL_FAILURE(enter("trioFighterRoqi"));
    plays({{"砍1", {{0, {"attack"}}}, 61, 1, {"ah"}},
           {"招2, the backward strike", {{0, {"down", "skill"}}}, 5, 1, {"i1"}}},
          {40, 70}, 100);
    plays({{"招3, the slow drift strike", {{0, {"up", "skill"}}}, 43, 1, {"iii"}}}, {40}, 100);
    // The super's barrage, then its last blow, which sends the opponent into the wall crash
    // (while hitsUp still holds the opponent hittable, it may strike twice).
    fullGauges = true;
    for (const double gap : {40.0, 70.0, 100.0})
        for (const bool right : {true, false}) {
            apart(gap, right);
            const auto use = keys({{0, {"superSkill"}}});
            EXPECT_GT(std::ranges::count(use.ids, std::string("si")), 1) << gap << facing(right) << ": " << use.why();
            EXPECT_GE(std::ranges::count(use.ids, std::string("si2")), 1) << gap << facing(right) << ": " << use.why();
            EXPECT_TRUE(use.freed) << use.why();
            frames(200);
        }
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

INSTANTIATE_TEST_SUITE_P(Records, TrioPosesTest, testing::Values("trioFighter", "trioFighterRoqi", "trioFighterLixi"));

}  // namespace
