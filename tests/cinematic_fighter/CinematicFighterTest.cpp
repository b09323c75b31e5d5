// The cinematic fighter through the engine, from its roster entry: its set-up and check,
// the standing frame's set-up and the shared routines of its clip.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CinematicRig.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/models/HitVO.h"
#include "rt/Array.h"

namespace {

class CinematicFighterTest : public cinematic::CinematicRig {};

TEST_F(CinematicFighterTest, TheSetUpRegistersTheTableAndTheStatisticsAndPassesTheCheck) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(me()->hpMax, 2000);
    EXPECT_EQ(me()->energyMax, 500);
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_GT(model.getHitVO("cbs6")->power, 1e19) << "more than any fighter's HP at any rate";
    for (const char* id : {"bs1", "cbs3", "cbs4", "cbs5", "wallHitbox"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 9999) << id;
    for (const char* id : {"kj1", "zh23", "zh33", "bs3", "sbs2", "cbs6", "hitWall"}) EXPECT_EQ(model.getHitVO(id)->hurtTime, 0) << id;
    EXPECT_TRUE(model.getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model.getHitVO("kbs")->isBisha());
    EXPECT_TRUE(model.getHitVO("tk")->checkDirect) << "no row turns the facing test off";
    EXPECT_TRUE(clip()->get("IS_CINEMATIC").toBool());
    noScriptErrors();
}

// While time stands the opponent is held on its frame without gravity, in state 13, with
// its slots closed, and the owner cannot be hit; the flags stand until the release, and
// the standing opponent is let go to neutral, which opens the owner's ultimate.
TEST_F(CinematicFighterTest, TheTimeStopHoldsTheOpponentAndReleasesItAtItsTwentyNinthFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    action().bishaSUPER.reset();
    ASSERT_NO_FATAL_FAILURE(launch("stopTime", "stopEnemy"));
    frames(2);
    for (const char* f : {"timeHalted", "fd", "shiting"}) EXPECT_TRUE(flag(f)) << f;
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_FALSE(opponent()->getCtrler()->getMcCtrl()->getAction()->attack);
    const int held = opponentClip()->currentFrame();
    me()->isAllowBeHit = true;
    frames(1);
    EXPECT_FALSE(me()->isAllowBeHit) << "made unhittable again on the next stage frame";
    EXPECT_FALSE(hitOnce()) << "the opponent's side cannot hit the owner";
    ASSERT_TRUE(waitFor([this] { return !flag("timeHalted"); }, 120));
    EXPECT_FALSE(flag("fd")) << "fd falls with the release";
    EXPECT_TRUE(flag("shiting")) << "shiting falls a frame later";
    EXPECT_EQ(opponentClip()->currentFrame(), held) << "held on its frame to the release";
    EXPECT_TRUE(opponent()->isApplyG);
    if (clip()->hasLabel("超必杀")) {
        EXPECT_TRUE(action().bishaSUPER) << "the opponent stood: the ultimate opens";
    }
    EXPECT_TRUE(me()->isAllowBeHit) << "the owner stands in neutral";
    ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 20));
    EXPECT_EQ(opponent()->actionState, 0) << "back to neutral";
    noScriptErrors();
}

// Against an opponent movie that keeps its character clip under another name the stop
// still releases: the flags fall and the owner is hittable again.
TEST_F(CinematicFighterTest, TheTimeStopReleasesAnOpponentWithoutACharacterClipNamedMc) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto opponentRoot = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc());
    opponentClip()->name = "body";
    opponentRoot->set("mc", rt::Value());
    ASSERT_FALSE(opponentRoot->get("mc").as<rt::MovieClip>());
    ASSERT_NO_FATAL_FAILURE(launch("stopTime", "stopEnemy"));
    frames(2);
    EXPECT_FALSE(me()->isAllowBeHit);
    ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 120));
    EXPECT_FALSE(flag("timeHalted"));
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_TRUE(opponent()->isApplyG);
    noScriptErrors();
}

