// The storm duellist through the engine, from its roster entry (start frame 1, so root
// frame 2): the sword form's table, statistics and marker; the transformation through the
// engine's transformation screen into the storm form, with the table the engine keeps
// after it; the transformation refused without the gauge, and never given by the computer;
// a start frame of 2 starting in the storm form; the storm form kept into the next round;
// the sword form's chain, dash follow-ups, checked lunge, flickers, dive, pursuit, counter
// stance and counter, bullet, supers, wake-up jump and win pose.
#include <gtest/gtest.h>

#include <string>

#include "data/GameMode.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterVoice.h"
#include "fighter/ctrler/FighterVoiceCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "support/MovieRig.h"

namespace {

using qarn::FighterActionState;

class TransformFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("transformFighter", "", {}, "plainFighter"));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    bool neutral() const { return me()->actionState == FighterActionState::NORNAL && !machine().getCurAction() && label() == "站立"; }
    // The opponent set `gap` px ahead of the fighter, facing it.
    void opponentAhead(double gap) {
        opponent()->x(me()->x() + gap * me()->direct());
        frames(1);
    }
    // The transformation by its input, played until the storm form stands in neutral.
    void transform() {
        ASSERT_NO_FATAL_FAILURE(askTransformation());
        ASSERT_TRUE(waitFor([&] { return form() == 3; }, 1800)) << "still on form " << form() << " at " << frame();
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 1200)) << label();
    }
};

TEST_F(TransformFighterTest, TheFightStartsInTheSwordFormWithItsTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clipClass(), "transformFighter::SwordFormClip");
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 16);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 0);
    EXPECT_EQ(model().getHitVOLike("").size(), 29u);
    EXPECT_EQ(model().getHitVO("cbs2")->power, 390);
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model().getHitVO("sbs2")->checkDirect);
    EXPECT_EQ(model().getHitVO("kj2"), nullptr) << "only the storm form registers it";
    EXPECT_TRUE(clip()->get("IS_VEXAR").toBool());
    EXPECT_TRUE(neutral());
    noScriptErrors();
}

// A roster entry with start frame 2 starts the fighter in the storm form, its table alone,
// in neutral.
TEST_F(TransformFighterTest, AStartFrameOf2StartsInTheStormForm) {
    ASSERT_NO_FATAL_FAILURE(MovieRig::fight("stormStart", "", {{"stormStart", "assets/fighter/transformFighter.movie", 2}}, "plainFighter"));
    frames(2);
    EXPECT_EQ(form(), 3);
    EXPECT_EQ(clipClass(), "transformFighter::StormFormClip");
    EXPECT_EQ(model().getHitVOLike("").size(), 21u);
    EXPECT_EQ(model().getHitVO("k4"), nullptr);
    EXPECT_EQ(me()->getCtrler()->speed(), 9);
    EXPECT_TRUE(neutral()) << label();
    noScriptErrors();
}

// The transformation spends the whole gauge and runs unhittable; from frame 1638 the
// transformation screen holds the fight (no face: the storm form's is not registered yet),
// 1660 flashes yellow; the last frame moves the root on, the storm form enters through its
// intro in the transforming state and that intro lifts the screen into neutral.
TEST_F(TransformFighterTest, TheTransformationRunsThroughTheEnginesScreenIntoTheStormForm) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(askTransformation());
    EXPECT_EQ(me()->actionState, FighterActionState::WAN_KAI_ING);
    EXPECT_EQ(me()->qi, 0);
    EXPECT_FALSE(me()->isAllowBeHit);
    ASSERT_TRUE(until(1639, 180));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_FALSE(faceShown());
    const int opponentFrame = opponentClip()->currentFrame();
    const int flashesBefore = shinesShown();
    ASSERT_TRUE(until(1661, 180));
    EXPECT_GT(shinesShown(), flashesBefore);
    EXPECT_EQ(opponentClip()->currentFrame(), opponentFrame) << "the opponent stands still behind the screen";
    ASSERT_TRUE(waitFor([&] { return form() == 3; }, 1200)) << frame();
    frames(1);
    EXPECT_EQ(clipClass(), "transformFighter::StormFormClip");
    EXPECT_EQ(label(), "开场");
    EXPECT_EQ(me()->actionState, FighterActionState::WAN_KAI_ING);
    EXPECT_TRUE(superScreenOpen());
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 1200)) << label();
    EXPECT_FALSE(superScreenOpen()) << "the storm form's intro ended the screen";
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 9);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 4);
    EXPECT_EQ(c.defenseType(), 1);
    noScriptErrors();
}

