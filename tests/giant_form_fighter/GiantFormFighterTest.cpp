// The giant-form fighter through the engine, from its roster entry: its forms and their
// switches (the human form to the giant and back, the form kept over a round's reset), the
// giant's stamina, the counter-transformation, the primal cut-scene holding the fight, and
// the stationary form (a roster entry of the test's own starting on root frame 4) with its
// giant allies joining, fighting under the computer and leaving.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "rt/Array.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"

namespace {

constexpr int HUMAN = 2;
constexpr int GIANT = 3;
constexpr int WARDEN = 4;

class GiantFormFighterTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& id = "giantFormFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(
            id, "", {{"giantFormWarden", "assets/fighter/giantFormFighter.movie", 3}}, "plainFighter"));
        runtime.stage()->addChild(screen);  // on show, as in the game: what is laid on it plays
        if (auto hud = qarn::GameUI::I()->getUIDisplay()) runtime.stage()->addChild(hud);  // and the HUD's
        frames(2);
    }
    // The stationary form measures the stage on its standing frame; at the fight's set-up the
    // fight screen is not there yet, so the first return to neutral in the fight measures it.
    void wardenFight() {
        ASSERT_NO_FATAL_FAILURE(fight("giantFormWarden"));
        play("落地");
        ASSERT_TRUE(standing(100));
        frames(2);
    }
    qarn::FighterCtrler& ctrler() const { return *me()->getCtrler(); }
    // In one of its two idle poses (the human form picks one at random on each return).
    bool standing(int limit = 1500) {
        return waitFor([&] { return label() == "站立" || label() == "站立2"; }, limit);
    }
    // Plays the human form's transformation until the giant stands in its entrance.
    void intoGiant() {
        play("万解");
        ASSERT_TRUE(waitFor([&] { return form() == GIANT; }, 200)) << "the root shows the giant";
    }
    // The fighters of the fighter's side in the fight other than the fighter itself.
    std::vector<qarn::FighterMainPtr> allies() const {
        std::vector<qarn::FighterMainPtr> out;
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto f = std::dynamic_pointer_cast<qarn::FighterMain>(sp); f && f != me() && f->team() == me()->team())
                out.push_back(f);
        return out;
    }
};

TEST_F(GiantFormFighterTest, TheMoviePassesTheCheckAndTheHumanFormSetsItsStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_EQ(form(), HUMAN);
    EXPECT_EQ(root()->get("FIGHTER_NAME").toString(), "洛岑");
    EXPECT_EQ(ctrler().speed(), 8) << "the standing frame sets 8 over the form's 7";
    EXPECT_EQ(ctrler().jumpPower(), 15);
    EXPECT_EQ(ctrler().heavy(), 3);
    EXPECT_EQ(me()->energyMax, 100);
    EXPECT_TRUE(ctrler().hitModel->getHitVO("tz4"));
    EXPECT_FALSE(ctrler().hitModel->getHitVO("rgj")) << "a giant id before the first switch";
    noScriptErrors();
}

// The transformation moves the root to the giant: HP kept, energy refilled to 500, the
// giant's entrance played; the stamina exit brings the human form back on "成人" with 100
// energy, and both forms' ids stay in the attack table.
TEST_F(GiantFormFighterTest, TheHumanTurnsGiantAndTheStaminaExitTurnsItBack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 640;
    ASSERT_NO_FATAL_FAILURE(intoGiant());
    const auto titleShown = [] {
        auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
        for (int i = 0; hud && i < hud->numChildren(); ++i)
            if (hud->getChildAt(i)->className() == "giantFormFighter::ScreenTitle") return true;
        return false;
    };
    EXPECT_TRUE(titleShown()) << "the title card over the HUD";
    EXPECT_EQ(me()->hp, 640);
    EXPECT_EQ(me()->energyMax, 500);
    EXPECT_EQ(ctrler().heavy(), 6);
    ASSERT_TRUE(waitFor([&] { return label() == "开场"; }, 30)) << "the entrance is played again after the switch";
    EXPECT_EQ(qarn::EffectCtrl::I()->shineMaxCount, 1);
    ASSERT_TRUE(waitFor([&] { return !superScreenOpen(); }, 200)) << "the entrance ends the transformation's super screen";
    EXPECT_TRUE(waitFor([&] { return !titleShown(); }, 49)) << "the card leaves on its frame 49";
    play("招2");
    ASSERT_TRUE(waitFor([&] { return form() == HUMAN; }, 60));
    ASSERT_TRUE(waitFor([&] { return label() == "成人"; }, 30));
    EXPECT_EQ(me()->energyMax, 100);
    EXPECT_EQ(me()->energy, 100);
    EXPECT_EQ(qarn::EffectCtrl::I()->shineMaxCount, 3);
    EXPECT_EQ(ctrl()->gameState->camera->autoZoomMax, 2.5);
    EXPECT_TRUE(ctrler().hitModel->getHitVO("rgj")) << "the giant's ids stay registered";
    EXPECT_EQ(ctrler().hitModel->getHitVO("k1")->power, 20) << "the human form's k1 again";
    noScriptErrors();
}