// A guarding opponent is first let go to neutral, then held; one knocked flying meanwhile
// keeps no gravity until the release.
TEST_F(CinematicFighterTest, TheTimeStopLetsAGuardGoAndKeepsAHurtOpponentWithoutGravity) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->actionState = 20;
    ASSERT_NO_FATAL_FAILURE(launch("stopTime", "stopEnemy"));
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    EXPECT_EQ(opponent()->actionState, 13);
    opponentClip()->gotoAndStop(rt::Value(std::string("击飞")));
    opponent()->isApplyG = true;
    frames(1);
    EXPECT_FALSE(opponent()->isApplyG) << "no gravity in a hurt label either";
    EXPECT_EQ(opponent()->actionState, 13);
    ASSERT_TRUE(waitFor([this] { return !flag("timeHalted"); }, 120));
    EXPECT_TRUE(opponent()->isApplyG);
    noScriptErrors();
}

// The release by the label the opponent shows: standing or guarding opens the owner's
// ultimate, a label holding "防御" lets it go to neutral, any other plays on in state 13
// (one held in mid-air falls and lands); the owner is hittable again unless it stands in
// the freeze after an action (state 40).
struct ReleaseCase {
    const char* name;
    const char* label;
    bool airborne;
    int ownerState;
    bool ultimate;
    bool neutral;
    bool ownerHittable;
};

class CinematicReleaseTest : public CinematicFighterTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(CinematicReleaseTest, GoesByTheLabelTheOpponentShows) {
    const ReleaseCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter"));
    action().bishaSUPER.reset();
    ASSERT_NO_FATAL_FAILURE(launch("stopTime", "stopEnemy"));
    frames(2);
    if (c.airborne) opponent()->y(me()->y() - 150);
    opponentClip()->gotoAndStop(rt::Value(std::string(c.label)));
    ASSERT_TRUE(waitFor(
        [&] {
            if (c.ownerState) me()->actionState = c.ownerState;
            return !flag("timeHalted");
        },
        120));
    EXPECT_EQ(me()->isAllowBeHit, c.ownerHittable);
    if (clip()->hasLabel("超必杀")) {
        EXPECT_EQ(static_cast<bool>(action().bishaSUPER), c.ultimate);
    }
    EXPECT_TRUE(opponent()->isApplyG);
    frames(1);
    // The dodge fighter's neutral may stand in its dodge stance (state 16).
    EXPECT_EQ(opponent()->actionState == 13, !c.neutral) << opponentClip()->currentLabel();
    if (c.neutral) {
        EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    }
    if (c.airborne) {
        EXPECT_TRUE(opponent()->isInAir) << "held in the air to the release";
        bool landed = false;
        ASSERT_TRUE(waitFor(
            [&] {
                landed = landed || (!opponent()->isInAir && opponentClip()->currentLabel() == "落地");
                return landed;
            },
            120))
            << "it falls and lands through 落地";
    }
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Labels, CinematicReleaseTest,
                         testing::Values(ReleaseCase{"GuardRecovery", "防御恢复", false, 0, false, true, true},
                                         ReleaseCase{"Guard", "防御", false, 0, true, true, true},
                                         ReleaseCase{"MidAirJump", "跳", true, 0, false, false, true},
                                         ReleaseCase{"OwnerAfterItsAction", "站立", false, 40, true, true, false}),
                         [](const testing::TestParamInfo<ReleaseCase>& i) { return std::string(i.param.name); });

