// Kelvo through the engine, from its roster entry (start frame 1, so root frame 2): the
// first form's table and statistics; the empowered mode's indicator; the direct switch
// behind the "morvak" screen into the second form in neutral and the switch back, with the
// table the engine keeps after each; the transformation into the second form's intro and
// its end; the second form's transformation, which finds no further form and still ends
// its screen; the voices of each form; the time stop, what it holds and its release; the
// form kept into the next round; the grab test on the rushes' last frames; the intro, win
// and lose; the second form's time stop and throw, its aura and counter, its ultimate's
// keep-hittable step, its backstep chain and its dash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "data/GameMode.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterVoice.h"
#include "fighter/ctrler/FighterVoiceCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/Array.h"
#include "rt/Random.h"
#include "support/MovieRig.h"

namespace {

class TwoFormStopFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("twoFormStopFighter", "", {}, "plainFighter"));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    bool neutral() const {
        return me()->actionState == qarn::FighterActionState::NORNAL && !machine().getCurAction() && label() == "站立";
    }
    // The direct switch ("万解S") played until the root shows the other form.
    void switchForm(int toForm) {
        me()->qi = 300;
        ASSERT_TRUE(startAction("万解S")) << "on " << label();
        ASSERT_TRUE(waitFor([&] { return form() == toForm; }, 200)) << "still on form " << form();
        frames(1);
    }
};

TEST_F(TwoFormStopFighterTest, TheFightStartsInTheFirstFormWithItsTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clipClass(), "twoFormStopFighter::KelvoFirstClip");
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 16);
    EXPECT_EQ(c.heavy(), 3);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(model().getHitVOLike("").size(), 56u);
    EXPECT_EQ(model().getHitVO("sbs2")->hurtTime, 100) << "a cut's hurt below 100 is raised to 100";
    EXPECT_FALSE(model().getHitVO("sbs")->checkDirect);
    EXPECT_EQ(model().getHitVO("WJ3")->hitx, 12.5);
    for (const char* id : {"bs1", "sbs2", "cbs3", "cbs"}) EXPECT_TRUE(model().getHitVO(id)->isBisha()) << id;
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    EXPECT_TRUE(neutral());
    EXPECT_FALSE(flag("timeHalted")) << "unset before the first stop";
    noScriptErrors();
}

// The indicator on the stance shows the empowered mode: hidden while `korvan` is unset or
// not 1, shown on the next stage frame once it is 1.
TEST_F(TwoFormStopFighterTest, TheIndicatorShowsTheEmpoweredMode) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_EQ(label(), "站立");
    const auto shown = [this] {
        auto aa = clip()->getChildByName("aa");
        return aa && aa->visible;
    };
    frames(1);
    EXPECT_FALSE(shown()) << "unset";
    field("korvan", 1);
    frames(1);
    EXPECT_TRUE(shown());
    field("korvan", 2);
    frames(1);
    EXPECT_FALSE(shown());
    noScriptErrors();
}

// The direct switch shows "morvak", clears the empowered mode and stands the fighter in the
// second form in neutral, no intro; the table then holds 73 ids, the shared ones with the
// second form's values. The way back restores the first form's values of the shared ids
// and keeps the second form's own.
TEST_F(TwoFormStopFighterTest, TheDirectSwitchGoesBothWaysIntoNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("korvan", 1);
    me()->hp = 640;
    const double x = me()->x();
    me()->qi = 300;
    ASSERT_TRUE(startAction("万解S"));
    ASSERT_TRUE(waitFor([&] { return faceShown(); }, 10));
    EXPECT_EQ(field("korvan"), 0);
    ASSERT_TRUE(waitFor([&] { return form() == 3; }, 200));
    frames(1);
    EXPECT_EQ(clipClass(), "twoFormStopFighter::KelvoSecondClip");
    EXPECT_TRUE(neutral()) << label();
    EXPECT_FALSE(superScreenOpen());
    EXPECT_EQ(me()->hp, 640);
    EXPECT_EQ(me()->x(), x);
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 8);
    EXPECT_EQ(c.jumpPower(), 17);
    EXPECT_EQ(c.heavy(), 4);
    EXPECT_EQ(model().getHitVOLike("").size(), 73u);
    EXPECT_EQ(model().getHitVO("k1")->power, 20) << "the second form's value";
    EXPECT_EQ(model().getHitVO("tk")->power, 50) << "a first-form id stays";
    EXPECT_EQ(model().getHitVO("SI")->hurtTime, 5000);
    // The stance's frame 17 shows the fight screen's third child (the HUD) again.
    auto fightScreen = root()->parent()->parent()->parent();
    ASSERT_TRUE(fightScreen);
    auto hud = fightScreen->getChildAt(2);
    hud->visible = false;
    clip()->gotoAndStop(17);
    frames(1);
    EXPECT_TRUE(hud->visible);
    machine().idle();
    frames(1);

    ASSERT_NO_FATAL_FAILURE(switchForm(2));
    EXPECT_EQ(clipClass(), "twoFormStopFighter::KelvoFirstClip");
    EXPECT_TRUE(neutral()) << label();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(model().getHitVOLike("").size(), 73u);
    EXPECT_EQ(model().getHitVO("k1")->power, 25) << "the first form's value again";
    EXPECT_EQ(model().getHitVO("zelk")->power, 100) << "the engine keeps the second form's own ids";
    noScriptErrors();
}

