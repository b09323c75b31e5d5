// The three-form fighter through the engine, from its roster entry: its first form's set-up,
// each form switch and what it carries over (HP, energy, both gauges, position, facing, the
// hit model's union of forms, armour and a running cool-down), the return timer, the pocket
// space flag across forms, the shared hit-stop times each form writes, the stance's counter
// and the intro cut flag.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameConfig.h"
#include "data/EffectModel.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "support/MovieRig.h"

namespace {

class ThreeFormFighterTest : public testsupport::MovieRig {
protected:
    void fight() {
        // A shipped opponent: the carries lift it, and it has every engine label.
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("threeFormFighter", "", {}, "plainFighter"));
        frames(2);
    }
    int freeze(int type) const { return qarn::EffectModel::I()->getHitEffect(type)->freeze; }
    // Plays a switching move by label and waits for the new form's intro to end in neutral.
    void switchBy(const std::string& move, int toForm) {
        ASSERT_TRUE(startAction(move)) << move;
        ASSERT_TRUE(waitFor([&] { return form() == toForm; }, 400)) << move << " never left form " << form();
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 400)) << "the intro of form " << toForm << " stays on " << label();
    }
    bool neutral() const {
        return me()->actionState == qarn::FighterActionState::NORNAL && !machine().getCurAction() && !me()->isInAir;
    }
    // To form `n` by the fighter controller, as a move does, and its intro played out.
    void toForm(int n) {
        me()->getCtrler()->doWanKai(n);
        frames(1);
        ASSERT_TRUE(waitFor([&] { return form() == n && neutral(); }, 400)) << "form " << n << " never stood";
    }
    // Plays a move from neutral until it is back in neutral, loops or rests on a stop.
    void playOut(const std::string& move) {
        const int before = form();
        if (!startAction(move)) {
            EXPECT_NE(form(), before) << move << " did not start";  // a switch on its first frame
            return;
        }
        std::set<int> shown;
        int still = 0, last = frame();
        for (int i = 0; i < 3000; ++i) {
            if (neutral() || (!shown.insert(frame()).second && frame() != last) || still > 40) return;
            still = frame() == last ? still + 1 : 0;
            last = frame();
            me()->hp = me()->hpMax;
            frames(1);
        }
        ADD_FAILURE() << move << " never came back to neutral";
    }
    // The return timers running in the fight.
    int timers() const {
        int n = 0;
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (sp->getDisplay() && sp->getDisplay()->name == "bian") ++n;
        return n;
    }
    void toThirdForm() {
        me()->qi = 300;
        ASSERT_TRUE(startAction("招3"));
        ASSERT_TRUE(waitFor([&] { return form() == 4 && label() == "站立"; }, 300));
    }
};

TEST_F(ThreeFormFighterTest, TheFightStartsInTheFirstFormWithItsTableAndStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), 2);
    EXPECT_EQ(clipClass(), "threeFormFighter::FirstFormClip");
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 11);
    EXPECT_EQ(c.jumpPower(), 15);
    EXPECT_EQ(c.heavy(), 6);
    EXPECT_EQ(c.defenseType(), 0);
    EXPECT_EQ(model().getHitVO("tz")->power, 50);
    EXPECT_EQ(model().getHitVO("skjzz")->power, 450);
    for (const char* id : {"bs1", "bs21", "cbs1", "cbs4"}) EXPECT_TRUE(model().getHitVO(id)->isBisha()) << id;
    for (const char* id : {"sh1", "sh2", "swf1"}) EXPECT_TRUE(model().getHitVO(id)->isCatch()) << id;
    EXPECT_FALSE(model().getHitVO("sh21")->isCatch());
    EXPECT_FALSE(model().getHitVOByDisplayName("bianatm")) << "\"bian\" comes with the third form";
    EXPECT_FALSE(root()->get("xr").toBool()) << "no pocket space before the space clip";
    EXPECT_EQ(freeze(3), 100) << "the first form's idle frame wrote the heavy blow's hit-stop";
    EXPECT_EQ(freeze(11), 400);
    noScriptErrors();
}

