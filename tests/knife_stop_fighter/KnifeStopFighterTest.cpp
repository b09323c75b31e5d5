// The knife fighter through the engine, from its roster entry (root frame 2): the first
// form's table and statistics; the side's hot key (72 for "P1", 107 for "P2") into the
// second form and back, with the table the engine keeps after each switch and the intro
// each switch plays; the time stop with its own lower-case flags, what it freezes, the
// waiting knives it holds and its release; the camera offset of the stone roller.
#include <gtest/gtest.h>

#include <string>

#include "fighter/FighterAction.h"
#include "fighter/Bullet.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/Array.h"
#include "rt/KeyboardEvent.h"
#include "rt/Unanswered.h"
#include "state/GameCamera.h"
#include "support/MovieRig.h"

namespace {

// The hot keys of the two sides.
struct KnifeClipKeys {
    // These raw key codes go to the stage as keyboard events through key(), so they do not pass
    // through the named inputs that a fighter's moves are pressed with.
    static constexpr unsigned p1 = 72;
    static constexpr unsigned p2 = 107;
};

class KnifeStopFighterTest : public testsupport::MovieRig {
protected:
    // This overload hides the rig's own fight(), which is why the call inside names MovieRig. A
    // fatal assertion in a helper only returns from that helper, so each caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop the test there as well.
    void fight(const std::string& opponentId = "plainFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("knifeStopFighter", "", {}, opponentId));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    // Both fighters back in neutral on the fight screen, as after the round's intro: the stand's
    // frame puts the hot key's handler on the stage (the fighters were built off the screen).
    void toNeutral() {
        // Walking first takes both clips off their standing frame, so that idle() one frame later
        // enters it again and its script runs. Each frames(1) is needed to let the jump before it
        // take effect.
        play("走");
        opponentMachine().gotoAndPlay(rt::Value("走"));
        frames(1);
        machine().idle();
        opponentMachine().idle();
        frames(1);
    }
    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }
    // An unset field comes back as undefined, which toBool() would also read as false. Tests that
    // care about the difference ask isUndefined() or isBool() first.
    rt::Value rootField(const char* name) const { return rt::getIfSet(*root(), name); }
    // Dispatching runs the handlers within the call, so a test may read the new label straight
    // after it without running a frame.
    void key(unsigned code) { runtime.stage()->dispatchEvent(std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, code)); }
    // Waiting for the form alone would be too early: the root already shows 3 while the intro "开场"
    // plays. The standing label marks the end of that intro, when moves can be started.
    void toSecondForm() {
        toNeutral();
        key(KnifeClipKeys::p1);
        ASSERT_TRUE(waitFor([&] { return form() == 3 && label() == "站立"; }, 400)) << "on " << form() << " at " << label();
    }
    // Counts the sprites of the fight that are bullets; the cast gives null for any other kind and
    // adds 0. A waiting knife is an attacker, counted by attackersNamed(), and enters this count
    // only once it flies.
    int bullets() {
        int n = 0;
        for (const auto& s : screen->getGameSprites()) n += std::dynamic_pointer_cast<qarn::Bullet>(s) != nullptr;
        return n;
    }
    // The time stop launched by the first form's super, until it freezes the opponent.
    void stopTime() {
        // The freeze is recognised by the opponent's hurt action becoming "被打". The slot is
        // optional, so while it is unset the comparison is simply false and the wait goes on.
        me()->qi = 300;
        ASSERT_TRUE(startAction("必杀"));
        ASSERT_TRUE(waitFor([&] { return opponentMachine().getAction()->hurtAction == std::optional<std::string>("被打"); }, 400));
    }
    // The hot key pressed, then the frames run until the root shows `toForm`.
    void switchTo(int toForm, unsigned code = KnifeClipKeys::p1) {
        // The clip must have its key handler up, so toNeutral() or an earlier switch that has
        // reached "站立" comes first. On return the intro is still playing: the state and label are
        // checked on the frame the form changes, and the caller has to wait for "站立" itself.
        key(code);
        ASSERT_TRUE(waitFor([&] { return form() == toForm; }, 200)) << "still on form " << form() << " at " << label();
        EXPECT_EQ(me()->actionState, qarn::FighterActionState::WAN_KAI_ING);
        EXPECT_EQ(label(), "开场");
    }
};

