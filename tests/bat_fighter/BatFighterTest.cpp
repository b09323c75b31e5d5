// The bat fighter's first form through the engine, from its roster entry: the roster
// frame's table and statistics, the form test on the first frame of each move, the shared
// hit freezes and shine rate its frames shorten and restore, the own-side steering, the
// ground chain's follow-up window, the first special's stamina price, and the ultimate slot kept closed once the companion form ends.
#include "core/GameConfig.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/models/FighterHitModel.h"
#include "support/MovieRig.h"

namespace {

// The fight is started from the roster entry, and each test starts a move, runs to a given frame
// and reads what its script has changed. Freezes and the shine rate are shared by the whole game,
// not held by the fighter, so a move that shortens one must put it back on a later frame. Many
// tests therefore look at two frames, one inside the changed span and one after it. Between two
// moves of one test, settle() or idle() brings the fighter back to neutral.
class BatFighterTest : public testsupport::MovieRig {
protected:
    void SetUp() override {
        MovieRig::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // fight would start on a broken rig.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(fight("batFighter"));
    }
    void TearDown() override {
        // Checked before the base class takes the fight down.
        noScriptErrors();
        MovieRig::TearDown();
    }
    static int freezeOf(int type) { return qarn::EffectModel::I()->getHitEffect(type)->freeze; }
    double clipField(const char* name) const { return clip()->get(name).toNumber(); }
    // The opponent right in front of the fighter, facing it.
    void settle() {
        // Waits for the ground as well as the label, so the next move starts as a ground move,
        // then gives neutral two stage frames.
        machine().idle();
        ASSERT_TRUE(waitFor([&] { return label() == "站立" && !me()->isInAir; }));
        frames(2);
    }
    void closeIn() {
        me()->x(300);
        opponent()->x(360);
        me()->direct(1);
        opponent()->direct(-1);
    }
};

TEST_F(BatFighterTest, TheRosterFrameRegistersTheWholeTableAndFourStatisticsInTheNormalForm) {
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 12);
    EXPECT_EQ(ctrler.jumpPower(), 15);
    EXPECT_EQ(ctrler.heavy(), 2);
    EXPECT_EQ(ctrler.defenseType(), 0);
    EXPECT_EQ(me()->hpMax, 1000) << "HP left to the engine";
    const auto& model = *ctrler.hitModel;
    // An empty pattern matches every id, which makes this the size of the whole table.
    EXPECT_EQ(model.getHitVOLike("").size(), 78u);
    int companion = 0;
    // The lookup takes a pattern, so ids are counted only when they begin with it.
    for (const auto& hit : model.getHitVOLike("qy")) companion += hit->id.starts_with("qy");
    EXPECT_EQ(companion, 17);
    EXPECT_EQ(model.getHitVO("bs3")->hitx, 100) << "thrown against the stage side";
    EXPECT_EQ(field("qh"), 1);
    EXPECT_EQ(label(), "站立");
}

TEST_F(BatFighterTest, NeutralPutsTheSixTouchedFreezesBackAndLeavesTypeEightAlone) {
    for (int type : {3, 5, 6, 7, 8, 9, 11}) qarn::EffectModel::I()->getHitEffect(type)->freeze = 50;
    // The fighter leaves neutral first, so that idle() enters it anew and its first frame runs
    // again.
    play("走");
    frames(2);
    machine().idle();
    frames(1);
    for (int type : {3, 5, 6, 7, 9, 11}) EXPECT_EQ(freezeOf(type), 400) << "type " << type;
    EXPECT_EQ(freezeOf(8), 50);
    // Neutral does not restore this one, and the shared model would carry the 50 into later tests.
    qarn::EffectModel::I()->getHitEffect(8)->freeze = 400;
}

// Each move's first frame passes on to its companion-form label while qh is 2.
struct FormCase {
    const char* label;
    const char* companionLabel;
};

TEST_F(BatFighterTest, InTheCompanionFormEachMoveHandsOverOnItsFirstFrame) {
    const FormCase cases[] = {{"跳砍", "超跳砍"}, {"跳砍招", "超跳砍招"}, {"跳招", "超跳招"},
                              {"砍1", "超砍1"},   {"砍技1", "超砍技1"},   {"砍技2", "超砍技2"}};
    for (const auto& c : cases) {
        for (int form : {1, 2}) {
            field("qh", form);
            machine().idle();
            frames(2);
            play(c.label);
            // Read straight after play() with no stage frame between, so the hand-over has to
            // happen in the script of the move's first frame.
            EXPECT_EQ(label(), form == 2 ? c.companionLabel : c.label) << c.label << " in form " << form;
        }
    }
    field("qh", 1);
}

TEST_F(BatFighterTest, TheFirstSkillGivesTenQiBeforeTheHandOverAndTwentyInTheNormalForm) {
    me()->qi = 0;
    field("qh", 2);
    startAction("砍技1");
    // The normal form gets the same ten at the start and ten more by frame 334, a frame that the
    // companion form never reaches because it has left for its own label.
    EXPECT_EQ(me()->qi, 10) << "given before the hand-over";
    settle();
    field("qh", 1);
    me()->qi = 0;
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(until(334));
    EXPECT_EQ(me()->qi, 20);
}