// The first form cries out when hurt and knocked flying; the second form is silent; neither
// has a voice for the knock-out.
TEST_F(TwoFormStopFighterTest, OnlyTheFirstFormHasHurtVoices) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto plays = [this](int bank) {
        auto voices = me()->getCtrler()->getVoiceCtrl();
        EXPECT_TRUE(waitFor([&] { return !voices->isPlaying(); }, 300));
        voices->playVoice(bank);
        return voices->isPlaying();
    };
    EXPECT_TRUE(plays(qarn::FighterVoice::HURT));
    EXPECT_TRUE(plays(qarn::FighterVoice::HURT_FLY));
    EXPECT_FALSE(plays(qarn::FighterVoice::DIE));
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    for (int bank : {qarn::FighterVoice::HURT, qarn::FighterVoice::HURT_FLY, qarn::FighterVoice::DIE})
        EXPECT_FALSE(plays(bank)) << "bank " << bank;
}

// The bound clock raises a super screen without a face, then launches the movie's clock
// as "yuh" and clears the empowered mode.
TEST_F(TwoFormStopFighterTest, TheBoundClockLaunchesTheMoviesClock) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("korvan", 1);
    me()->qi = 300;
    ASSERT_TRUE(startAction("万解W"));
    ASSERT_TRUE(waitFor([&] { return superScreenOpen(); }, 20));
    EXPECT_FALSE(faceShown());
    ASSERT_TRUE(until(981, 200));
    EXPECT_EQ(attackersNamed("yuh"), 1);
    EXPECT_EQ(field("korvan"), 0);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 100));
    noScriptErrors();
}

// The second form's teleport puts the fighter 40 past the opponent and turns it to face
// the opponent.
TEST_F(TwoFormStopFighterTest, TheTeleportLandsPastTheOpponentFacingIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    me()->x(300);
    opponent()->x(480);
    frames(1);
    const int facing = me()->direct();
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(until(216, 40));
    EXPECT_NEAR(me()->x(), 480 + 40 * facing, 6) << "past the opponent";
    EXPECT_EQ(me()->direct(), -facing) << "turned to the opponent behind it";
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 60));
    noScriptErrors();
}

// The transformation asks the engine for the next form: the second form enters through its
// intro in the transforming state, whose frame 1796 ends the transformation screen; then
// neutral.
TEST_F(TwoFormStopFighterTest, TheTransformationEntersTheSecondFormThroughItsIntro) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(askTransformation());
    ASSERT_TRUE(waitFor([&] { return form() == 3; }, 400)) << "still on form " << form() << " at " << frame();
    frames(1);
    EXPECT_EQ(label(), "开场");
    EXPECT_EQ(me()->actionState, qarn::FighterActionState::WAN_KAI_ING);
    EXPECT_EQ(model().getHitVOLike("").size(), 73u);
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 400)) << label();
    EXPECT_FALSE(superScreenOpen()) << "the intro ended the transformation screen";
    noScriptErrors();
}