// Checks the definition frame's work before any key is pressed: statistics on the controller,
// entries in the hit model, and no time stop flags on the root. The speed of 9 and the 46 entries
// are the figures the form switch test compares against later.
TEST_F(KnifeStopFighterTest, TheFightStartsInTheFirstFormWithItsTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clip()->className(), "knifeStopFighter::KnifeFirstClip");
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 9);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 4);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(model().getHitVOLike("").size(), 46u);
    EXPECT_EQ(model().getHitVO("zh2")->hitType, 0) << "a hit type of none stays 0";
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    EXPECT_EQ(label(), "站立");
    EXPECT_TRUE(rootField("timehalted").isUndefined()) << "unset before the first stop";
    EXPECT_TRUE(rootField("fd").isUndefined());
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, TheSideKeySwitchesTheFormsAndTheHitModelKeepsTheOtherFormsIds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    key(KnifeClipKeys::p1);
    EXPECT_EQ(label(), "站立") << "built off the screen, the clip has no handler before it stands again";
    toNeutral();
    // Two frames run after the other side's key, so a reaction that came late would show as well.
    key(KnifeClipKeys::p2);
    frames(2);
    EXPECT_EQ(label(), "站立") << "player 1's fighter answers only its own key";
    key(KnifeClipKeys::p1);
    EXPECT_EQ(label(), "TIMEHALTED") << "the jump takes effect at once";
    ASSERT_TRUE(waitFor([&] { return form() == 3; }, 200));
    EXPECT_EQ(me()->actionState, qarn::FighterActionState::WAN_KAI_ING);
    EXPECT_EQ(label(), "开场");
    EXPECT_EQ(clip()->className(), "knifeStopFighter::KnifeSecondClip");
    EXPECT_EQ(me()->getCtrler()->speed(), 10);
    // Both forms register "tk", so the entry follows the current form: type 3 here, type 2 again
    // after the switch back. An id that only one form registers, such as "k5", is left alone by
    // the switch.
    EXPECT_EQ(model().getHitVO("tk")->hitType, 3) << "the second form's values";
    EXPECT_EQ(model().getHitVO("k5")->power, 70) << "a first-form id stays registered";
    EXPECT_EQ(model().getHitVO("nsk")->hurtTime, 10000);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    // The second form's handler answers the same key; the first form's left-behind one does nothing.
    ASSERT_NO_FATAL_FAILURE(switchTo(2));
    EXPECT_EQ(clip()->className(), "knifeStopFighter::KnifeFirstClip");
    EXPECT_EQ(me()->getCtrler()->speed(), 9);
    EXPECT_EQ(model().getHitVO("tk")->hitType, 2) << "the first form's values again";
    EXPECT_EQ(model().getHitVO("sbs2")->power, 300) << "second-form ids stay";
    EXPECT_EQ(model().getHitVO("cbs")->power, 4);
    EXPECT_TRUE(model().getHitVO("cbs0"));
    // The first form alone gave 46 entries, so the round trip through the second form has added
    // three ids to the model.
    EXPECT_EQ(model().getHitVOLike("").size(), 49u);
    // The first-form clip built by the switch back answers at once.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    key(KnifeClipKeys::p1);
    EXPECT_EQ(label(), "TIMEHALTED");
    noScriptErrors();
}

// Both sides run the same clip here, so both have a handler listening on the one stage. Player 2's
// key is pressed first, while player 1's clip still stands, to show that each handler tells the
// two codes apart.
TEST_F(KnifeStopFighterTest, InAMirrorMatchOnlyTheSideWhoseKeyIsPressedSwitches) {
    ASSERT_NO_FATAL_FAILURE(fight("knifeStopFighter"));
    toNeutral();
    key(KnifeClipKeys::p2);
    EXPECT_EQ(opponentClip()->currentLabel(), "TIMEHALTED");
    EXPECT_EQ(label(), "站立");
    key(KnifeClipKeys::p1);
    EXPECT_EQ(label(), "TIMEHALTED");
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, TheHotKeyActsWhileTheFightIsPausedAndMidMove) {
    ASSERT_NO_FATAL_FAILURE(fight());
    toNeutral();
    ASSERT_TRUE(startAction("砍1"));
    ctrl()->pause(true);
    // The label is read while the fight is still paused, which shows that the handler does not
    // wait for the fight's own input. The fight is resumed before the wait because the form
    // changes only some frames after the jump.
    key(KnifeClipKeys::p1);
    EXPECT_EQ(label(), "TIMEHALTED");
    ctrl()->resume(true);
    ASSERT_TRUE(waitFor([&] { return form() == 3; }, 200));
}

