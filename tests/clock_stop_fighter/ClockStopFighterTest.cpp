// The clock-stop fighter through the engine, from its roster entry: its root (table,
// statistics, the character clip under `mc1`, no flags), the standing frame (armour, the
// lasting fire hit-stop change, the HP it gives, the pauses it lifts), the time stop from
// the second special's follow-up and from the super (the round clock held and given back,
// the opponent held in state 13, the owner's `zhao1` slot locked, the summed damage taken
// at once) and the grab ultimate's two branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "data/GameRunDataVO.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "state/GameState.h"
#include "support/ClockHoldRig.h"

namespace {

class ClockStopFighterTest : public testsupport::ClockHoldRig {
protected:
    void fight() { ASSERT_NO_FATAL_FAILURE(ClockHoldRig::fight("clockStopFighter")); }
    // The time stop from the second special's follow-up "招22", run until its clip shows
    // `frame`.
    void stopTimeUntil(int frame) {
        play("招22");
        ASSERT_TRUE(waitFor([this, frame] { return stopFrame() >= frame; }, 200)) << "no time stop: " << label();
    }
    bool standing() const { return me()->actionState == 0 && label() == "站立"; }
};

// A real fight: the round clock counts, HP counts.
class ClockStopRoundTest : public ClockStopFighterTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

TEST_F(ClockStopFighterTest, TheRootHandsOverMc1WithItsStatisticsAndTable) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    ASSERT_EQ(clip(), root()->get("mc1").as<rt::MovieClip>());
    EXPECT_TRUE(root()->get("mc").isUndefined()) << "a movie reading the opponent's mc finds nothing";
    EXPECT_TRUE(root()->get("timeHalted").isUndefined());
    EXPECT_EQ(me()->getCtrler()->speed(), 7);
    EXPECT_EQ(me()->getCtrler()->jumpPower(), 13);
    EXPECT_EQ(me()->energyMax, 400);
    EXPECT_EQ(me()->customHpMax, 1800);
    EXPECT_FALSE(hit("shitingzx")) << "the time stop's release hit finds none";
    for (const char* id : {"xi", "z22", "s1", "cbs11"}) EXPECT_TRUE(hit(id)->isCatch()) << id;
    for (const char* id : {"sbs12", "sbs13", "cbs11", "cbs123", "cbs13"}) EXPECT_TRUE(hit(id)->isBisha()) << id;
    EXPECT_FALSE(hit("sb1")->isBisha());
    EXPECT_EQ(hit("cbs13")->power, 10000);
}

// Every return to standing arms the fighter without a glow and gives it 1 HP (none past
// the maximum); the fire hit-stop is 30 ms from the first standing frame on.
TEST_F(ClockStopFighterTest, StandingArmsTheFighterGivesOneHpAndShortensFireFreezes) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_TRUE(me()->isSteelBody);
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(7)->freeze, 30);
    me()->hp = me()->hpMax - 5;
    play("走");
    frames(2);
    machine().idle();
    frames(1);
    EXPECT_EQ(me()->hp, me()->hpMax - 4);
    EXPECT_TRUE(me()->isSteelBody);
    me()->hp = me()->hpMax;
    play("走");
    frames(2);
    machine().idle();
    frames(1);
    EXPECT_EQ(me()->hp, me()->hpMax) << "capped";
    noScriptErrors();
}

// An armoured stand takes a plain hit without a hurt; after the move's endAct the armour
// is gone until the next armour frame.
TEST_F(ClockStopRoundTest, ArmourHoldsWhileStandingAndEndsWithEndAct) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 100));
    EXPECT_LT(me()->hp, hp);
    EXPECT_EQ(me()->actionState, 0) << "no hurt under armour";
    frames(20);
    ASSERT_TRUE(waitFor([this] { return standing(); }, 60));
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(750, 60)) << label();
    EXPECT_FALSE(me()->isSteelBody);
    noScriptErrors();
}

// The fight logic paused for a hit-stop or a super screen runs again on the next stage
// frame while the opponent is in a super move (state 12 or 13) or this fighter holds a
// hurt; otherwise the pause holds.
TEST_F(ClockStopFighterTest, PausesGiveWayWhileTheOpponentSupersOrTheFighterIsHurt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Case {
        const char* what;
        int opponentState;
        bool hurt;
        bool resumed;
        bool menu = false;
    };
    for (const Case& c : {Case{"neither", 0, false, false}, Case{"an opponent's super", 12, false, true},
                          Case{"an opponent's ultimate", 13, false, true}, Case{"a held hurt", 0, true, true},
                          Case{"the pause menu in an opponent's super", 12, false, false, true}}) {
        opponent()->actionState = c.opponentState;
        me()->hurtHit = c.hurt ? hit("k1") : nullptr;
        ctrl()->pause(c.menu);
        frames(2);
        EXPECT_EQ(c.menu ? !ctrl()->isPauseGame() : !ctrl()->isPause(), c.resumed) << c.what;
        ctrl()->resume(c.menu);
    }
    opponent()->actionState = 0;
    me()->hurtHit = nullptr;
    noScriptErrors();
}

