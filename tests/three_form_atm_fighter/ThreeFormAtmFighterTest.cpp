// Boyan through the engine, from his roster entry: the warden's table, statistics and
// forced intro; the three switches in their cycle with the hit model the engine keeps;
// the warning-lamp charge and the ultimate it turns into, with its camera and overlay;
// the holding clip of the up-super; the super's strike after a landed "bs"; the ram's
// counter stance and the up-super that runs on into its ultimate; the runner's skill that
// puts him above the opponent and his eight slashes; the form and counters kept into the
// next round.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/Unanswered.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class ThreeFormAtmFighterTest : public testsupport::MovieRig {
protected:
    void TearDown() override {
        if (screen && screen->parent() == runtime.stage()) runtime.stage()->removeChild(screen);
        MovieRig::TearDown();
    }
    // Against the plain fighter, which stands still.
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("threeFormAtmFighter", "", {}, "plainFighter"));
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    qarn::GameCamera& camera() const { return *ctrl()->gameState->camera; }
    bool neutral() const {
        return me()->actionState == qarn::FighterActionState::NORNAL && !machine().getCurAction() && label() == "站立";
    }
    bool standing() { return waitFor([&] { return neutral(); }, 1500); }
    // The move of that label started from neutral with a full gauge (tried again on the
    // next frames while a hit-stop holds the fight).
    void playMove(const std::string& move) {
        ASSERT_TRUE(standing()) << "on " << label();
        me()->qi = 300;
        bool started = startAction(move);
        for (int i = 0; i < 40 && !started; ++i) started = startAction(move);
        ASSERT_TRUE(started) << move << " on " << label() << " action " << machine().getCurAction().value_or("-") << " state " << me()->actionState << " frame " << frame();
    }
    // The switch "招2" of the current form, until the root shows the next form.
    void switchTo(int nextForm) {
        ASSERT_NO_FATAL_FAILURE(playMove("招2"));
        ASSERT_TRUE(waitFor([&] { return form() == nextForm; }, 200)) << "still on form " << form();
        frames(1);
    }
    // The clip of the attack sprite of that name in the fight, or none.
    rt::MovieClipPtr sprite(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name)
                return std::dynamic_pointer_cast<rt::MovieClip>(d.get()->shared_from_this());
        return nullptr;
    }
    // The overlay the clip keeps under `name` while it stands on the fight screen.
    rt::DisplayObjectPtr overlay(const rt::MovieClipPtr& of, const char* name) const {
        auto shown = rt::getIfSet(*of, name).as<rt::DisplayObject>();
        return shown && shown->parent().get() == screen.get() ? shown : nullptr;
    }
};

TEST_F(ThreeFormAtmFighterTest, TheFightStartsInTheWardenWithItsTableAfterTheForcedIntro) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clip()->className(), "threeFormAtmFighter::BoyanFirstClip");
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 13);
    EXPECT_EQ(c.jumpPower(), 17);
    EXPECT_EQ(c.heavy(), 6);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(model().getHitVOLike("").size(), 33u);
    EXPECT_EQ(model().getHitVO("ccbs1")->power, 50000);
    EXPECT_TRUE(model().getHitVO("sh1")->isCatch());
    EXPECT_TRUE(model().getHitVO("sh2")->isCatch());
    // Whatever the engine starts with, the watch plays the intro through 1116 once.
    ASSERT_TRUE(waitFor([&] { return field("kaichang") == 1; }, 400)) << "on " << label() << " " << frame();
    EXPECT_TRUE(rt::getIfSet(*clip(), "cc").as<rt::DisplayObject>()) << "the intro's overlay was made";
    EXPECT_EQ(field("cbslop"), 0);
    ASSERT_TRUE(standing());
    play("砍1");
    frames(4);
    EXPECT_EQ(label(), "砍1") << "no second intro";
    // The watch acts on the stage frame the flag reads 0, whatever the clip plays.
    ASSERT_TRUE(standing());
    field("kaichang", 0);
    frames(1);
    EXPECT_EQ(label(), "kaichang") << "the intro's forced entry";
    ASSERT_TRUE(waitFor([&] { return field("kaichang") == 1; }, 20));
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// 2 → 3 → 4 → 2, each in neutral with HP kept; the hit model keeps the ids the entered
// form does not register with the last values they had.
TEST_F(ThreeFormAtmFighterTest, TheSwitchesCycleTheFormsAndKeepTheOtherFormsIds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 700;
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    EXPECT_EQ(clip()->className(), "threeFormAtmFighter::BoyanSecondClip");
    EXPECT_EQ(me()->getCtrler()->speed(), 6);
    EXPECT_EQ(me()->getCtrler()->heavy(), 10);
    EXPECT_TRUE(neutral()) << "in the stand pose, no transformation: " << label() << " " << me()->actionState;
    EXPECT_EQ(me()->hp, 700);
    EXPECT_EQ(model().getHitVOLike("").size(), 33u);
    EXPECT_EQ(model().getHitVO("k1")->power, 50) << "the ram's value";
    EXPECT_EQ(model().getHitVO("ccbs1")->power, 50000) << "the warden's own id stays";
    ASSERT_NO_FATAL_FAILURE(switchTo(4));
    EXPECT_EQ(clip()->className(), "threeFormAtmFighter::BoyanThirdClip");
    EXPECT_EQ(me()->getCtrler()->speed(), 17);
    EXPECT_EQ(me()->getCtrler()->jumpPower(), 21);
    EXPECT_EQ(model().getHitVOLike("").size(), 35u);
    EXPECT_EQ(model().getHitVO("zh2")->power, 135) << "the ram's, registered last";
    EXPECT_EQ(model().getHitVO("sbs1")->power, 30) << "the ram's, registered last";
    EXPECT_EQ(model().getHitVO("zh21")->hitType, 10);
    ASSERT_NO_FATAL_FAILURE(switchTo(2));
    EXPECT_EQ(clip()->className(), "threeFormAtmFighter::BoyanFirstClip");
    EXPECT_EQ(me()->getCtrler()->speed(), 13);
    EXPECT_EQ(model().getHitVO("k1")->power, 30) << "the warden's value again";
    EXPECT_EQ(model().getHitVO("kbs1")->power, 30) << "the runner's own id stays";
    EXPECT_EQ(me()->hp, 700);
    EXPECT_EQ(field("kaichang"), 1);
    frames(4);
    EXPECT_TRUE(neutral()) << "a later warden plays no forced intro: " << label();
    noScriptErrors();
}