// The root's form switch: the label of the last switch is what every pending replay plays,
// so a switch back within 100 ms leaves the human form on "成人", never the giant's "开场".
TEST_F(GiantFormFighterTest, ASwitchBackWithinItsReplayTimeWinsTheReplay) {
    ASSERT_NO_FATAL_FAILURE(fight());
    root()->call("pathSwitch", {1, "开场"});
    EXPECT_EQ(form(), GIANT);
    EXPECT_EQ(label(), "开场");
    root()->call("pathSwitch", {-1, "成人"});
    EXPECT_EQ(form(), HUMAN);
    frames(12);
    EXPECT_EQ(label(), "成人");
    EXPECT_EQ(root()->get("lastSwitchParam").as<rt::Object>()->get("label").toString(), "成人");
    root()->call("pathSwitch", {1});
    EXPECT_EQ(form(), GIANT) << "without a label the switch ends in neutral";
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

// The double-tap run counts walk starts in the root's `abc`: a walk let go before its frame
// 23 turns the next walk, however much later, into the run; one held past 23 resets it.
TEST_F(GiantFormFighterTest, AWalkLetGoEarlyTurnsTheNextWalkIntoTheRun) {
    struct Case {
        int releasedOn;
        bool runs;
    };
    for (const Case c : {Case{20, true}, Case{30, false}}) {
        ASSERT_NO_FATAL_FAILURE(fight());
        me()->direct(1);
        hold({"right"});
        ASSERT_TRUE(until(c.releasedOn, 60)) << c.releasedOn;
        release();
        ASSERT_TRUE(standing(60));
        frames(30);
        hold({"right"});
        const bool ran = waitFor([&] { return label() == "跑1" || label() == "跑"; }, 30);
        release();
        EXPECT_EQ(ran, c.runs) << "released on " << c.releasedOn;
        noScriptErrors();
        TearDown();
        SetUp();
    }
}

// The steam charge's aura turns the owner's super gauge into HP, 0.266666 qi for 0.5 HP a
// pass, and leaves once the gauge is all but spent; no enemy takes it as a target.
TEST_F(GiantFormFighterTest, TheSteamTurnsSuperGaugeIntoHpUntilTheGaugeIsSpent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = 500;
    me()->qi = 2;
    play("招2loop");
    ASSERT_TRUE(until(576, 60));
    EXPECT_EQ(attackersNamed("蒸汽元件"), 1);
    EXPECT_GE(me()->hp, 600) << "the charge's own heal";
    const double hp = me()->hp;
    const auto steamInFight = [&] {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (sp->getDisplay() && sp->getDisplay()->name == "蒸汽元件") return true;
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return !steamInFight(); }, 200)) << "the aura leaves with the gauge spent";
    EXPECT_LE(me()->qi, 0.266666);
    EXPECT_NEAR(me()->hp - hp, 0.5 * 7, 1.01) << "seven passes from 2 qi, at most one more";
    noScriptErrors();
}

// Between the rapid punches the player turns the fighter by the held direction, left
// winning when both are held; at 751 the move ends its action while the blows play on, and
// the shared hit-stop of hit type 3 is back at 400 ms once the super is over.
TEST_F(GiantFormFighterTest, TheRapidPunchesTurnByTheHeldDirection) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->direct(1);
    play("必杀");
    ASSERT_TRUE(until(747, 200));
    hold({"left", "right"});
    ASSERT_TRUE(until(752, 30));
    release();
    EXPECT_EQ(me()->direct(), -1);
    EXPECT_EQ(me()->actionState, 40);
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(3)->freeze, 50);
    ASSERT_TRUE(standing(300));
    EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(3)->freeze, 400);
    noScriptErrors();
}

// The giant's energy drains by 0.5 a stage frame; once less is left it leaves by itself.
TEST_F(GiantFormFighterTest, TheGiantLeavesWhenItsEnergyRunsOut) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(intoGiant());
    ASSERT_TRUE(standing(300));
    const double before = me()->energy;
    frames(10);
    EXPECT_LT(me()->energy, before);
    me()->energy = 0.2;
    ASSERT_TRUE(waitFor([&] { return form() == HUMAN; }, 60)) << "the stamina exit";
    noScriptErrors();
}