// The storm form's table is registered over the sword form's: a shared id takes the storm
// form's values, one of the sword form alone keeps its own.
TEST_F(TransformFighterTest, TheStormFormsTableOverlaysTheSwordForms) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(transform());
    EXPECT_EQ(model().getHitVOLike("").size(), 37u);
    EXPECT_EQ(model().getHitVO("tk")->power, 60);
    EXPECT_EQ(model().getHitVO("tk")->hitType, 2);
    EXPECT_EQ(model().getHitVO("k4")->power, 40);
    EXPECT_EQ(model().getHitVO("sbs1")->power, 50);
    EXPECT_EQ(model().getHitVO("zh21")->power, 60);
    EXPECT_TRUE(model().getHitVO("kj2")->isCatch());
    noKitProblems();
    noScriptErrors();
}

// Below the full gauge the transformation input starts nothing and spends nothing.
TEST_F(TransformFighterTest, TheTransformationNeedsTheFullGauge) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 299;
    press({"wankai"}, 3);
    EXPECT_FALSE(machine().getCurAction());
    EXPECT_EQ(me()->qi, 299);
    EXPECT_EQ(form(), 2);
    noScriptErrors();
}

// The storm form's supers show its own faces; its ultimate shows one too.
TEST_F(TransformFighterTest, TheStormFormsSupersShowItsFaces) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(transform());
    for (const char* super : {"必杀", "上必杀", "超必杀"}) {
        me()->qi = 300;
        ASSERT_TRUE(startAction(super)) << super;
        ASSERT_TRUE(waitFor([&] { return superScreenOpen(); }, 60)) << super;
        EXPECT_TRUE(faceShown()) << super;
        ASSERT_TRUE(waitFor([&] { return neutral(); }, 1200)) << super << " " << label();
    }
    noScriptErrors();
}

// A hurt in either form plays a voice; the storm form knows only one.
TEST_F(TransformFighterTest, BothFormsHaveTheirVoices) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto plays = [this](int bank) {
        auto voices = me()->getCtrler()->getVoiceCtrl();
        EXPECT_TRUE(waitFor([&] { return !voices->isPlaying(); }, 900));
        voices->playVoice(bank);
        return voices->isPlaying();
    };
    for (int bank : {qarn::FighterVoice::HURT, qarn::FighterVoice::HURT_FLY, qarn::FighterVoice::DIE}) EXPECT_TRUE(plays(bank)) << bank;
    ASSERT_NO_FATAL_FAILURE(transform());
    for (int bank : {qarn::FighterVoice::HURT, qarn::FighterVoice::HURT_FLY, qarn::FighterVoice::DIE}) EXPECT_TRUE(plays(bank)) << bank;
}

// Attack five times in rhythm: the chain runs "砍1" to "砍5"; "砍2" offers nothing from 163.
TEST_F(TransformFighterTest, TheChainRunsFiveBlows) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(400);
    ASSERT_TRUE(startAction("砍1"));
    for (const char* next : {"砍2", "砍3", "砍4", "砍5"}) {
        ASSERT_TRUE(waitFor([&] { return action().attack == next; }, 180)) << "waiting for " << next << " on " << label();
        // Tapped until taken: a press inside a hit-stop is not read.
        int tap = 0;
        const bool taken = waitFor([&] {
            if (tap++ % 2) release(); else hold({"attack"});
            return machine().getCurAction() == next;
        }, 60);
        release();
        qarn::GameInputer::clearInput();
        ASSERT_TRUE(taken) << next << " on " << label();
    }
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 360));
    // "砍2" alone: its follow-ups close with its recovery on 163.
    ASSERT_TRUE(startAction("砍2"));
    ASSERT_TRUE(until(157, 60));
    EXPECT_EQ(action().attack.value_or(""), "砍3");
    ASSERT_TRUE(until(163, 60));
    EXPECT_FALSE(action().attack);
    EXPECT_FALSE(action().skill2);
    noScriptErrors();
}

// The dash's attack follow-up stands from 36 to 43 and is gone from 44.
TEST_F(TransformFighterTest, TheDashOffersTheLungeUntilItsStop) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(600);
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(until(37, 60));
    EXPECT_EQ(action().attack.value_or(""), "砍3攻击");
    EXPECT_FALSE(me()->isAllowBeHit) << "the dash passes unhittable";
    ASSERT_TRUE(until(44, 60));
    EXPECT_FALSE(action().attack);
    EXPECT_TRUE(me()->isAllowBeHit);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 120));
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(until(38, 60));
    press({"attack"}, 1);
    EXPECT_EQ(label(), "砍3攻击");
    noScriptErrors();
}

