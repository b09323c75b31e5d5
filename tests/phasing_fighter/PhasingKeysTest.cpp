// The phasing fighter played from player 1's keys against the standing plain fighter in a
// real fight between two players, both facings: its supers and air moves take one hit of
// each id they show (the space sequence strikes in the void), "SAI04" lands so that the
// follow-up it tests opens, a jab shows the stagger and guard poses as long as the engine
// holds them, and the debug keys stay out of the fight.
#include "rt/KeyboardEvent.h"
#include "support/KeyFight.h"

namespace {

class PhasingKeysTest : public testsupport::KeyFight {
protected:
    void SetUp() override {
        KeyFight::SetUp();
        if (!HasFatalFailure()) ASSERT_NO_FATAL_FAILURE(enter("phasingFighter"));
    }
};

TEST_F(PhasingKeysTest, EachMoveTakesOneHitOfEachOfItsIds) {
    fullGauges = true;
    // "sw" is the ban clip several moves send out: swatm 10 and tk1atm 40 (sw1atm takes none).
    plays({{"跳砍 (tk0)", {{0, {"jump"}}, {8, {"attack"}}}, 20, 1},
           {"空中必杀 (kbs1)", {{0, {"jump"}}, {8, {"superSkill"}}}, 30, 1},
           {"必杀 (bs1, bs, bs2)", {{0, {"superSkill"}}}, 20 + 20 + 60, 3},
           {"上必杀: the void (SAI, SAI02) and sw", {{0, {"up", "superSkill"}}}, 20 + 80 + 10 + 40, 4},
           {"砍技1: the dash cut (k10, k1P) into the wall (k120)", {{0, {"down", "attack"}}}, 80 + 100 + 20, 3}},
          {40});
    noScriptErrors();
}

// The shuriken of 砍3 struck twice as it flew (k31 60 for 20): a missile strikes once. The
// ultimate's grab sends four ban puffs out, each striking once.
TEST_F(PhasingKeysTest, EachMissileAndPuffStrikesOnce) {
    fullGauges = true;
    const auto after = [this](const char* move, int from) { return [this, move, from] { return label() == move && frame() >= from; }; };
    plays({{"砍1 to 砍3 and its shuriken (k1 k2 k3 k31)",
            {{0, {"attack"}}, {0, {"attack"}, 2, false, after("砍1", 131)}, {0, {"attack"}, 2, false, after("砍2", 157)}},
            30 + 30 + 20 + 20, 4, {"k1", "k2", "k3", "k31"}}},
          {40, 70, 100});
    plays({{"超必杀: four puffs (tk1 40) and the summon (cbs1 30, cbs2 280)", {{0, {"down", "superSkill"}}}, 4 * 40 + 30 + 280, 6,
            {"tk1", "tk1", "tk1", "cbs1", "cbs2", "tk1"}}},
          {70, 100});
    noScriptErrors();
}

// "招2" strikes with "SAI04" before frame 348, which then opens the super "SKY" on down and
// the super key.
TEST_F(PhasingKeysTest, TheWoodSpecialsStunOpensItsSuper) {
    fullGauges = true;
    apart(40);
    const auto use = keys({{0, {"down", "skill"}}, {18, {"down", "superSkill"}, 6}});
    EXPECT_TRUE(use.showed("SKY")) << use.why();
    EXPECT_GE(use.damage, 38) << "SAI04 " << use.why();
    noScriptErrors();
}

// A jab staggers the fighter on "被打" until it stands again, and guarded it shows "防御" and
// "防御恢复": no knock-down, lose, walk or get-up frame runs on under them.
TEST_F(PhasingKeysTest, AJabShowsTheStaggerAndGuardPosesAsLongAsTheEngineHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(showsTheEnginesPoses());
    noScriptErrors();
}

// In a fight between two players (versus, or LAN, whose sides each play on a device of their
// own) the gauge key X adds nothing.
TEST_F(PhasingKeysTest, TheDebugKeysDoNothingInAFightBetweenTwoPlayers) {
    me()->qi = 50;
    runtime.stage()->dispatchEvent(std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, 88));
    frames(1);
    EXPECT_EQ(me()->qi, 50);
}

}  // namespace