// A hit that takes the fighter out of the switch before its last frame leaves the form.
TEST_F(ThreeFormAtmFighterTest, ASwitchCutShortKeepsTheForm) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(playMove("招2"));
    ASSERT_TRUE(until(370, 60));
    ASSERT_TRUE(hitOnce("k1", 10));
    frames(40);
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clip()->className(), "threeFormAtmFighter::BoyanFirstClip");
    noScriptErrors();
}

// The moves that charge the lamps, each from its own frame, and the ultimate that reads
// the charge: exactly 5 turns it into the warning lamps, any other value plays it as itself.
TEST_F(ThreeFormAtmFighterTest, TheChargeMovesAndTheUltimateThatReadsThem) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(waitFor([&] { return field("kaichang") == 1; }, 400));
    const struct {
        double charge;
        const char* plays;
    } ultimates[] = {{5, "警灯闪光"}, {4, "超必杀"}, {6, "超必杀"}};
    for (const auto& u : ultimates) {
        field("cbslop", u.charge);
        ASSERT_NO_FATAL_FAILURE(playMove("超必杀")) << u.charge;
        ASSERT_TRUE(waitFor([&] { return frame() >= 657; }, 60));
        EXPECT_EQ(label(), u.plays) << u.charge;
        EXPECT_EQ(field("cbslop"), u.charge) << "the ultimate only reads it";
        ASSERT_TRUE(standing()) << "on " << label() << " " << frame();
    }
    const struct {
        const char* move;
        double before;
        double after;
    } charges[] = {{"砍技1", 3, 1}, {"砍5", 1, 2}, {"砍技2", 2, 3}, {"招3", 3, 4}, {"摔2", 4, 5}, {"招1", 5, 0}};
    for (const auto& c : charges) {
        field("cbslop", c.before);
        ASSERT_NO_FATAL_FAILURE(playMove(c.move));
        ASSERT_TRUE(standing()) << c.move << " on " << label();
        EXPECT_EQ(field("cbslop"), c.after) << c.move;
    }
    noScriptErrors();
}

// The warning lamps: the camera on the fighter alone at zoom 4 from 792 to 865, the lamps'
// overlay on top of the fight screen from 824 until its own last frame.
TEST_F(ThreeFormAtmFighterTest, TheWarningLampsHoldTheCameraAndShowTheirOverlay) {
    ASSERT_NO_FATAL_FAILURE(fight());
    runtime.stage()->addChild(screen);
    ASSERT_TRUE(waitFor([&] { return field("kaichang") == 1; }, 400));
    ASSERT_TRUE(standing());
    ASSERT_NO_FATAL_FAILURE(playMove("警灯闪光"));
    ASSERT_TRUE(until(800, 100));
    EXPECT_EQ(camera().getZoom(), 4);
    EXPECT_FALSE(superScreenOpen()) << "the fight runs on under the close-up";
    ASSERT_TRUE(until(826, 100));
    const auto lamps = clip();
    ASSERT_TRUE(overlay(lamps, "jj")) << "on top of the fight screen";
    EXPECT_EQ(camera().getZoom(), 4);
    ASSERT_TRUE(until(870, 100));
    EXPECT_LT(camera().getZoom(), 4) << "both fighters again";
    ASSERT_TRUE(waitFor([&] { return !overlay(lamps, "jj"); }, 400)) << "the overlay leaves by itself";
    noScriptErrors();
}