// A wall crash shakes, flashes and slows the fight and hits the opponent directly with
// "hitWall" on its frame 2; a super-move screen its owner opens from then on is ended on
// the next stage frame, as long as the crash lasts.
TEST_F(CinematicFighterTest, AWallCrashHitsTheOpponentAndEndsTheOwnersSuperScreens) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    ASSERT_NO_FATAL_FAILURE(launch("wallCrack", "wall"));
    ASSERT_TRUE(waitFor([this] { return shinesShown() > 0; }, 20));
    EXPECT_GT(slowFrames(), 0);
    ASSERT_TRUE(opponent()->hurtHit);
    EXPECT_EQ(opponent()->hurtHit->id, "hitWall");
    me()->getCtrler()->getEffectCtrl()->bisha(true);
    ASSERT_TRUE(superScreenOpen());
    frames(1);
    EXPECT_FALSE(superScreenOpen()) << "the crash gives the fight back";
    ASSERT_TRUE(waitFor([this] { return !inFight("wall"); }, 400));
    me()->getCtrler()->getEffectCtrl()->bisha(true);
    frames(2);
    EXPECT_TRUE(superScreenOpen()) << "a screen after the crash stays";
    me()->getCtrler()->getEffectCtrl()->endBisha();
    noScriptErrors();
}

// A cool-down closes its slot on every stage frame to its end and leaves the fight four
// frames later, and does not open the slot again: the owner's next return to neutral does.
TEST_F(CinematicFighterTest, ACoolDownKeepsItsSlotClosedAndLeavesItToTheNextNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(launch("coolDownSkill2", "Coolskill2"));
    frames(2);
    EXPECT_EQ(attackersNamed("Coolskill2"), 1);
    machine().setSkill2();
    frames(1);
    EXPECT_FALSE(action().skill2) << "closed again within a stage frame";
    me()->getCtrler()->getEffectCtrl()->bisha(true);
    machine().setSkill2();
    frames(1);
    EXPECT_FALSE(action().skill2) << "closed while a super screen holds the fight too";
    me()->getCtrler()->getEffectCtrl()->endBisha();
    ASSERT_TRUE(inFight("Coolskill2"));
    ASSERT_TRUE(waitFor([this] { return !inFight("Coolskill2"); }, 200)) << "it leaves the fight";
    EXPECT_FALSE(action().skill2) << "it ended standing: the slot stays closed";
    machine().idle();
    frames(1);
    EXPECT_TRUE(action().skill2) << "the next neutral opens it";
}

// The third ground blow launches the skill-1 cool-down at its frame 256: the first skill
// stays closed in neutral for its twenty frames.
TEST_F(CinematicFighterTest, TheThirdBlowClosesTheFirstSkillForItsCoolDown) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍3"));
    ASSERT_TRUE(until(257, 120));
    EXPECT_EQ(attackersNamed("Coolskill1"), 1);
    ASSERT_TRUE(standing());
    EXPECT_FALSE(action().skill1) << "still cooling after the return to neutral";
    EXPECT_TRUE(action().skill2);
    noScriptErrors();
}

// The hit spark stands on the opponent, 10 px behind it and 30 up, and stops at its frame 8,
// so the engine never ends it.
TEST_F(CinematicFighterTest, TheHitSparkStopsOnTheOpponentAndStays) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(launch("HitHard", "hit"));
    frames(40);
    EXPECT_TRUE(inFight("hit"));
    auto spark = std::dynamic_pointer_cast<rt::MovieClip>(launched);
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->currentFrame(), 8);
    EXPECT_NEAR(spark->x, opponent()->x() - 10 * me()->direct(), 1);
    EXPECT_NEAR(spark->y, opponent()->y() - 30, 1);
    noScriptErrors();
}

// The counter's displays take themselves out: a number at its frame 29, the cancel at 15.
TEST_F(CinematicFighterTest, TheNumberDisplaysLeaveTheFightOnTheirOwn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(launch("showNumber3b", "display3b"));
    ASSERT_NO_FATAL_FAILURE(launch("showNumberCancel", "cancel"));
    frames(2);
    EXPECT_TRUE(inFight("display3b"));
    EXPECT_TRUE(inFight("cancel"));
    ASSERT_TRUE(waitFor([this] { return !inFight("cancel"); }, 60));
    EXPECT_TRUE(inFight("display3b")) << "the number stays longer";
    ASSERT_TRUE(waitFor([this] { return !inFight("display3b"); }, 60));
    noScriptErrors();
}