// To the second form and back: the gauges, HP, energy, position and facing stay; the
// second form's own ids stay registered after the return, a shared id takes the first
// form's values again, and each form's idle frame writes its own hit-stop times.
TEST_F(ThreeFormFighterTest, SwitchingToTheSecondFormAndBackKeepsGaugesAndUnitesTheTables) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    me()->fzqi = 40;
    me()->energy = 70;
    const double hp = me()->hp = 600;
    const double x = me()->x();
    ASSERT_NO_FATAL_FAILURE(switchBy("万解", 3));
    EXPECT_EQ(clipClass(), "threeFormFighter::SecondFormClip");
    EXPECT_EQ(me()->qi, 300) << "the scripts take nothing from the gauge";
    // Both refill by themselves as time goes on: kept, not set anew.
    EXPECT_GE(me()->fzqi, 40);
    EXPECT_LT(me()->fzqi, 60);
    EXPECT_GE(me()->energy, 70);
    EXPECT_EQ(me()->energyMax, 100) << "no form sets the energy";
    EXPECT_EQ(me()->hp, hp);
    EXPECT_NEAR(me()->x(), x, 1);
    EXPECT_EQ(me()->direct(), 1);
    EXPECT_EQ(me()->getCtrler()->speed(), 8);
    EXPECT_EQ(me()->getCtrler()->defenseType(), 1);
    EXPECT_EQ(model().getHitVO("tz")->power, 20);
    EXPECT_EQ(model().getHitVO("k4")->power, 30) << "a first-form id the second lacks stays";
    EXPECT_EQ(freeze(7), 25);
    EXPECT_EQ(freeze(3), 50);
    EXPECT_TRUE(me()->isSteelBody) << "the second form stands armoured";

    ASSERT_NO_FATAL_FAILURE(switchBy("万解", 2));
    EXPECT_EQ(clipClass(), "threeFormFighter::FirstFormClip");
    EXPECT_EQ(model().getHitVO("tz")->power, 50);
    EXPECT_EQ(model().getHitVO("tz1")->power, 40) << "the second form's own id stays registered";
    EXPECT_EQ(me()->getCtrler()->speed(), 11);
    EXPECT_EQ(freeze(3), 100);
    EXPECT_EQ(freeze(7), 100);
    EXPECT_LT(me()->fzqi, 80);
    EXPECT_EQ(me()->hp, hp);
    noScriptErrors();
}

// "招3" below 50 points still changes into the third form and empties the gauge; its
// cool-down keeps special 3, guard and jump closed for 291 ticks in every form, and with no
// move restarting it the return timer brings the first form back 129 ticks after it came.
TEST_F(ThreeFormFighterTest, TheThirdSpecialChangesFormAndTheTimerAndCoolDownRunOn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 20;
    ASSERT_TRUE(startAction("招3"));
    int ticks = 0, waited = 0;
    ASSERT_TRUE(waitFor([&] { return form() == 4; }, 100));
    EXPECT_EQ(me()->qi, 0);
    EXPECT_EQ(me()->getCtrler()->speed(), 13);
    EXPECT_EQ(attackersNamed("bian"), 1);
    ASSERT_TRUE(waitFor([&] { ++waited; return label() == "站立"; }, 200));
    EXPECT_FALSE(action().zhao3);
    EXPECT_FALSE(action().defense);
    EXPECT_FALSE(action().jump);
    EXPECT_TRUE(action().attack) << "the other slots are open in neutral";
    ASSERT_TRUE(waitFor([&] { ++ticks; return form() == 2; }, 600)) << "the return timer never ran out";
    const int framesPerTick = qarn::GameConfig::FPS_GAME / 30;
    EXPECT_NEAR(waited + ticks, 128 * framesPerTick, 3 * framesPerTick) << "the timer runs from its frame 1 to 130";
    EXPECT_EQ(clipClass(), "threeFormFighter::FirstFormClip");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_FALSE(action().zhao3) << "the cool-down outlives the third form";
    EXPECT_FALSE(action().defense);
    // It ends on time and leaves the slots to the next return to neutral.
    frames(320);
    EXPECT_FALSE(action().zhao3);
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    EXPECT_TRUE(action().zhao3);
    EXPECT_TRUE(action().defense);
    noScriptErrors();
}