// The recovery of "砍3" (182 to 195) keeps the dash open: a dash there starts "瞬步".
TEST_F(TransformFighterTest, TheThirdBlowsRecoveryTakesADash) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(700);
    ASSERT_TRUE(startAction("砍3"));
    ASSERT_TRUE(until(184, 60));
    EXPECT_FALSE(action().attack);
    ASSERT_TRUE(action().dash);
    press({"dash"}, 2);
    EXPECT_TRUE(waitFor([&] { return label() == "瞬步"; }, 6)) << label();
    noScriptErrors();
}

// The flickers jump 140 px ahead and back four times and end 140 px ahead.
TEST_F(TransformFighterTest, TheFlickersEnd140Ahead) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(600);
    const double x = me()->x();
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(until(325, 90));
    EXPECT_NEAR((me()->x() - x) * me()->direct(), 140, 1);
    ASSERT_TRUE(until(335, 60));
    EXPECT_NEAR(me()->x(), x, 1);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 300));
    EXPECT_NEAR((me()->x() - x) * me()->direct(), 140, 1);
    noScriptErrors();
}

// The dive from a jump keeps diving until it lands, and the landing plays "跳招3".
TEST_F(TransformFighterTest, TheDiveLandsIntoItsLandingPart) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(700);
    press({"jump"}, 1);
    ASSERT_TRUE(waitFor([&] { return me()->isInAir; }, 30));
    frames(10);
    action().skillAIR = "跳招";
    press({"skill"}, 1);
    qarn::GameInputer::clearInput();
    ASSERT_EQ(label(), "跳招");
    bool dived = false;
    ASSERT_TRUE(waitFor([&] {
        dived = dived || (frame() == 112 && me()->isInAir);
        return label() == "跳招3";
    }, 400)) << label();
    EXPECT_TRUE(dived) << "the dive runs in the air from \"跳招2\"";
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 60));
    noScriptErrors();
}

// The checked lunge turns into its follow-up when its area touches the opponent; far off
// it ends on 270 without it.
TEST_F(TransformFighterTest, TheLungeFollowsUpOnlyOnContact) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(90);
    ASSERT_TRUE(startAction("砍技1"));
    EXPECT_TRUE(waitFor([&] { return label() == "砍技12"; }, 45)) << label();
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 360));
    opponentAhead(700);
    ASSERT_TRUE(startAction("砍技1"));
    bool followed = false;
    ASSERT_TRUE(waitFor([&] {
        followed = followed || label() == "砍技12";
        return neutral();
    }, 180));
    EXPECT_FALSE(followed);
    noScriptErrors();
}

// The counter stance takes a hit from 569 to 592 without damage and answers it with the
// counter, which sends its clip onto the opponent hurt by its stone cut; a second hit in
// the counter once the answered blow's four ticks are past, and a hit on the stance from
// 593, hurt.
TEST_F(TransformFighterTest, TheCounterStanceAnswersAHitUntilFrame592) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(120);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(575, 90));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_EQ(me()->hp, hp);
    EXPECT_EQ(label(), "反制");
    ASSERT_TRUE(until(621, 90));
    EXPECT_EQ(attackersNamed("fanzhi"), 1) << "the stone cut holds the opponent hurt";
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 360));

    // The counter took the stance: a second hit during it hurts.
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(575, 90));
    ASSERT_TRUE(hitOnce("k1", 40));
    ASSERT_EQ(label(), "反制");
    ASSERT_TRUE(until(614, 30));
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp);
    me()->hp = hp;
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 600));

    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(594, 150));
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp);
    EXPECT_NE(label(), "反制");
    noScriptErrors();
}

// The counter started with the opponent out of reach adds no clip on 620.
TEST_F(TransformFighterTest, TheCounterAddsNoClipWithoutAHurtOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(700);
    ASSERT_TRUE(startAction("反制"));
    ASSERT_TRUE(until(622, 90));
    EXPECT_EQ(attackersNamed("fanzhi"), 0);
    noScriptErrors();
}