// The ground crack plays its crack when it is launched on the floor, its dust ("end") from
// frame 2 when it is launched in the air.
class CinematicCrackTest : public CinematicFighterTest, public testing::WithParamInterface<bool> {};

TEST_P(CinematicCrackTest, ShowsItsCrackOnTheFloorAndItsDustInTheAir) {
    const bool inAir = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    if (inAir) {
        machine().isApplyG(false);
        me()->y(me()->y() - 150);
        frames(1);
    }
    ASSERT_NO_FATAL_FAILURE(launch("Crack", "crack"));
    auto crack = std::dynamic_pointer_cast<rt::MovieClip>(launched);
    ASSERT_TRUE(crack);
    frames(4);
    EXPECT_EQ(crack->currentLabel(), inAir ? "end" : "uah");
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Places, CinematicCrackTest, testing::Bool());

// The voice routine plays a random variant of the family and answers it only for the
// first line of a pair.
TEST_F(CinematicFighterTest, PlayVoiceAnswersTheVariantOfAPairsFirstLineOnly) {
    ASSERT_NO_FATAL_FAILURE(fight());
    std::set<int> firsts;
    for (int i = 0; i < 20; ++i) {
        firsts.insert(clip()->call("playVoice", {std::string("ustk1"), 1, 2}).toInt());
        EXPECT_EQ(clip()->call("playVoice", {std::string("knock"), 1, 5}).toInt(), 0);
    }
    EXPECT_EQ(firsts, (std::set<int>{1, 2}));
    EXPECT_EQ(clip()->call("playVoice", {std::string("megaQuote1"), 2, 1}).toInt(), 2);
    noScriptErrors();
}

// A move that ends early gives back at the standing frame what it took: the fight's
// actions, the fighter's gravity, the held shake; standing, the speed keeper holds 8.
TEST_F(CinematicFighterTest, TheStandingFramesCleanUpGivesBackWhatAMoveTook) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("砍1"));
    frames(2);
    ctrl()->actionEnable = false;
    machine().isApplyG(false);
    me()->getCtrler()->getEffectCtrl()->startShake(0, 3);
    me()->speed = 3;
    machine().idle();
    frames(2);
    EXPECT_TRUE(ctrl()->actionEnable);
    EXPECT_TRUE(me()->isApplyG);
    EXPECT_EQ(me()->speed, 8);
    noScriptErrors();
}

// The clip's direction input answers the own side's held keys, left or right only.
TEST_F(CinematicFighterTest, GetControlAnswersTheOwnSidesLeftAndRightOnly) {
    ASSERT_NO_FATAL_FAILURE(fight());
    hold({"left"});
    frames(2);
    EXPECT_TRUE(clip()->call("getControl", {std::string("left"), 999}).toBool());
    EXPECT_FALSE(clip()->call("getControl", {std::string("right"), 999}).toBool());
    EXPECT_FALSE(clip()->call("getControl", {std::string("up"), 999}).toBool());
    release();
    frames(2);
    EXPECT_FALSE(clip()->call("getControl", {std::string("left"), 999}).toBool());
}

// The beam's direction watch reads both keys held as right: the charge's side-step goes
// to the right.
TEST_F(CinematicFighterTest, BothDirectionsHeldDuringTheChargeChooseRight) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    me()->direct(1);
    opponent()->x(me()->x() + 400);
    me()->qi = 60;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(until(929, 15));
    const double x = me()->x();
    hold({"left", "right"});
    ASSERT_TRUE(waitFor([&] { return label() == "movement"; }, 30));
    release();
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn2loop"; }, 36));
    EXPECT_GT(me()->x(), x) << "stepped to the right";
    noScriptErrors();
}

}  // namespace