// While time stands the round clock stands, the opponent is held on its frame in state 13
// with its slots empty, the owner cannot be hit and its zhao1 slot stays empty; no root
// flag is raised. After the clip has left the clock counts on from the held value and the
// opponent's slots are open again.
TEST_F(ClockStopRoundTest, TheClockIsHeldAndTheOpponentFrozenUntilTheRelease) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(10));
    auto& run = *ctrl()->gameRunData;
    const int held = run.gameTime;
    ASSERT_GT(held, 0);
    const int opponentFrame = opponentClip()->currentFrame();
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 50; }, 200));
    EXPECT_EQ(run.gameTime, held);
    EXPECT_EQ(opponent()->actionState, 13);
    EXPECT_EQ(opponentClip()->currentFrame(), opponentFrame);
    EXPECT_FALSE(opponentAction().attack);
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_FALSE(action().zhao1) << "zhao1 stays empty";
    EXPECT_TRUE(root()->get("timeHalted").isUndefined()) << "no flag for other movies";
    ASSERT_TRUE(waitFor([this] { return !stopClip(); }, 60)) << "the clip leaves at its frame 62";
    EXPECT_TRUE(opponentAction().attack) << "re-armed";
    frames(140);
    EXPECT_LT(run.gameTime, held) << "the clock counts on";
    EXPECT_GE(run.gameTime, held - 3);
    noScriptErrors();
}

// With one second left the engine's own countdown still reaches 0 between two rewrites of
// the held clock, and the round ends by time.
TEST_F(ClockStopRoundTest, TheLastSecondStillRunsOut) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(1));
    ASSERT_TRUE(waitFor([this] { return stopFrame() == 5; }, 20));
    ctrl()->gameRunData->gameTime = 1;
    ASSERT_TRUE(waitFor([this] { return ctrl()->gameRunData->isTimerOver; }, 90)) << "within one clock second";
}

// Hits on the held opponent take nothing off until frame 58, which takes their registered
// powers' sum off at once, through the opponent's defence once.
TEST_F(ClockStopRoundTest, TheHitsOfTheStopLandAsOneDeduction) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->attackRate(3);  // the sum is of registered powers: the rate does not enter it
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(8));
    EXPECT_FALSE(opponent()->isAllowBeHit) << "out of reach until the clip's frame 15";
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 16; }, 100));
    const double before = opponent()->hp;
    opponent()->beHit(hit("kj24"));
    frames(2);
    opponent()->isAllowBeHit = true;  // past the engine's short gap after a hit
    opponent()->beHit(hit("s2"));
    frames(2);
    EXPECT_EQ(opponent()->hp, before) << "no loss while time stands";
    ASSERT_TRUE(waitFor([this] { return stopFrame() >= 59 || !stopClip(); }, 200));
    const double loss = 120 * std::clamp(2 - opponent()->defenseRate, 0.1, 1.0) - opponent()->defense;
    EXPECT_DOUBLE_EQ(opponent()->hp, before - loss);
    noScriptErrors();
}

// The stage and the HUD darken from frame 8 to 60 while the fighters keep their colours.
// On a stage without a background layer the fight screen's first child is the game layer
// itself: it darkens whole, once, and the tint goes no further.
TEST_F(ClockStopFighterTest, TheTintDarkensTheSceneryOnceAndGoesBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (const bool background : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(stopTimeUntil(2));
        auto game = stopClip()->parent()->parent();
        auto fightScreen = game->parent();
        if (!background) {
            ASSERT_NE(fightScreen->getChildAt(0), game);
            fightScreen->removeChildAt(0);
        }
        ASSERT_TRUE(waitFor([this] { return stopFrame() >= 9; }, 20));
        const auto shade = [](const rt::DisplayObjectPtr& d) { return d->colorTransform.redMultiplier; };
        auto players = stopClip()->parent();
        const auto hud = fightScreen->getChildAt(fightScreen->numChildren() - 1);
        EXPECT_DOUBLE_EQ(shade(fightScreen->getChildAt(0)), 0.4) << background;
        EXPECT_DOUBLE_EQ(shade(hud), background ? 0.4 : 1) << background;
        EXPECT_DOUBLE_EQ(shade(game->getChildAt(0)), background ? 0.4 : 1) << "the map layer, darkened once";
        EXPECT_DOUBLE_EQ(shade(players), 1) << "the fighters keep their colours";
        ASSERT_TRUE(waitFor([this] { return !stopClip(); }, 200));
        EXPECT_DOUBLE_EQ(shade(fightScreen->getChildAt(0)), 1);
        EXPECT_DOUBLE_EQ(shade(game->getChildAt(0)), 1);
        ASSERT_TRUE(waitFor([this] { return standing(); }, 100));
    }
}

