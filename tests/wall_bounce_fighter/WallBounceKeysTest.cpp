// The wall-bounce fighter played from player 1's keys in a real fight against the standing
// plain fighter: each move pressed as a player presses it lands at the distances players
// fight at, in both facings, and takes what its table gives, once a blow (the great super's
// rush repeats its three light blows); the two supers whose knock-away ends in a wall bounce
// crash the opponent into the wall; the counter stance answers a real blow. Struck by the
// plain fighter's jab, or guarding it, the fighter shows the engine's labels as long as it
// holds them.
#include <set>
#include <string>
#include <vector>

#include "support/KeyFight.h"

namespace {

class WallBounceKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        ASSERT_NO_FATAL_FAILURE(enter("wallBounceFighter"));
        // Full gauges from the standing frame on, where the skill lock lets the up skill open.
        fullGauges = true;
        fill();
        machine().idle();
        frames(1);
    }
};

TEST_F(WallBounceKeysTest, TheMovesLandOnceABlowAtFightingDistance) {
    plays({{"the chain 砍1, 砍2, 砍3 and its follow-up (k1 20, k2 30, k3 60, k4 50)",
            {{0, {"attack"}}, {30, {"attack"}}, {54, {"attack"}}}, 160, 4},
           {"砍技1's grab and follow-up (kj1 0, kj12 85)", {{0, {"down", "attack"}}}, 85, 1},
           {"砍技2's grab and follow-up with more than 20 gauge (kj2 0, kj22 160)", {{0, {"up", "attack"}}}, 160, 1},
           {"招1's rising kick and two of its shots (zh32 60, zh1 100, zh12 100; zh13 passes over the fallen opponent)",
            {{0, {"skill"}}}, 260, 3},
           {"上必杀 (sbs 350)", {{0, {"up", "superSkill"}}}, 350, 1},
           {"超必杀's rush, three bursts of cbs1 5, cbs3 30 and cbs4 5, then cbs 200 and cbs2 30",
            {{0, {"down", "superSkill"}}}, 350, 11},
           {"跳砍 (tk 50)", {{0, {"jump"}}, {8, {"attack"}}}, 50, 1},
           {"跳招 and its follow-up (tz 50, tz2 50)", {{0, {"jump"}}, {8, {"skill"}}}, 100, 2},
           {"空中必杀 and the heavenly kick (kbs 30, kbs2 5, kbs3 20, kbs4 30, kbs6 50)", {{0, {"jump"}}, {8, {"superSkill"}}}, 135, 5},
           {"招2's stun strike and follow-up (zh5 70, zh52 60)", {{0, {"down", "skill"}}}, 130, 2},
           {"必杀, its dash and quake (bs1 20, bs12 30, bs13 100, bs3 30, bs 100, bs14 250)", {{0, {"superSkill"}}}, 530, 6},
           {"砍1, 砍2, 招200's knock-back, then 招2's stun strike and follow-up (k1 20, k2 30, zh2 120, zh5 70, zh52 60)",
            {{0, {"attack"}}, onWindow("砍1", 178), onWindow("砍2", 191, {"down", "skill"}), onWindow("招200", 500, {"down", "skill"})},
            300, 5}},
          {40, 70, 100});
    noScriptErrors();
}

// The three-part super's last blow and the great super's knock-away carry the opponent to
// the stage's side within their wall bounce's 11 frames: the wall clip crashes on it.
TEST_F(WallBounceKeysTest, TheKnockAwaysOfTheSupersEndInTheWall) {
    for (const std::set<std::string>& super : {std::set<std::string>{"superSkill"}, std::set<std::string>{"down", "superSkill"}})
        for (const bool right : {true, false}) {
            apart(40, right);
            const int walls = attackersNamed("wall");
            const auto use = keys({{0, super}});
            EXPECT_EQ(attackersNamed("wall"), walls + 1) << *super.rbegin() << (right ? " facing right: " : " facing left: ") << use.why();
        }
    noScriptErrors();
}

// The counter stance, taken from the keys, meets the plain fighter's real blows: the counter
// answers each and the blow takes nothing.
TEST_F(WallBounceKeysTest, TheCounterStanceAnswersARealJab) {
    for (const auto& use : countersRealBlows({"up", "skill"}, "招31", 12)) EXPECT_GT(use.damage, 0) << use.why();
    noScriptErrors();
}

// Its guard and hurt labels span the frames the engine plays them for; struck by the plain
// fighter's blows it shows only the stagger, knock-down and guard labels while the engine
// holds them.
TEST_F(WallBounceKeysTest, ItsGuardAndHurtLabelsLastAsLongAsTheEnginePlaysThem) {
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