TEST_F(KnifeStopFighterTest, TheTimeStopFreezesTheOpponentUnderTheOwnersOwnFlagsAndLetsItGo) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    // One attacker named "shiting" on the field marks the stop as begun. Both root flags are
    // already up then, while the opponent's hurt action may follow up to 20 frames later.
    ASSERT_TRUE(waitFor([&] { return attackersNamed("shiting") == 1; }, 400)) << "at " << label() << " " << frame();
    EXPECT_TRUE(rootField("timehalted").toBool());
    EXPECT_TRUE(rootField("fd").toBool());
    ASSERT_TRUE(waitFor([&] { return opponentMachine().getAction()->hurtAction == std::optional<std::string>("被打"); }, 20));
    // A watcher of the shared flag sees nothing: the root never carries `timeHalted`.
    EXPECT_TRUE(rootField("timeHalted").isUndefined());
    const int held = opponentClip()->currentFrame();
    frames(20);
    EXPECT_EQ(opponentClip()->currentFrame(), held) << "the opponent's clip stands where it was";
    // The frozen opponent stays in the neutral state, so the state alone does not show a freeze;
    // the held frame, the closed slots and the hurt action do.
    EXPECT_EQ(opponent()->actionState, qarn::FighterActionState::NORNAL);
    EXPECT_FALSE(opponentMachine().getAction()->attack) << "its slots closed";
    // Inside the stop the throw places a waiting knife and throws nothing.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 400));
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("feidao") == 1; }, 60)) << "at " << label();
    EXPECT_EQ(label(), "timehalted_zhao1");
    // The stop ends by writing false, not by removing the field. Checking isBool() first keeps an
    // unset `fd` from passing as a finished stop.
    ASSERT_TRUE(waitFor([&] { return rootField("fd").isBool() && !rootField("fd").toBool(); }, 700));
    EXPECT_FALSE(rootField("timehalted").toBool());
    EXPECT_TRUE(rootField("timeHalted").isUndefined());
    // The stop resets the opponent to neutral and leaves the fight.
    ASSERT_TRUE(waitFor([&] { return attackersNamed("shiting") == 1 && opponentClip()->currentLabel() == "站立" &&
                                     !opponentMachine().getAction()->hurtAction; }, 80));
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, OutsideAStopTheThrowThrowsAKnife) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    EXPECT_EQ(attackersNamed("feidao"), 0);
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, TheStoneRollerLiftsTheCameraAndPutsItsOffsetBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& camera = *screen->camera;
    // The offset is saved before the move and compared with at the end, so the test holds whatever
    // offset the fight's camera starts with.
    const double own = camera.offsetY;
    play("碾石车");
    ASSERT_TRUE(until(2011, 1200));
    EXPECT_EQ(camera.offsetY, 500);
    EXPECT_EQ(camera.offsetX, 0);
    ASSERT_TRUE(until(2047, 300));
    EXPECT_EQ(camera.offsetY, own);
    noScriptErrors();
}

}  // namespace

TEST_F(KnifeStopFighterTest, AFrozenOpponentsFirstHitPlaysItsHurtLabelWithoutLossAndWaitingKnivesFlyWhenTheFlagFalls) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    const double hp = opponent()->hp;
    // The hit area is 40 wide and 100 high and ends at the opponent's feet: for an opponent at
    // 400, 300 it covers x 380 to 420 and y 200 to 300. beHit() is called directly, so no blow has
    // to reach the opponent.
    opponent()->beHit(model().getHitVO("k1"), rt::Rectangle{opponent()->x() - 20, opponent()->y() - 100, 40, 100});
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "被打");
    EXPECT_EQ(opponent()->hp, hp) << "the hurt action takes the hit in place of the hurt";
    // Two knives placed in one stop both fly once `fd` falls.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 400));
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("feidao") == 1; }, 60));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    // The second knife is placed by jumping to its label, with no key pressed. It carries the name
    // "feidao2", so each knife can be awaited on its own.
    play("timehalted_招12");
    ASSERT_TRUE(waitFor([&] { return attackersNamed("feidao2") == 1; }, 60)) << "at " << label();
    frames(30);
    EXPECT_EQ(bullets(), 0) << "the knives wait while `fd` stands";
    ASSERT_TRUE(waitFor([&] { return rootField("fd").isBool() && !rootField("fd").toBool(); }, 700));
    // Both knives must turn into bullets within six frames of the flag falling, though they were
    // placed at different times.
    ASSERT_TRUE(waitFor([&] { return bullets() == 2; }, 6));
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, TheSecondFormsThirdSpecialStopsTimeOrRushesInsideAStop) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(toSecondForm());
    // The flag is set by hand with no stop running, which shows that the branch depends on
    // `timehalted` alone: true leads to "招32", false launches a stop of its own.
    root()->set("timehalted", true);
    ASSERT_TRUE(startAction("招3"));
    EXPECT_EQ(label(), "招32");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
    EXPECT_EQ(attackersNamed("shiting"), 0) << "no second stop inside a stop";
    root()->set("timehalted", false);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("shiting") == 1; }, 200)) << "at " << label();
    EXPECT_TRUE(rootField("timehalted").toBool());
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, TheSecondFormsCatchGoesStraightToItsCloseBlowWithNoGaugeInRange) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(toSecondForm());
    // The two stand 60 apart with the fighter facing right, which is in range. The gauge is read
    // again after one frame, so a gain in that frame is not taken for one made by the move.
    me()->x(300);
    opponent()->x(360);
    me()->direct(1);
    me()->qi = 0;
    frames(1);
    const double qi = me()->qi;
    ASSERT_TRUE(startAction("招2"));
    EXPECT_EQ(label(), "zh23");
    EXPECT_EQ(me()->qi, qi);
    // Out of range the catch pays its 10 and misses without a hit.
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    opponent()->x(750);
    frames(1);
    // At 450 apart the catch plays on, and by frame 327 the gauge has risen by 10: from 0 it would
    // read 10. The value is read afresh because the close blow may have changed it.
    const double before = me()->qi;
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 327; }, 20));
    EXPECT_EQ(me()->qi, before + 10);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, TheRushStealsLifeOnlyWhileTheOpponentStaggers) {
    struct Case {
        int opponentState;
        double hp;
        double after;
    };
    // The rush gives 50 HP: 500 becomes 550 against a staggering opponent and stays 500 against a
    // neutral one. At 1000 nothing is added, so the gain does not go past that.
    for (const auto& c : std::vector<Case>{{qarn::FighterActionState::HURT_ING, 500, 550},
                                           {qarn::FighterActionState::NORNAL, 500, 500},
                                           {qarn::FighterActionState::HURT_ING, 1000, 1000}}) {
        ASSERT_NO_FATAL_FAILURE(fight());
        me()->hp = c.hp;
        play("zh22");
        ASSERT_TRUE(until(516, 60));
        // The state is set by hand between frames 516 and 518, the span in which the rush reads
        // it. Set much earlier, it could change again before the check.
        opponent()->actionState = c.opponentState;
        ASSERT_TRUE(until(518, 10));
        EXPECT_EQ(me()->hp, c.after) << "opponent in state " << c.opponentState << " at " << c.hp;
        // Each case gets a fresh rig. The framework calls TearDown() once more after the test, so
        // the loop has to end with a SetUp().
        TearDown();
        SetUp();
    }
}