// In the second form the transformation finds no further form: the root stays on frame 3,
// nothing new is registered, and the move still ends its screen and plays on into the
// backstep chain, back to neutral.
TEST_F(TwoFormStopFighterTest, TheSecondFormsTransformationFindsNoFormAndEndsItsScreen) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    ASSERT_NO_FATAL_FAILURE(askTransformation());
    ASSERT_TRUE(waitFor([&] { return label() == "后撤"; }, 400)) << label() << " " << frame();
    EXPECT_FALSE(superScreenOpen()) << "ended on frame 2048";
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 800)) << label() << " " << frame();
    EXPECT_EQ(form(), 3);
    EXPECT_EQ(clipClass(), "twoFormStopFighter::KelvoSecondClip");
    EXPECT_FALSE(superScreenOpen());
    EXPECT_EQ(model().getHitVOLike("").size(), 73u);
    noScriptErrors();
}

// From the stop's first frame the standing opponent is held on its frame without gravity,
// counts as in an ultimate with its slots closed, and the owner cannot be hit; the owner
// root's `timeHalted`, `fd` and `shiting` stand. 72 animation ticks later the release
// lowers `timeHalted` and `fd`, gives the opponent gravity and neutral back, opens the
// owner's ultimate and makes it hittable; `shiting` falls one tick later.
TEST_F(TwoFormStopFighterTest, TheTimeStopHoldsTheOpponentUntilItsRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return flag("timeHalted"); }, 60));
    frames(1);
    EXPECT_TRUE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_FALSE(opponent()->getCtrler()->getMcCtrl()->getAction()->attack);
    const int held = opponentClip()->currentFrame();
    me()->isAllowBeHit = true;
    frames(1);
    EXPECT_FALSE(me()->isAllowBeHit) << "made unhittable again on the next stage frame";
    ASSERT_TRUE(waitFor([this] { return neutral(); }, 60)) << "the owner acts on: " << label();
    EXPECT_EQ(opponentClip()->currentFrame(), held);

    int ticks = 0;
    ASSERT_TRUE(waitFor([&] {
        if (!flag("timeHalted")) return true;
        action().bishaSUPER = {};
        ++ticks;
        return false;
    }, 400));
    EXPECT_GT(ticks, 60) << "about 2.4 seconds of animation ticks";
    EXPECT_FALSE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_TRUE(action().bishaSUPER) << "opened at the release, the opponent standing";
    action().bishaUP = {};
    ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 20));
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    EXPECT_FALSE(action().bishaUP) << "the stop opens nothing at its end";
    noScriptErrors();
}

// A hit during the stop puts the opponent in its hurt reaction, which plays on; once back
// in neutral it is held again.
TEST_F(TwoFormStopFighterTest, AHurtOpponentPlaysItsReactionAndIsHeldAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return flag("timeHalted"); }, 60));
    auto& opponentMachine = *opponent()->getCtrler()->getMcCtrl();
    opponentMachine.gotoAndPlay(rt::Value("被打"));
    frames(1);
    const int at = opponentClip()->currentFrame();
    frames(3);
    EXPECT_NE(opponentClip()->currentFrame(), at) << "the hurt reaction plays on";
    EXPECT_EQ(opponent()->actionState, 13);
    opponentMachine.idle();
    frames(2);
    const int held = opponentClip()->currentFrame();
    frames(4);
    EXPECT_EQ(opponentClip()->currentFrame(), held) << "held again in neutral";
    EXPECT_FALSE(opponent()->isApplyG);
}

// A real fight: HP counts and a knock-out ends the round.
class TwoFormStopRoundsTest : public TwoFormStopFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

// The form is the root's frame: a fighter that ends round 1 in the second form starts
// round 2 in it, with its HP restored.
TEST_F(TwoFormStopRoundsTest, TheSecondFormLastsIntoTheNextRound) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    me()->hp = 0;
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return ctrl()->gameRunData->round == 2; }, 3000));
    frames(60);
    EXPECT_EQ(form(), 3);
    EXPECT_EQ(clipClass(), "twoFormStopFighter::KelvoSecondClip");
    EXPECT_EQ(me()->hp, me()->hpMax);
    noScriptErrors();
}

}  // namespace