// The up-super's holding clip: touching the opponent it hangs it in "被打" without gravity
// for six passes, then lets go; one that touches nothing is gone at its frame 33.
TEST_F(ThreeFormAtmFighterTest, TheHoldingClipHangsTheOpponentForSixPasses) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(standing());
    opponentAt(120);
    ASSERT_NO_FATAL_FAILURE(playMove("上必杀"));
    ASSERT_TRUE(waitFor([&] { return sprite("WImc") != nullptr; }, 100));
    const auto hold = sprite("WImc");
    ASSERT_TRUE(waitFor([&] { return hold->currentFrame() >= 50 && hold->currentFrame() < 60; }, 200));
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_EQ(opponentClip()->currentLabel(), "被打");
    EXPECT_LT(opponent()->hp, 1000) << "struck with sbs1";
    ASSERT_TRUE(waitFor([&] { return hold->currentFrame() >= 66; }, 1000)) << "the loop ends";
    EXPECT_EQ(hold->get("loop").toNumber(), 6);
    frames(2);
    EXPECT_TRUE(opponent()->isApplyG) << "let go";

    ASSERT_TRUE(standing());
    opponentAt(2000);
    ASSERT_NO_FATAL_FAILURE(playMove("上必杀"));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("WImc") == 2; }, 100));
    const auto miss = sprite("WImc");
    ASSERT_TRUE(miss);
    ASSERT_TRUE(waitFor([&] { return sprite("WImc") == nullptr; }, 80)) << "gone at frame 33";
    EXPECT_TRUE(opponent()->isApplyG);
    noScriptErrors();
}

// The super's strike follows only a landed (or guarded) "bs".
TEST_F(ThreeFormAtmFighterTest, TheSuperSendsItsStrikeOnlyAfterALandedBs) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const struct {
        double gap;
        int strikes;
    } cases[] = {{90, 1}, {1200, 0}};
    int sent = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(standing());
        opponentAt(c.gap);
        ASSERT_NO_FATAL_FAILURE(playMove("必杀"));
        ASSERT_TRUE(until(546, 300));
        sent += c.strikes;
        EXPECT_EQ(attackersNamed("bsbsbs"), sent) << c.gap;
    }
    noScriptErrors();
}

// The ram's "砍技1": a hit from 316 to 347 plays the counter with no damage; one from 348
// on is taken.
TEST_F(ThreeFormAtmFighterTest, TheRamsCounterStanceTurnsAHitIntoTheCounter) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    opponentAt(600);
    ASSERT_NO_FATAL_FAILURE(playMove("砍技1"));
    ASSERT_TRUE(until(320, 60));
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    frames(2);
    EXPECT_EQ(label(), "砍技12");
    EXPECT_EQ(me()->hp, hp);
    ASSERT_TRUE(standing());
    ASSERT_NO_FATAL_FAILURE(playMove("砍技1"));
    ASSERT_TRUE(until(349, 80));
    ASSERT_TRUE(hitOnce("k1", 40));
    EXPECT_LT(me()->hp, hp) << "after the act ended";
    noScriptErrors();
}

// The runner's "砍技2" puts him 100 beyond and 150 above the opponent, facing it, and dives
// in the air skill's frames until the floor plays "跳招end".
TEST_F(ThreeFormAtmFighterTest, TheRunnersSkillPutsHimAboveTheOpponentIntoTheDive) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    ASSERT_NO_FATAL_FAILURE(switchTo(4));
    opponentAt(500);
    const double x = opponent()->x();
    ASSERT_NO_FATAL_FAILURE(playMove("砍技2"));
    ASSERT_TRUE(until(277, 40));
    EXPECT_NEAR(me()->x(), x + 100, 1);
    EXPECT_NEAR(me()->y(), opponent()->y() - 150, 8) << "one step of falling since";
    EXPECT_EQ(me()->direct(), -1) << "turned to the opponent";
    ASSERT_TRUE(waitFor([&] { return label() == "跳招"; }, 20));
    ASSERT_TRUE(waitFor([&] { return label() == "跳招end"; }, 200)) << "lands on " << label();
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// The ram's up-super is paid once, as an up-super, and plays on into the ultimate's frames
// with their own super screen, in the up-super's state, back to neutral at 740.
TEST_F(ThreeFormAtmFighterTest, TheRamsUpSuperRunsOnIntoItsUltimate) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    ASSERT_TRUE(standing());
    me()->qi = 300;
    press({"up", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return label() == "上必杀"; }, 10)) << "on " << label();
    EXPECT_EQ(me()->qi, 200);
    ASSERT_TRUE(waitFor([&] { return frame() >= 645; }, 300));
    EXPECT_EQ(label(), "超必杀");
    EXPECT_EQ(me()->actionState, qarn::FighterActionState::BISHA_ING);
    EXPECT_EQ(me()->qi, 200) << "no second payment";
    ASSERT_TRUE(standing());
    noScriptErrors("榆尘1");
}