// The pursuit sets the fighter beyond the opponent facing it; its hit leads into the air
// follow-up on 526, a miss does not.
TEST_F(TransformFighterTest, ThePursuitFollowsUpOnlyOnItsHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(300);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(512, 90));
    EXPECT_EQ(me()->direct(), me()->x() < opponent()->x() ? 1 : -1) << "faces the opponent";
    EXPECT_TRUE(waitFor([&] { return label() == "招21"; }, 240)) << label() << " " << frame();
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 600)) << label();

    opponentAhead(300);
    ASSERT_TRUE(startAction("招2"));
    bool followed = false;
    ASSERT_TRUE(waitFor([&] {
        opponent()->isAllowBeHit = false;
        followed = followed || label() == "招21";
        return neutral();
    }, 600));
    EXPECT_FALSE(followed);
    noScriptErrors();
}

// An opponent still hurt by the bullet of "招1" when the pursuit's own cut has missed is
// taken on into the air follow-up on 526 as well.
TEST_F(TransformFighterTest, APursuitAlsoFollowsUpOnAnOpponentHurtByTheBullet) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(300);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] {
        opponent()->isAllowBeHit = false;
        return frame() == 525;
    }, 300));
    opponent()->hurtHit = model().getHitVO("zh1");
    EXPECT_TRUE(waitFor([&] { return label() == "招21"; }, 12)) << label() << " " << frame();
    noScriptErrors();
}

// The bullet of "招1" leaves on 472 and flies on ahead at 14 after the move has ended.
TEST_F(TransformFighterTest, TheCutFiresItsBullet) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(700);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(473, 120));
    qarn::BulletPtr shot;
    for (const auto& s : ctrl()->gameState->getGameSprites())
        if (auto b = std::dynamic_pointer_cast<qarn::Bullet>(s)) shot = b;
    ASSERT_TRUE(shot);
    const double x = shot->x();
    frames(2);
    EXPECT_GT((shot->x() - x) * me()->direct(), 10) << "flies toward the opponent";
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 180));
    noScriptErrors();
}

// While the super's screen holds the fight (743 to 793) no hit lands on either side.
TEST_F(TransformFighterTest, TheSupersScreenStopsEveryHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(100);
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(745, 90));
    ASSERT_TRUE(superScreenOpen());
    const double hp = me()->hp;
    const double theirs = opponent()->hp;
    EXPECT_FALSE(hitOnce("k1", 40));
    EXPECT_EQ(me()->hp, hp);
    EXPECT_EQ(opponent()->hp, theirs);
    ASSERT_TRUE(waitFor([&] { return !superScreenOpen(); }, 240));
    EXPECT_GE(frame(), 793);
    EXPECT_LE(frame(), 794);
    noScriptErrors();
}

// The wake-up jump slides back at the fighter's speed from 1462 to 1473.
TEST_F(TransformFighterTest, TheWakeUpJumpSlidesBackAtItsSpeed) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAhead(600);
    play("起身");
    ASSERT_TRUE(until(1462, 60));
    const double x = me()->x();
    frames(4);
    EXPECT_LT((me()->x() - x) * me()->direct(), -15);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 180));
    noScriptErrors();
}

// The win pose holds 1601.
TEST_F(TransformFighterTest, TheWinPoseHoldsItsLastFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("胜利");
    ASSERT_TRUE(until(1601, 180));
    frames(20);
    EXPECT_EQ(frame(), 1601);
    noScriptErrors();
}

// A real fight: HP counts and a knock-out ends the round.
class TransformRoundsTest : public TransformFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

// The form is the root's frame: the storm form ends round 1 and starts round 2.
TEST_F(TransformRoundsTest, TheStormFormLastsIntoTheNextRound) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(transform());
    me()->hp = 0;
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return ctrl()->gameRunData->round == 2; }, 3000));
    frames(60);
    EXPECT_EQ(form(), 3);
    EXPECT_EQ(clipClass(), "transformFighter::StormFormClip");
    EXPECT_EQ(me()->hp, me()->hpMax);
    noScriptErrors();
}

// The computer, fighting the storm duellist with a full gauge for a long stretch, never
// gives the transformation input: it stays in the sword form.
TEST_F(TransformRoundsTest, TheComputerNeverTransforms) {
    ASSERT_NO_FATAL_FAILURE(MovieRig::fight("plainFighter", "", {}, "transformFighter"));
    const auto rival = opponentRoot();
    ASSERT_EQ(rival->currentFrame(), 2);
    bool stayed = true;
    bool acted = false;
    for (int i = 0; i < 1500 && stayed; ++i) {
        opponent()->qi = 300;
        frames(1);
        const auto running = opponent()->getCtrler()->getMcCtrl()->getCurAction();
        acted = acted || running;
        stayed = opponentRoot()->currentFrame() == 2 && running != "万解";
    }
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(acted) << "the computer played its moves";
    noScriptErrors();
}

}  // namespace