// The first form's moves that turn into a stronger variant while the root's `korvan` is 1:
// unset or any other value plays the plain move back to neutral.
TEST_F(TwoFormStopFighterTest, EmpoweredMovesTurnIntoTheirVariants) {
    struct Case {
        const char* move;
        const char* variant;
    };
    for (const Case c : {Case{"砍技2", "KJ"}, Case{"砍1", "J1J1"}, Case{"砍2", "j2j2"}, Case{"砍3", "J3J3"}, Case{"招1", "oiban"}}) {
        for (const double mode : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(c.move) + (mode == 1 ? " empowered" : " plain"));
            ASSERT_NO_FATAL_FAILURE(fight());
            if (mode == 1) field("korvan", 1);
            ASSERT_TRUE(startAction(c.move)) << "on " << label();
            bool variant = false;
            waitFor([&] {
                variant = variant || label() == c.variant;
                return neutral();
            }, 600);
            // "oiban" follows only a grab that landed; the plain rush needs none to end.
            if (std::string(c.move) != "招1" || mode == 0) {
                EXPECT_EQ(variant, mode == 1);
            }
            EXPECT_TRUE(neutral()) << "on " << label();
            TearDown();
            SetUp();
        }
    }
}

// The second rush's hold gives 3 qi on each of its frames 630 to 644 and ends in neutral.
TEST_F(TwoFormStopFighterTest, TheHoldAfterTheSecondRushGives45Qi) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 0;
    play("hito");
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 60)) << "on " << label();
    EXPECT_EQ(me()->qi, 45);
    noScriptErrors();
}

// The power-up sets `korvan` behind the "kelvo" screen; used again while empowered it
// plays "ding" instead, and the flag stays set.
TEST_F(TwoFormStopFighterTest, ThePowerUpEmpowersOnceThenPlaysDing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("必杀");
    ASSERT_TRUE(waitFor([&] { return faceShown(); }, 20));
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 200)) << "on " << label();
    EXPECT_EQ(field("korvan"), 1);
    play("必杀");
    EXPECT_TRUE(waitFor([&] { return label() == "ding"; }, 20)) << "on " << label();
    EXPECT_EQ(field("korvan"), 1);
    noScriptErrors();
}

// The rushes test on each of their frames whether the opponent still holds a "range" hurt
// (kept until it returns to neutral). One held only from the first rush's last frame (343)
// on is lost to neutral, which that frame puts after the test; on the second rush's last
// frame (626) the test comes after the return to neutral and still leads to "hito".
TEST_F(TwoFormStopFighterTest, AGrabHeldOnlyOnARushsLastFrame) {
    struct Case {
        const char* rush;
        int last;
        const char* then;
    };
    for (const Case c : {Case{"招1", 343, "站立"}, Case{"摔1", 626, "hito"}}) {
        SCOPED_TRACE(c.rush);
        ASSERT_NO_FATAL_FAILURE(fight());
        // Behind the fighter: the rush's own box never reaches it.
        opponent()->x(me()->x() - 120 * me()->direct());
        frames(1);
        ASSERT_TRUE(startAction(c.rush));
        ASSERT_TRUE(until(c.last - 1, 80)) << label() << " " << frame();
        EXPECT_EQ(label(), c.rush) << "no grab yet";
        opponent()->hurtHit = model().getHitVO("range");
        ASSERT_TRUE(waitFor([&] { return frame() != c.last - 1; }, 10));
        EXPECT_EQ(label(), c.then) << frame();
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The intro, the win and the lose each clear the empowered mode; the win and the lose hold
// their last frame, the intro returns to neutral.
TEST_F(TwoFormStopFighterTest, TheIntroWinAndLoseClearTheEmpoweredMode) {
    struct Case {
        const char* label;
        int last;
        bool held;
    };
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const Case c : {Case{"开场", 2001, false}, Case{"胜利", 2113, true}, Case{"失败", 2176, true}}) {
        SCOPED_TRACE(c.label);
        field("korvan", 1);
        play(c.label);
        ASSERT_TRUE(waitFor([&] { return field("korvan") == 0; }, 100)) << label() << " " << frame();
        if (c.held) {
            ASSERT_TRUE(until(c.last, 400)) << label() << " " << frame();
            frames(20);
            EXPECT_EQ(frame(), c.last) << "held";
            machine().idle();
            frames(1);
        } else {
            EXPECT_TRUE(waitFor([&] { return neutral(); }, 400)) << label();
        }
    }
    noScriptErrors();
}

// The second form stops time with the same clip, launched as "lua"; its grab drains 3.5
// qi a frame from 723 to 730, 28 in all, and ends in neutral.
TEST_F(TwoFormStopFighterTest, TheSecondFormStopsTimeAndItsThrowDrainsQi) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return flag("timeHalted"); }, 300)) << label() << " " << frame();
    EXPECT_EQ(attackersNamed("lua"), 1);
    frames(1);
    EXPECT_EQ(opponent()->actionState, 13);
    ASSERT_TRUE(waitFor([this] { return !flag("timeHalted"); }, 400));
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 100)) << label();
    me()->qi = 0;
    play("grab");
    ASSERT_TRUE(waitFor([&] { return neutral(); }, 100)) << label();
    EXPECT_EQ(me()->qi, 28);
    noScriptErrors();
}