// The runner's up-super: a gust at 494, then one after each of the eight teleports beside
// the opponent; the last puts him under it.
TEST_F(ThreeFormAtmFighterTest, TheRunnersUpSuperSlashesEightTimes) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    ASSERT_NO_FATAL_FAILURE(switchTo(4));
    opponentAt(400);
    const int before = attackersNamed("fff");
    ASSERT_NO_FATAL_FAILURE(playMove("上必杀"));
    ASSERT_TRUE(until(507, 200));
    EXPECT_LT(std::abs(me()->x() - opponent()->x()), 80) << "beside the opponent";
    ASSERT_TRUE(standing());
    EXPECT_EQ(attackersNamed("fff") - before, 9);
    noScriptErrors();
}

// The runner's ultimate fires `cb`: one that touches nothing leaves at its frame 32 without
// bursting; one that meets the opponent stops on "hit" and bursts on it.
TEST_F(ThreeFormAtmFighterTest, TheRunnersProjectileBurstsOnlyOnTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    ASSERT_NO_FATAL_FAILURE(switchTo(4));
    const struct {
        double gap;
        bool bursts;
    } cases[] = {{2500, false}, {180, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(standing());
        opponentAt(c.gap);
        const double hp = opponent()->hp;
        ASSERT_NO_FATAL_FAILURE(playMove("超必杀"));
        ASSERT_TRUE(waitFor([&] { return sprite("cb") != nullptr; }, 300)) << c.gap;
        const auto cb = sprite("cb");
        int last = 0;
        ASSERT_TRUE(waitFor([&] {
            if (sprite("cb")) last = cb->currentFrame();
            return !sprite("cb");
        }, 600)) << c.gap;
        if (c.bursts) {
            EXPECT_GE(last, 60) << "burst on to its end";
            EXPECT_LT(opponent()->hp, hp);
        } else {
            EXPECT_LE(last, 32) << "left before any burst";
            EXPECT_EQ(opponent()->hp, hp);
        }
    }
    noScriptErrors();
}

class ThreeFormAtmRoundsTest : public ThreeFormAtmFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

// The form is the root's frame, the counters its fields: a round lost as the runner is
// followed by a round the runner starts, with the counters as they were.
TEST_F(ThreeFormAtmRoundsTest, TheFormAndTheCountersLastIntoTheNextRound) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(switchTo(3));
    ASSERT_NO_FATAL_FAILURE(switchTo(4));
    field("cbslop", 3);
    me()->hp = 0;
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return ctrl()->gameRunData->round == 2; }, 3000));
    frames(60);
    EXPECT_EQ(form(), 4);
    EXPECT_EQ(clip()->className(), "threeFormAtmFighter::BoyanThirdClip");
    EXPECT_EQ(me()->hp, me()->hpMax);
    EXPECT_EQ(field("cbslop"), 3);
    EXPECT_EQ(field("kaichang"), 1);
    noScriptErrors();
}

// The warning lamps' last blow "ccbs1" (power 50000) knocks the opponent out from full HP.
TEST_F(ThreeFormAtmRoundsTest, TheWarningLampsLastBlowKnocksOut) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(waitFor([&] { return field("kaichang") == 1; }, 400));
    ASSERT_TRUE(standing());
    opponentAt(90);
    ASSERT_EQ(opponent()->hp, opponent()->hpMax);
    ASSERT_NO_FATAL_FAILURE(playMove("警灯闪光"));
    ASSERT_TRUE(waitFor([&] { return frame() >= 985 || opponent()->hp <= 0; }, 600)) << "on " << label() << " " << frame();
    EXPECT_LE(opponent()->hp, 0);
    ASSERT_TRUE(waitFor([&] { return ctrl()->gameRunData->round == 2; }, 3000)) << "the knock-out ends the round";
    noScriptErrors();
}

}  // namespace