// The sum may take the opponent to 0 HP or below; the time stop never knocks it out, and
// the round goes on.
TEST_F(ClockStopRoundTest, TheSumDoesNotKnockOut) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(stopTimeUntil(16));
    opponent()->hp = 20;
    opponent()->beHit(hit("kj24"));
    ASSERT_TRUE(waitFor([this] { return !stopClip(); }, 200));
    EXPECT_LE(opponent()->hp, 0);
    EXPECT_TRUE(opponent()->isAlive);
    EXPECT_NE(opponent()->actionState, qarn::FighterActionState::DEAD);
    EXPECT_FALSE(ctrl()->gameRunData->isTimerOver);
    noScriptErrors();
}

// The charge gains 40 qi and 30 HP in its pulses and opens its follow-up "招22" on the
// zhao2 input, which stops time.
TEST_F(ClockStopFighterTest, TheChargeOpensTheTimeStopFollowUp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 0;
    me()->hp = me()->hpMax - 100;
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(694, 80)) << label();
    EXPECT_EQ(action().zhao2, std::optional<std::string>("招22"));
    EXPECT_DOUBLE_EQ(me()->qi, 40);
    EXPECT_DOUBLE_EQ(me()->hp, me()->hpMax - 70);
    play("招22");
    ASSERT_TRUE(waitFor([this] { return stopClip() != nullptr; }, 40)) << label();
    noScriptErrors();
}

// The super forces the opponent into its hurt, strikes it with "sb1" directly, stops time
// and takes 100 qi at its frame 953.
TEST_F(ClockStopFighterTest, TheSuperStrikesAndStopsTime) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 150;
    play("必杀");
    ASSERT_TRUE(until(899, 200)) << label();
    EXPECT_TRUE(opponent()->hurtHit && opponent()->hurtHit->id == "sb1") << "struck directly";
    EXPECT_EQ(opponentClip()->currentLabel(), "被打");
    ASSERT_TRUE(waitFor([this] { return stopClip() != nullptr; }, 10)) << "time stops";
    const double qi = me()->qi;
    ASSERT_TRUE(until(954, 200)) << label();
    EXPECT_DOUBLE_EQ(me()->qi, std::max(0.0, qi - 100));
    noScriptErrors();
}

// The up-super's last wave stays inside the stage's bounds; the effects launched with it
// (the ground fire) and by the other moves may leave them.
TEST_F(ClockStopFighterTest, OnlyTheLastWaveStaysInsideTheStage) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(1017, 200)) << label();
    effect().endBisha();
    frames(2);
    const auto sprite = [this](const char* name) -> qarn::GameSpritePtr {
        for (const auto& s : screen->getGameSprites())
            if (s->getDisplay() && s->getDisplay()->name == name) return s;
        return nullptr;
    };
    for (const auto& [name, crosses] : {std::pair{"sbs2", false}, std::pair{"dh", true}}) {
        auto s = sprite(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->allowCrossMapXY(), crosses) << name;
        EXPECT_EQ(s->allowCrossMapBottom(), crosses) << name;
    }
    noScriptErrors();
}

// The grab ultimate: a miss returns to neutral at frame 1082; a catch by "cbs11" plays
// "超必杀12" on, whose dive ends in "落下" and deals "cbs13" with the opponent held at `m`.
// (A catch lands only with the bodies touching; the caught hurt is given here.)
TEST_F(ClockStopRoundTest, TheGrabUltimateBranchesOnItsCatch) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 900);
    frames(2);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([this] { return frame() >= 1078; }, 60)) << label();
    EXPECT_EQ(label(), "超必杀");
    ASSERT_TRUE(waitFor([this] { return standing(); }, 30)) << "missed: " << label();

    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1076, 60)) << label();
    opponent()->hurtHit = hit("cbs11");  // the catch has caught
    ASSERT_TRUE(waitFor([this] { return frame() >= 1083; }, 10)) << label();
    ASSERT_EQ(label(), "超必杀12");
    effect().endBisha();
    opponent()->hp = opponent()->hpMax;
    ASSERT_TRUE(waitFor([this] { return frame() >= 1300 || label() == "站立"; }, 600)) << label();
    EXPECT_EQ(label(), "落下");
    EXPECT_LT(opponent()->hp, opponent()->hpMax / 2) << "struck with the power of 10000";
    const double dx = std::abs(opponent()->x() - me()->x());
    EXPECT_LT(dx, 150) << "held at m";
    noScriptErrors();
}

}  // namespace