// The second form's aura "WOA", launched under a close-up with the HUD hidden, keeps the
// guard stance while it is in the fight: the action state is 16 on every stage frame, a hit
// plays "moto" and takes no HP, and the same super turns into the rush "newWI".
TEST_F(TwoFormStopFighterTest, TheAuraTurnsAHitIntoTheCounter) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    auto hud = root()->parent()->parent()->parent()->getChildAt(2);
    play("万解W");
    ASSERT_TRUE(until(1002, 20)) << label() << " " << frame();
    EXPECT_FALSE(hud->visible) << "hidden on frame 1001";
    ASSERT_TRUE(waitFor([&] { return attackersNamed("WOA") == 1; }, 60));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200)) << label();
    EXPECT_TRUE(hud->visible) << "shown again on frame 1073";
    frames(1);
    EXPECT_EQ(me()->actionState, 16);
    me()->actionState = 0;
    frames(1);
    EXPECT_EQ(me()->actionState, 16) << "set again on the next stage frame";
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_TRUE(waitFor([&] { return label() == "moto"; }, 4)) << label();
    EXPECT_EQ(me()->hp, hp);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300)) << label();
    play("万解W");
    EXPECT_TRUE(waitFor([&] { return label() == "newWI"; }, 4)) << label();
    noScriptErrors();
}

// From the ultimate's launch of "U" (frame 1378) to frame 1527 the opponent is made
// hittable again on every stage frame while it shows its hurt label; after that no more.
TEST_F(TwoFormStopFighterTest, TheUltimateKeepsTheHurtOpponentHittable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    auto& opponentMachine = *opponent()->getCtrler()->getMcCtrl();
    const auto hittableWhileHurt = [&] {
        opponentMachine.gotoAndPlay(rt::Value("被打"));
        opponent()->isAllowBeHit = false;
        frames(1);
        const bool hittable = opponent()->isAllowBeHit;
        opponentMachine.idle();
        return hittable;
    };
    EXPECT_FALSE(hittableWhileHurt()) << "before the ultimate";
    me()->qi = 300;
    play("超必杀");
    ASSERT_TRUE(until(1380, 1000)) << label() << " " << frame();
    EXPECT_EQ(attackersNamed("U"), 1);
    EXPECT_TRUE(hittableWhileHurt());
    ASSERT_TRUE(until(1530, 1000)) << label() << " " << frame();
    EXPECT_FALSE(hittableWhileHurt());
    noScriptErrors();
}

// Each draw of the backstep chain jumps to the next blow below one half, its slots closed
// in state 40; otherwise the fighter slides back into neutral.
TEST_F(TwoFormStopFighterTest, TheBackstepChainRepeatsItselfAtRandom) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    int jumped = 0, slid = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        rt::seedRandom(seed);
        play("后撤");
        ASSERT_TRUE(waitFor([&] { return frame() == 2081 || label() == "random"; }, 200)) << label() << " " << frame();
        if (label() == "random") {
            ++jumped;
            EXPECT_EQ(me()->actionState, 40);
            EXPECT_FALSE(action().attack);
        } else {
            ++slid;
            EXPECT_TRUE(waitFor([&] { return neutral(); }, 200)) << label();
        }
        machine().idle();
        frames(1);
    }
    EXPECT_GT(jumped, 0);
    EXPECT_GT(slid, 0);
    noScriptErrors();
}

// The second form's dash: `dash` 18 at its speed 8 runs at 144 px a 30 Hz frame until
// frame 46 brakes it, then neutral.
TEST_F(TwoFormStopFighterTest, TheSecondFormsDashRunsAt144) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchForm(3));
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(until(45, 10)) << label() << " " << frame();
    EXPECT_EQ(std::abs(me()->getVecX()), 144);
    ASSERT_TRUE(until(47, 10));
    EXPECT_LT(std::abs(me()->getVecX()), 144) << "braking from frame 46";
    EXPECT_TRUE(waitFor([&] { return neutral(); }, 40)) << label();
    noScriptErrors();
}