// The super and the ultimate end the giant form whatever energy is left.
TEST_F(GiantFormFighterTest, TheGiantsSupersEndTheForm) {
    for (const char* super : {"必杀", "超必杀"}) {
        ASSERT_NO_FATAL_FAILURE(fight());
        ASSERT_NO_FATAL_FAILURE(intoGiant());
        ASSERT_TRUE(standing(300));
        play(super);
        ASSERT_TRUE(waitFor([&] { return form() == HUMAN; }, 250)) << super;
        EXPECT_GT(me()->energy, 99) << super;
        EXPECT_EQ(qarn::EffectModel::I()->getHitEffect(3)->freeze, 400) << super;
        TearDown();
        SetUp();
    }
}

// A round's reset stands the fighter up where it started without touching its root: the
// giant stays the giant.
TEST_F(GiantFormFighterTest, TheFormIsKeptOverARoundReset) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(intoGiant());
    ASSERT_TRUE(standing(300));
    auto& run = *ctrl()->gameRunData;
    ctrl()->gameState->resetFight(run.p1FighterGroup, run.p2FighterGroup);
    frames(2);
    EXPECT_EQ(form(), GIANT);
    EXPECT_EQ(ctrler().heavy(), 6);
    noScriptErrors();
}

// The ultimate arms the counter-transformation; the next hit after an arm check plays
// "万解2" and deals no damage, and the transformation clears the flag.
TEST_F(GiantFormFighterTest, AnArmedFighterTurnsAHitIntoTheTransformation) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("超必杀");
    ASSERT_TRUE(standing(200));
    EXPECT_EQ(field("f"), 1);
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 50));
    frames(1);
    EXPECT_EQ(me()->hp, hp);
    ASSERT_TRUE(waitFor([&] { return field("f") == 0; }, 10)) << "the transformation disarms";
    ASSERT_TRUE(waitFor([&] { return form() == GIANT; }, 200));
    noScriptErrors();
}

// At 10 % HP or less the transformation plays the primal cinematic: its cut-scene lies on
// top of the fight screen and pauses the fight again on every frame of its holds, even
// after something else resumed it; in its running windows the fight runs; at its end the
// fight runs and the scene is gone.
TEST_F(GiantFormFighterTest, ThePrimalCutSceneHoldsTheFightAndLetsItGoAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = me()->hpMax * 0.1;
    play("万解");
    ASSERT_TRUE(waitFor([&] { return label() == "岩心巨人变身"; }, 10));
    ASSERT_TRUE(until(1451, 400));
    const auto scene = [&]() -> rt::MovieClipPtr {
        auto s = std::dynamic_pointer_cast<rt::MovieClip>(ctrl()->gameState->getChildByName("cbsvideo2"));
        return s;
    };
    const bool shown = waitFor([&] { return scene() && scene()->currentFrame() >= 20; }, 40);
    noScriptErrors();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ctrl()->isPause());
    ctrl()->resume();
    frames(1);
    EXPECT_TRUE(ctrl()->isPause()) << "the hold pauses the fight again";
    EXPECT_TRUE(scene()->getChildByName("mc")) << "the copy of the opponent";
    ASSERT_TRUE(waitFor([&] { return scene() && scene()->currentFrame() == 240; }, 300));
    EXPECT_FALSE(ctrl()->isPause()) << "the long running window";
    ASSERT_TRUE(waitFor([&] { return !scene(); }, 100));
    EXPECT_FALSE(ctrl()->isPause());
    EXPECT_EQ(form(), HUMAN) << "the cinematic is no transformation";
    noScriptErrors();
}

class WardenTest : public GiantFormFighterTest {};

// The stationary form: 500 HP, no moving, held at the stage's centre and at zoom 1.2.
TEST_F(WardenTest, TheStationaryGiantHoldsTheCentre) {
    ASSERT_NO_FATAL_FAILURE(wardenFight());
    EXPECT_EQ(form(), WARDEN);
    EXPECT_EQ(me()->hpMax, 500);
    auto map = ctrl()->gameState->getMap();
    const double centre = (map->left + map->right) / 2;
    frames(2);
    EXPECT_EQ(me()->x(), centre);
    me()->x(centre + 200);
    frames(1);
    EXPECT_EQ(me()->x(), centre);
    EXPECT_FALSE(machine().getAction()->moveLeft);
    EXPECT_FALSE(machine().getAction()->dash);
    EXPECT_EQ(ctrl()->gameState->camera->autoZoomMin, 1.2);
    EXPECT_EQ(qarn::EffectCtrl::I()->shineMaxCount, 2);
    noScriptErrors();
}