TEST_F(KnifeStopFighterTest, TheUltimateWithoutItsFirstCutLandedEndsOnItsMiss) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    play("超必杀");
    // Waits for any change of label and only then checks which one came, so a cut that did land
    // would fail with its label shown.
    ASSERT_TRUE(waitFor([&] { return label() != "超必杀"; }, 400));
    EXPECT_EQ(label(), "超必杀未击中") << "the opponent stands far off, so the first cut finds nobody";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    noScriptErrors();
}

TEST_F(KnifeStopFighterTest, AWatcherOfTheSharedTimeStopFlagDoesNotSeeThisStop) {
    // The fixture's fight() takes only an opponent id and cannot add the watcher's movie, so the
    // rig's version is called here and the removal of the opponent's controller is repeated by
    // hand.
    ASSERT_NO_FATAL_FAILURE(MovieRig::fight("knifeStopFighter", "",
                                            {{"halt_watch_fighter", "assets/test/fighter/halt_watch_fighter.movie", 1}},
                                            "halt_watch_fighter"));
    opponent()->setActionCtrl(nullptr);
    frames(2);
    const auto watcher = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    frames(60);
    EXPECT_TRUE(rootField("timehalted").toBool());
    EXPECT_FALSE(rt::getIfSet(*watcher, "sawTimeHalted").toBool()) << "the stop's flags are its own";
    // The watcher does see the shared flag once a root carries it.
    root()->set("timeHalted", true);
    frames(2);
    EXPECT_TRUE(rt::getIfSet(*watcher, "sawTimeHalted").toBool());
}

TEST_F(KnifeStopFighterTest, AKnifePlacedAfterTheFlagFellFliesAtOnceAndOneBeforeAnyStopWaits) {
    struct Case {
        const char* why;
        std::optional<bool> fd;
        int bullets;
    };
    // Only an explicit false lets the knife fly: an unset `fd` holds it just as true does. The
    // label is played directly, so no stop runs that could write the flag during the 12 frames.
    for (const auto& c : std::vector<Case>{{"fd already false", false, 1}, {"fd unset", std::nullopt, 0}, {"fd true", true, 0}}) {
        ASSERT_NO_FATAL_FAILURE(fight());
        if (c.fd) root()->set("fd", *c.fd);
        play("timehalted_zhao1");
        ASSERT_TRUE(waitFor([&] { return attackersNamed("feidao") == 1; }, 60)) << c.why;
        frames(12);
        EXPECT_EQ(bullets(), c.bullets) << c.why;
        noScriptErrors();
        TearDown();
        SetUp();
    }
}