TEST_F(BatFighterTest, TheAirAttackShortensItsFreezeAndShinesOnlyInsideItsHitWindow) {
    // y grows downwards, so this lifts the fighter 200 pixels to give the air attack room to play.
    me()->y(me()->y() - 200);
    ASSERT_TRUE(startAction("跳砍"));
    ASSERT_TRUE(until(81));
    EXPECT_EQ(freezeOf(3), 100);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 0);
    ASSERT_TRUE(until(84));
    EXPECT_EQ(freezeOf(3), 400);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 15);
}

TEST_F(BatFighterTest, ADiveThatHitsNothingStillLandsWithItsShockWaveAndFreezePair) {
    me()->y(me()->y() - 260);
    frames(1);
    machine().getAction()->attackAIR = "跳招";  // in the air the attack input plays the air slot
    ASSERT_TRUE(startAction("跳招"));
    ASSERT_TRUE(until(167));
    // The dive repeats until the floor is reached, so the time to frame 174 depends on the height
    // and gets a wide limit.
    ASSERT_TRUE(until(174, 200)) << "the landing label opened by the dive loop";
    EXPECT_EQ(attackersNamed("tzzdatm"), 1);
    EXPECT_EQ(freezeOf(5), 100);
    ASSERT_TRUE(until(178));
    EXPECT_EQ(freezeOf(5), 400);
    EXPECT_FALSE(me()->isInAir);
}

TEST_F(BatFighterTest, ADashTurnsTheShinesOffUntilAReactionFrameTurnsThemOn) {
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }));
    // The rate stays at 0 in neutral too, so the shines remain off until some other frame sets the
    // rate again.
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 0) << "the dash never turns them on again";
    play("防御");
    frames(1);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 15);
}

TEST_F(BatFighterTest, OnlyTheOwnSidesFiveDirectionKeysAreRead) {
    hold({"left", "jump"});
    frames(1);
    // The three reads tell the causes apart: left is held and read, jump is held but not read,
    // right could be read but is not held.
    EXPECT_TRUE(clip()->call("getControl", {std::string("left"), 0}).toBool());
    EXPECT_FALSE(clip()->call("getControl", {std::string("jump"), 0}).toBool()) << "not one of the five";
    EXPECT_FALSE(clip()->call("getControl", {std::string("right"), 0}).toBool());
    release();
}

TEST_F(BatFighterTest, SteeringWithBothDirectionsHeldEndsFacingAndMovingLeft) {
    hold({"left", "right"});
    frames(1);
    me()->direct(1);
    // A speed other than zero is needed to see the turn: 5 to the right becomes -5, the same pace
    // to the left.
    me()->setVecX(5);
    clip()->call("setMove");
    EXPECT_EQ(me()->direct(), -1);
    EXPECT_EQ(me()->getVecX(), -5);
    release();
}

TEST_F(BatFighterTest, TheChainGoesOnOnlyWhenAttackComesInsideItsFollowUpWindow) {
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(251));
    press({"attack"});
    // Either label ends the wait, so a chain that breaks fails on the label below and not by
    // running out of time.
    ASSERT_TRUE(waitFor([&] { return label() == "砍2" || label() == "站立"; }));
    EXPECT_EQ(label(), "砍2");
    settle();
    ASSERT_TRUE(startAction("砍1"));
    // Five frames later than the first press, which came at 251, and already outside the window.
    ASSERT_TRUE(until(256));
    press({"attack"});
    ASSERT_TRUE(waitFor([&] { return label() == "砍2" || label() == "站立"; }));
    EXPECT_EQ(label(), "站立") << "too late: back to neutral at the stage's last frame";
}

TEST_F(BatFighterTest, TheFirstSpecialCostsTenStaminaAndWithoutItThirtyHpAndAFall) {
    me()->qi = 0;
    me()->energy = 100;
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(483));
    EXPECT_EQ(me()->energy, 90);
    EXPECT_EQ(me()->qi, 5);
    settle();
    // Exactly the price is not enough: with 10 left the move fails and takes 30 HP, so the stamina
    // has to be above 10.
    me()->energy = 10;
    const double hp = me()->hp;
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return me()->actionState == qarn::FighterActionState::HURT_FLYING; }, 30));
    EXPECT_EQ(me()->hp, hp - 30);
}

TEST_F(BatFighterTest, OnceTheCompanionFormHasEndedTheUltimateSlotStaysClosedThroughNeutral) {
    frames(1);
    EXPECT_TRUE(machine().getAction()->bishaSUPER.has_value()) << "open in neutral";
    // Set by hand in place of playing through both ultimates. The slot closes on the next stage
    // frame, not at once, hence the single step before each check.
    clip()->set("companionGone", 1);
    frames(1);
    EXPECT_FALSE(machine().getAction()->bishaSUPER.has_value());
    machine().idle();
    frames(1);
    EXPECT_FALSE(machine().getAction()->bishaSUPER.has_value()) << "neutral reopened it; the handler closed it again";
}

}  // namespace