// While the stationary giant holds a hurt hit, any pause of the fight logic is lifted on
// the next stage frame.
TEST_F(WardenTest, AHurtHitLiftsEveryPause) {
    ASSERT_NO_FATAL_FAILURE(wardenFight());
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(me()->hurtHit);
    ctrl()->pause();
    frames(1);
    EXPECT_FALSE(ctrl()->isPause());
}

// Each call puts one more ally on the fighter's side, 5 px behind it, driven by the
// computer; a second call of the same kind overwrites the kept reference but leaves the
// first ally in the fight. The ally loses no HP to hits and fights on its own.
TEST_F(WardenTest, AlliesJoinTheSideAndFightUnderTheComputer) {
    ASSERT_NO_FATAL_FAILURE(wardenFight());
    me()->direct(-1);
    play("165");
    ASSERT_TRUE(until(179, 200));
    ASSERT_EQ(allies().size(), 1u);
    auto first = allies()[0];
    EXPECT_EQ(first->x(), me()->x() + 5) << "facing left, 5 px to its right";
    EXPECT_EQ(first->getDisplay()->get("main").as<qarn::FighterMain>(), first);
    EXPECT_EQ(first->getCtrler()->hitModel->getHitVO("zh1")->hitType, 3) << "the ally's table is its own";
    EXPECT_EQ(ctrler().hitModel->getHitVO("zh1")->hitType, 1);
    ASSERT_TRUE(standing(200));
    play("165");
    ASSERT_TRUE(until(180, 200));
    EXPECT_EQ(allies().size(), 2u) << "the first ally stays";
    play("195");
    ASSERT_TRUE(until(212, 200));
    EXPECT_EQ(allies().size(), 3u);
    auto second = allies().back();
    EXPECT_EQ(second->hpMax, 100);
    // Hit, the ally keeps its HP and shows no hurt.
    const double hp = first->hp;
    auto blow = std::make_shared<qarn::HitVO>();
    blow->id = "k1";
    blow->power = 80;
    blow->owner(opponent());
    first->beHit(blow, std::nullopt);
    frames(2);
    EXPECT_EQ(first->hp, hp);
    EXPECT_FALSE(first->hurtHit);
    // The computer moves it from its standing pose.
    const auto allyLabel = [&] { return std::dynamic_pointer_cast<rt::MovieClip>(first->getDisplay()->get("mc").as<rt::MovieClip>())->currentLabel(); };
    EXPECT_TRUE(waitFor([&] { return allyLabel() != "站立"; }, 600)) << "the ally acts";
    noScriptErrors();
}

// The enemy's fall ends every ally on the next stage frame.
TEST_F(WardenTest, AlliesFallWhenTheirEnemyIsDown) {
    ASSERT_NO_FATAL_FAILURE(wardenFight());
    play("195");
    ASSERT_TRUE(until(212, 200));
    ASSERT_EQ(allies().size(), 1u);
    auto ally = allies()[0];
    ASSERT_TRUE(ally->isAlive);
    opponent()->isAlive = false;
    frames(3);
    EXPECT_FALSE(ally->isAlive);
    EXPECT_FALSE(ally->getDisplay()->visible);
    opponent()->isAlive = true;
    noScriptErrors();
}

// An ally whose time is up falls and stays hidden out of reach; the first ally leaves the
// fight after its closing move.
TEST_F(WardenTest, AlliesFallWhenTheirTimeIsUpAndTheFirstLeavesAfterItsClosingMove) {
    ASSERT_NO_FATAL_FAILURE(wardenFight());
    play("165");
    ASSERT_TRUE(until(180, 200));
    ASSERT_TRUE(standing(200));
    play("195");
    ASSERT_TRUE(until(212, 200));
    ASSERT_EQ(allies().size(), 2u);
    auto first = allies()[0];
    auto second = allies()[1];
    second->getDisplay()->set("hp", 0);
    frames(2);
    EXPECT_FALSE(second->isAlive);
    EXPECT_FALSE(second->getDisplay()->visible);
    ctrl()->actionEnable = false;  // the computer holds still while the closing moves play
    second->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("砍技2"));
    first->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("砍技2"));
    ASSERT_TRUE(waitFor([&] { return allies().size() == 1u; }, 200)) << "the first ally has left";
    EXPECT_EQ(allies()[0], second) << "the fallen second ally stays";
    noScriptErrors();
}

}  // namespace
