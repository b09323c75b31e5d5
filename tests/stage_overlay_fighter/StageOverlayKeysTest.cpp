// The stage-overlay fighter played from player 1's keys in a real fight against the
// standing plain fighter: each move pressed as a player presses it, its follow-ups in their
// windows, lands at the distances players fight at, in both facings, and takes what its
// table gives, once a blow (the air attack and the flurries strike as often as their frames
// give); the ultimate deals its finish's blow; the throw near the stage's side ends in the
// wall. Struck by the plain fighter's jab, or guarding it, the fighter shows the engine's
// labels as long as it holds them.
#include "map/MapMain.h"
#include "state/GameState.h"
#include "support/KeyFight.h"

namespace {

class StageOverlayKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        ASSERT_NO_FATAL_FAILURE(enter("stageOverlayFighter"));
        fullGauges = true;
    }
};

TEST_F(StageOverlayKeysTest, TheMovesLandOnceABlowAtFightingDistance) {
    plays({{"招1's blast (zh1 15)", {{0, {"skill"}}}, 15, 1},
           {"必杀's beam (bs1 45)", {{0, {"superSkill"}}}, 45, 1},
           {"上必杀's grab and flurry (nk 10, ten nk2 8, nk3 28)", {{0, {"up", "superSkill"}}}, 118, 12},
           {"the flurry's up-super follow-up (three sh21 10, sh22 110)", {{0, {"up", "superSkill"}}, {327, {"up", "superSkill"}}}, 258, 16},
           {"the flurry's super follow-up (sh1 0, sh12 65, sh2 280)", {{0, {"up", "superSkill"}}, {327, {"superSkill"}}}, 463, 14},
           {"超必杀 (t1 to t4 0, its finish's Super 800)", {{0, {"down", "superSkill"}}}, 800, 1}},
          {40, 70, 100});
    plays({{"the strike chain (k11 12, k12 15, k13 18, k14 22, k15 25, k16 28, k17 3), a strike each", tapped({"attack"}, 60), 123, 7},
           {"the skill chain (cc 18, cc1 22, cc2 25, cc3 31, zh32 85)",
            {{0, {"down", "attack"}}, {28, {"down", "attack"}}, {58, {"down", "attack"}}, {108, {"down", "attack"}}, {160, {"down", "attack"}}},
            181, 5},
           {"招3's launcher (tz 75, zh3 10, kj22 45)", {{0, {"up", "skill"}}}, 130, 3},
           {"跳砍, striking once late in its shake (kk 8)", {{0, {"jump"}}, {8, {"attack"}}}, 8, 1},
           {"跳招 (jj2 5)", {{0, {"jump"}}, {8, {"skill"}}}, 5, 1},
           {"空中必杀 (kj2 8, kj1 45)", {{0, {"jump"}}, {8, {"superSkill"}}}, 53, 2}},
          {40, 70});
    plays({{"摔1's grab and throw (ky 10, nm2 35)", {{0, {"forward", "attack"}}}, 45, 2},
           {"摔2's burst and the long combo (bs3 25, ymk 15, mc2 to mc5 74, gh to gh5 120, one kk3 8, the slam's gh6 28, "
            "the last blow's zh120 40, which ends the 45-second stagger the combo holds it in)",
            {{0, {"forward", "skill"}}}, 310, 14}},
          {0});
    noScriptErrors();
}

// The moves no neutral input starts are offered by the windows of others: the gauge moves
// and the short sequence by the dash's end, the long sequence by the short one's
// end, the second portrait super by the fifth blast's.
TEST_F(StageOverlayKeysTest, TheMovesOfTheirWindowsArePlayedFromTheKeys) {
    const auto at = [this](int from, std::set<std::string> keys) {
        return Press{0, std::move(keys), 2, false, [this, from] { return frame() >= from; }};
    };
    const Press dash{0, {"dash"}};
    const struct {
        const char* label;
        std::vector<Press> presses;
    } cases[] = {
        {"蓄力", {dash, at(85, {"down", "skill"})}},
        {"聚气", {dash, at(85, {"skill"})}},
        {"闪击", {dash, at(85, {"superSkill"})}},
        {"长连", {dash, at(85, {"superSkill"}), at(2461, {"down", "superSkill"})}},
        {"必杀2", {{0, {"skill"}}, at(1024, {"skill"}), at(1043, {"skill"}), at(1062, {"skill"}), at(1081, {"skill"}),
                  at(1100, {"superSkill"})}},
    };
    // The fight's first dash key takes a walk step instead of the dash (seen in play): one
    // dash first.
    apart(70);
    keys({dash});
    for (const auto& c : cases) {
        apart(70);
        const auto use = keys(c.presses, 4800);  // the long sequence's 1997 frames
        EXPECT_TRUE(use.showed(c.label)) << c.label << ": " << use.why();
        EXPECT_TRUE(use.freed) << c.label << ": " << use.why();
    }
    noScriptErrors();
}

// The throw, taken at arm's length from the keys near the stage's side: its finisher sends
// the opponent into the side within its 80 frames, and the wall clip is launched onto it.
TEST_F(StageOverlayKeysTest, TheThrowsFinisherCrashesTheOpponentIntoTheWall) {
    apart(0);
    const double shift = ctrl()->gameState->getMap()->right - 300 - opponent()->x();
    me()->x(me()->x() + shift);
    opponent()->x(opponent()->x() + shift);
    const auto use = keys({{0, {"right", "attack"}}});
    EXPECT_EQ(use.damage, 45) << use.why();
    EXPECT_EQ(attackersNamed("wall"), 1);
    noScriptErrors();
}

// Its guard and hurt labels span the frames the engine plays them for; struck by the plain
// fighter's blows it shows only the stagger, knock-down and guard labels while the engine
// holds them.
TEST_F(StageOverlayKeysTest, ItsGuardAndHurtLabelsLastAsLongAsTheEnginePlaysThem) {
    spansTheEnginesLabels();
    showsTheEnginesPoses();
    noScriptErrors();
}

}  // namespace