// The third form's "入" adds the space clip, which raises `xr` and keeps it through the
// return to the first form, whose second skill then plays its pocket-space variant.
TEST_F(ThreeFormFighterTest, ThePocketSpaceFlagCarriesAcrossFormsAndPicksTheVariant) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return form() == 4 && label() == "站立"; }, 300));
    ASSERT_TRUE(startAction("入"));
    ASSERT_TRUE(waitFor([&] { return form() == 2; }, 100)) << "入 returns to the first form";
    EXPECT_EQ(field("xr"), 1);
    EXPECT_EQ(attackersNamed("地图"), 1);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_EQ(field("xr"), 1);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([&] { return label() != "砍技2"; }, 20));
    EXPECT_EQ(label(), "砍技2空");
    noScriptErrors();
}

// The third form's grab drops the running timer and starts its own: one timer stays, and
// the form lasts a full run of it from the grab.
TEST_F(ThreeFormFighterTest, TheThirdFormsGrabRestartsTheReturnTimer) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(waitFor([&] { return form() == 4 && label() == "站立"; }, 300));
    frames(60);
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(until(80, 20));
    EXPECT_EQ(attackersNamed("bian"), 2) << "two timers were launched in all";
    EXPECT_EQ(timers(), 1) << "the first was dropped";
    int frames = 0;
    ASSERT_TRUE(waitFor([&] { ++frames; return form() == 2; }, 600));
    EXPECT_GT(frames, 100 * qarn::GameConfig::FPS_GAME / 30) << "the fresh timer ran from the grab";
    noScriptErrors();
}

// The grab's carry, armed again at its neutral, acts only while the grab's frames hold the
// carry point: the standing fighter pulls nobody.
TEST_F(ThreeFormFighterTest, TheThirdFormsGrabStopsCarryingWhenItEnds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(toThirdForm());
    ASSERT_TRUE(startAction("砍1"));
    // The opponent cannot be caught, so the grab runs out to its neutral at 97.
    ASSERT_TRUE(waitFor([&] {
        opponent()->isAllowBeHit = false;
        return frame() == 96;
    }, 100));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 4));
    opponent()->isAllowBeHit = true;
    opponent()->x(me()->x() + 400);
    const double x = opponent()->x();
    frames(30);
    ASSERT_EQ(form(), 4);
    EXPECT_NEAR(opponent()->x(), x, 1) << "the standing fighter still pulls the opponent in";
    noScriptErrors();
}

// "砍技1" returns to the first form dropping two timers: with a second one running (the
// first form changed again while a timer the third form left was still running), none
// outlives the return.
TEST_F(ThreeFormFighterTest, TheThirdFormsFirstSkillDropsBothTimersAtItsReturn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(toThirdForm());
    startAction("暴风");  // back to the first form on its first frame, its timer left running
    ASSERT_TRUE(waitFor([&] { return form() == 2 && label() == "站立"; }, 300));
    ASSERT_NO_FATAL_FAILURE(toThirdForm());
    ASSERT_EQ(timers(), 2);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return form() == 2; }, 200));
    frames(2);
    EXPECT_EQ(timers(), 0) << "a return timer survived the return to the first form";
    noScriptErrors();
}

// The second form's "砍技11" carries no hit box; its quick get-up steps forward and stands.
TEST_F(ThreeFormFighterTest, TheSecondFormsFollowUpHitsNothingAndItsGetUpRuns) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(toForm(3));
    opponent()->x(me()->x() + 70);
    const double hp = opponent()->hp;
    play("砍技11");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    EXPECT_EQ(opponent()->hp, hp) << "砍技11 struck";

    opponent()->x(me()->x() + 400);
    const double x = me()->x();
    play("起身");
    ASSERT_TRUE(until(1015, 10)) << "the get-up never reaches its step";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 20));
    EXPECT_GT(me()->x(), x + 10);
    noScriptErrors();
}

// The first form's super shows the stage flash on the game layer, the container the camera
// moves, not over the fight screen and its HUD.
TEST_F(ThreeFormFighterTest, TheSupersFlashLiesOnTheGameLayer) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1033, 400));
    auto flash = clip()->get("pmtx3").as<rt::DisplayObject>();
    ASSERT_TRUE(flash);
    auto players = ctrl()->gameState->playerLayer();
    EXPECT_EQ(flash->parent().get(), players->parent().get());
    noScriptErrors();
}

// The stance: skill 2 in it charges 5 points and returns to the stance; a hit taken in it
// costs no HP and plays the counter. Its cool-down closes skill 1.
TEST_F(ThreeFormFighterTest, TheStanceChargesAndCountersAHitWithoutLosingHp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 100;
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return label() == "砍技11"; }, 60));
    EXPECT_FALSE(action().skill1);
    const double qi = me()->qi;
    press({"up", "attack"});
    ASSERT_TRUE(waitFor([&] { return label() == "砍技10"; }, 10));
    ASSERT_TRUE(waitFor([&] { return label() == "砍技11"; }, 10));
    EXPECT_EQ(me()->qi, qi + 5);
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    frames(2);
    EXPECT_EQ(label(), "砍技12");
    EXPECT_EQ(me()->hp, hp);
    noScriptErrors();
}

// The first intro plays whole; once a switch has begun, every later intro of the first form
// ends at frame 1617.
TEST_F(ThreeFormFighterTest, AfterTheFirstSwitchTheFirstFormsIntroEndsEarly) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_NO_FATAL_FAILURE(switchBy("万解", 3));
    ASSERT_TRUE(startAction("万解"));
    ASSERT_TRUE(waitFor([&] { return form() == 2; }, 100));
    ASSERT_TRUE(waitFor([&] { return frame() >= 1604; }, 10)) << "no intro after the switch";
    int last = 0;
    ASSERT_TRUE(waitFor([&] {
        if (label() == "开场") last = frame();
        return label() == "站立";
    }, 200));
    EXPECT_LT(last, 1617) << "the intro ran on past the cut";
    EXPECT_GT(last, 1610);
    noScriptErrors();
}

// The second and third forms are reached only by switching: every label of theirs plays
// through with no script failure (a return to the first form on the way is undone).
TEST_F(ThreeFormFighterTest, EveryLabelOfTheOtherFormsPlaysWithNoScriptFailure) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const std::set<std::string> held(qarn::MovieContract::heldLabels().begin(), qarn::MovieContract::heldLabels().end());
    for (int n : {3, 4}) {
        ASSERT_NO_FATAL_FAILURE(toForm(n));
        const auto labels = clip()->labels();
        for (const auto& l : labels) {
            if (held.contains(l.name)) continue;
            if (form() != n || !neutral()) ASSERT_NO_FATAL_FAILURE(toForm(n));
            SCOPED_TRACE("form " + std::to_string(n) + ", " + l.name);
            ASSERT_NO_FATAL_FAILURE(playOut(l.name));
            if (!neutral() && form() == n) machine().idle();
        }
    }
    noScriptErrors();
}

// The first form's air skill drops on the opponent from above it and cuts it with its own
// "tz" (the second form's shares the id, so only the first form's power tells them apart).
TEST_F(ThreeFormFighterTest, TheFirstFormsAirSkillCutsTheOpponentItDropsOn) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const double gap : {30.0, 110.0, 260.0}) {
        ASSERT_TRUE(waitFor([&] { return neutral() && opponent()->actionState == qarn::FighterActionState::NORNAL; }, 300));
        me()->x(400);
        opponent()->x(400 + gap);
        me()->direct(1);
        opponent()->direct(-1);
        frames(1);
        const double hp = opponent()->hp;
        ASSERT_TRUE(startAction("跳招"));
        ASSERT_TRUE(waitFor([&] { return opponent()->hurtHit && opponent()->hurtHit->id == "tz"; }, 60)) << "gap " << gap;
        EXPECT_EQ(hp - opponent()->hp, 50) << "the first form's record strikes";
    }
    noScriptErrors();
}

}  // namespace
