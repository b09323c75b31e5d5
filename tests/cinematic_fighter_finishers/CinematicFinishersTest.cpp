// The cinematic fighter's ultimates and charged beams in fights against the plain fighter:
// what each finisher takes from the screen (input, the opponent, the HUD, the stage, the
// camera) and gives back at its end or when it is cut short, and the beams' charge steps,
// gauge costs, side-step and teleport.
#include <algorithm>
#include <set>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "map/MapMain.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/IGameUI.h"
#include "ui/GameUI.h"

namespace {

class CinematicFinishersTest : public testsupport::MovieRig {
protected:
    void fightCinematic() {
        ASSERT_NO_FATAL_FAILURE(
            fight("cinematicFighter", "", {{"cinematicFighter", "assets/fighter/cinematicFighter.movie", 1}}, "plainFighter"));
        runtime.stage()->addChild(screen);  // on show, as in the game: overlays laid on it play
    }
    bool actionsOn() const { return qarn::GameCtrl::I()->actionEnable; }
    bool hudShown() const { return ctrl()->gameState->gameUI->getUI()->getUI()->visible; }
    bool stageShown() const { return ctrl()->gameState->getMap()->mapLayer->visible; }
    bool opponentShown() const { return opponent()->mc()->visible; }
    // The overlay the clip keeps under `name` while it lies on the fight screen, or none.
    rt::DisplayObjectPtr overlay(const std::string& name) const {
        auto kept = std::dynamic_pointer_cast<rt::DisplayObject>(clip()->get(name).toObject());
        return kept && kept->parent().get() == ctrl()->gameState.get() ? kept : nullptr;
    }
    std::string overlayClass(const std::string& name) const {
        auto o = overlay(name);
        return o ? o->className() : std::string();
    }
    double clipField(const char* name) const { return clip()->get(name).toNumber(); }
};


// A real fight (HP counts, a knock-out ends the round), for the finishes that knock out.
class CinematicKnockOutTest : public CinematicFinishersTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_CPU; }
};

// Below a taunt count of 3 the ultimate takes the input, the opponent and the HUD, opens
// the super screen with its letterbox and the cut-in for the fighter's side, then gives
// the HUD, the opponent and the fight back for the rush, and at its end the input too.
TEST_F(CinematicFinishersTest, TheFirstFinisherTakesTheScreenAndGivesItBack) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(120);
    me()->qi = 300;
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    ASSERT_TRUE(until(1822, 30));
    EXPECT_FALSE(actionsOn()) << "no fighter takes input";
    EXPECT_FALSE(opponentShown());
    ASSERT_TRUE(until(1831, 60));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_FALSE(hudShown());
    EXPECT_TRUE(stageShown()) << "the stage comes back at once on the super screen";
    EXPECT_EQ(overlayClass("blackLines"), "cinematicFighter::BlackLines");
    ASSERT_TRUE(until(1869, 180));
    EXPECT_FALSE(overlay("blackLines"));
    EXPECT_EQ(overlayClass("ustkScene"), "cinematicFighter::ustkScene") << "the fighter stands on the left";
    ASSERT_TRUE(until(1919, 240));
    EXPECT_FALSE(overlay("ustkScene"));
    EXPECT_TRUE(overlay("speedline4"));
    EXPECT_FALSE(superScreenOpen());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(opponentShown());
    EXPECT_TRUE(me()->isSteelBody);
    EXPECT_FALSE(actionsOn()) << "the rush runs without input";
    int last = 0;
    std::set<std::string> hurtBy;
    ASSERT_TRUE(waitFor([&] {
        last = std::max(last, frame());
        if (opponent()->hurtHit) hurtBy.insert(opponent()->hurtHit->id);
        return label() == "站立";
    }, 900));
    for (const char* id : {"cbs1", "cbs2", "cbs"}) EXPECT_TRUE(hurtBy.contains(id)) << "the rush strikes with " << id;
    EXPECT_GT(opponent()->hp, 0);
    EXPECT_EQ(last, 2006) << "without a knock-out the idle of 2007 ends the move there";
    EXPECT_TRUE(actionsOn());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(stageShown());
    EXPECT_TRUE(opponentShown());
    EXPECT_FALSE(me()->isSteelBody);
    for (const char* name : {"blackLines", "ustkScene", "speedline4", "desFin"}) EXPECT_FALSE(overlay(name)) << name;
    noScriptErrors();
}

// A hit before the super screen cuts the ultimate short: back on its feet the fighter
// gives back the input and shows the opponent it had hidden.
TEST_F(CinematicFinishersTest, AFirstFinisherCutShortGivesBackWhatItTook) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(120);
    me()->qi = 300;
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    ASSERT_FALSE(opponentShown());
    ASSERT_TRUE(hitOnce("k1", 10));
    EXPECT_FALSE(superScreenOpen()) << "hit before the super screen";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
    frames(2);
    EXPECT_TRUE(opponentShown());
    EXPECT_TRUE(actionsOn());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(stageShown());
    noScriptErrors();
}

// The cut-in is drawn for the side the fighter stands on.
TEST_F(CinematicFinishersTest, TheCutInFollowsTheFightersSide) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    me()->x(700);
    opponent()->x(580);
    me()->direct(-1);
    frames(1);
    me()->qi = 300;
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    ASSERT_TRUE(until(1869, 240));
    EXPECT_EQ(overlayClass("ustkScene"), "cinematicFighter::ustkScene2");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 900));
    noScriptErrors();
}

// Near the stage's side the rush's last hits crash the opponent into the wall: the crack
// comes at the opponent, and the move still ends in neutral with the input back.
TEST_F(CinematicFinishersTest, TheRushCrashesAnOpponentAtTheSideIntoTheWall) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    const double right = ctrl()->gameState->getMap()->right;
    me()->x(right - 260);
    opponentAt(120);
    me()->qi = 300;
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 1200));
    EXPECT_EQ(attackersNamed("wall"), 1);
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// A knock-out by the rush plays the destructive finish on a second super screen with the
// overlay for the fighters' sides and the sound, and the move ends at 2054 with all back.
TEST_F(CinematicKnockOutTest, AKnockOutByTheRushPlaysTheDestructiveFinish) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(120);
    me()->qi = 300;
    opponent()->hp = 1;
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    // The computer opponent kept ahead until the rush starts.
    ASSERT_TRUE(waitFor([&] {
        opponent()->x(me()->x() + 100);
        return frame() >= 1919;
    }, 400));
    ASSERT_TRUE(waitFor([&] { return frame() >= 1988 && frame() < 2054; }, 1200)) << "the KO watch goes to ustkEnd";
    ASSERT_TRUE(until(1994, 120));
    EXPECT_EQ(opponent()->hp, 0);
    EXPECT_TRUE(superScreenOpen());
    EXPECT_EQ(overlayClass("desFin"), "cinematicFighter::destructiveFinish") << "the fighter stands on the left";
    EXPECT_TRUE(clip()->get("finSnd").toObject()) << "the sound is kept while it plays";
    ASSERT_TRUE(until(2052, 360));
    EXPECT_FALSE(overlay("desFin"));
    ASSERT_TRUE(waitFor([&] { return frame() == 1 || frame() > 2054; }, 120));
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(opponentShown());
    noScriptErrors();
}

// At a taunt count of 3 the ultimate turns into the second finisher (the count back to 0,
// the opponent not hidden); its grab takes the stage, the HUD and the input, tilts and
// carries the opponent and keeps its armour off, and its end gives everything back with
// the fighter at 30 % of the stage's width on its bottom line.
TEST_F(CinematicFinishersTest, TheSecondFinisherHidesTheFightAndPutsItBack) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(100);
    me()->qi = 300;
    clip()->set("countHiddenBisha", 3);
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    ASSERT_TRUE(waitFor([&] { return label() == "超必杀2"; }, 15));
    EXPECT_EQ(clipField("countHiddenBisha"), 0);
    EXPECT_TRUE(opponentShown()) << "not hidden in this branch";
    EXPECT_LT(me()->qi, 300) << "the ultimate's qi is spent as usual";
    ASSERT_TRUE(until(3029, 180));
    ASSERT_EQ(label(), "超必杀2") << "the grab connected";
    auto map = ctrl()->gameState->getMap();
    EXPECT_FALSE(stageShown());
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(actionsOn());
    EXPECT_NEAR(me()->x(), map->right / 2, 20) << "put there at 3028, still sliding from the grab";
    ASSERT_TRUE(until(3088, 240));
    EXPECT_EQ(opponentClip()->rotation, -50);
    opponent()->isSteelBody = true;
    frames(1);
    EXPECT_FALSE(opponent()->isSteelBody) << "the opponent's armour switched off on every stage frame";
    ASSERT_TRUE(until(3283, 780));
    EXPECT_EQ(overlayClass("fallScene"), "cinematicFighter::fallSceneLeft");
    ASSERT_TRUE(until(3392, 420));
    EXPECT_FALSE(opponentShown());
    ASSERT_TRUE(until(3419, 120));
    EXPECT_TRUE(overlay("draFin"));
    ASSERT_TRUE(until(3583, 600));
    EXPECT_FALSE(overlay("draFin"));
    EXPECT_TRUE(stageShown());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(opponentShown());
    EXPECT_EQ(opponentClip()->rotation, 0);
    EXPECT_NEAR(me()->x(), map->right * 30 / 100, 1);
    EXPECT_EQ(ctrl()->gameState->camera->offsetX, 0);
    EXPECT_FALSE(actionsOn()) << "the input comes back at 3602";
    opponent()->isSteelBody = true;
    frames(1);
    EXPECT_TRUE(opponent()->isSteelBody) << "the armour watch stopped at 3582";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
    EXPECT_TRUE(actionsOn());
    noScriptErrors();
}

// A hit that cuts the second finisher short while the stage is hidden: back on its feet
// the fighter shows the stage, the HUD and the opponent again, turns the opponent's clip
// upright and takes down its scene.
TEST_F(CinematicFinishersTest, ASecondFinisherCutShortPutsTheFightBack) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(100);
    me()->qi = 300;
    clip()->set("countHiddenBisha", 3);
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 3007; }, 6));
    ASSERT_TRUE(until(3283, 900));
    ASSERT_FALSE(stageShown());
    ASSERT_TRUE(overlay("fallScene"));
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
    frames(2);
    EXPECT_TRUE(stageShown());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(opponentShown());
    EXPECT_TRUE(actionsOn());
    EXPECT_EQ(opponentClip()->rotation, 0);
    EXPECT_FALSE(overlay("fallScene"));
    EXPECT_FALSE(clip()->get("finisherHold").toBool());
    noScriptErrors();
}

// A grab that misses ends the second finisher at 3027 before anything was hidden; the
// opponent's gravity comes back with the time stop's release.
TEST_F(CinematicFinishersTest, AMissedGrabEndsTheSecondFinisherBeforeAnythingIsHidden) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(300);
    me()->qi = 300;
    clip()->set("countHiddenBisha", 3);
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from its slot";
    // The grab finds nothing it can hit.
    ASSERT_TRUE(waitFor([&] {
        opponent()->isAllowBeHit = false;
        return label() == "站立";
    }, 90));
    EXPECT_TRUE(stageShown());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(actionsOn());
    EXPECT_TRUE(opponentShown());
    EXPECT_TRUE(waitFor([&] { return opponent()->isApplyG; }, 300)) << "the time stop's release gives the opponent its gravity back";
    noScriptErrors();
}

// The small beam without a re-press: one charge step, the beam fires at 863 and the move
// ends at 890 with the counter back to 0.
TEST_F(CinematicFinishersTest, TheSmallBeamWithoutARepressFiresOnce) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(600);
    ASSERT_TRUE(startAction("招vorn1"));
    ASSERT_TRUE(until(836, 15));
    EXPECT_EQ(clipField("countBeam"), 1);
    ASSERT_TRUE(until(864, 120));
    EXPECT_TRUE(me()->isSteelBody) << "super armour while it fires";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 180));
    EXPECT_EQ(clipField("countBeam"), 0);
    noScriptErrors();
}

// One or two re-presses of zhao1, each in its window 860 to 862, add a charge step each;
// the beam then fires at 863 with that count and the move ends with the counter at 0.
TEST_F(CinematicFinishersTest, EachRepressAddsAChargeStepBeforeTheSmallBeamFires) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(600);
    for (int represses : {1, 2}) {
        SCOPED_TRACE(represses);
        ASSERT_TRUE(startAction("招vorn1"));
        for (int step = 1; step <= represses; ++step) {
            ASSERT_TRUE(until(860, 120));
            press({"skill"});
            ASSERT_TRUE(waitFor([&] { return clipField("countBeam") == step + 1; }, 30)) << "re-press " << step;
        }
        ASSERT_TRUE(until(864, 120));
        EXPECT_EQ(clipField("countBeam"), represses + 1);
        EXPECT_TRUE(me()->isSteelBody) << "the small beam fires";
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 180));
        EXPECT_EQ(clipField("countBeam"), 0);
    }
    noScriptErrors();
}

// The small beam reaching the opponent: its hurt turns the input off at 865, the hold
// "招vorn1-2" follows at 875 and its burst at 918; the ending gives the input back and
// the move ends in neutral with the counter at 0.
TEST_F(CinematicFinishersTest, ASmallBeamThatHitsHoldsTheOpponentAndBursts) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(200);
    const double hp = opponent()->hp;
    ASSERT_TRUE(startAction("招vorn1"));
    ASSERT_TRUE(until(866, 120));
    EXPECT_LT(opponent()->hp, hp) << "the beam hit";
    EXPECT_FALSE(actionsOn());
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn1-2"; }, 30));
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn1-3"; }, 120));
    ASSERT_TRUE(waitFor([&] { return attackersNamed("expl") > 0; }, 12)) << "the burst at the opponent";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
    EXPECT_TRUE(actionsOn());
    EXPECT_EQ(clipField("countBeam"), 0);
    noScriptErrors();
}

// An opponent touching the checker near the fighter while the small beam fires gets the
// burst at once, at the opponent, and the move ends in neutral through its ending.
TEST_F(CinematicFinishersTest, AnOpponentAtTheFightersSideGetsTheBurstAtOnce) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(40);
    ASSERT_TRUE(startAction("招vorn1"));
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn1-3"; }, 120));
    EXPECT_LT(clipField("countBeam"), 2);
    ASSERT_TRUE(waitFor([&] { return attackersNamed("expl") > 0; }, 12)) << "the burst";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
    EXPECT_TRUE(actionsOn());
    EXPECT_EQ(clipField("countBeam"), 0);
    noScriptErrors();
}

// Each re-press of zhao1 in the window 860 to 862 adds a charge step; the fourth step
// plays the large beam.
TEST_F(CinematicFinishersTest, ThreeRepressesTurnTheSmallBeamIntoTheLargeOne) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(600);
    me()->qi = 300;
    ASSERT_TRUE(startAction("招vorn1"));
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(until(860, 120)) << "window " << step;
        EXPECT_EQ(clipField("countBeam"), step);
        press({"skill"});
        ASSERT_TRUE(waitFor([&] { return clipField("countBeam") == step + 1 || frame() >= 927; }, 30)) << "re-press " << step;
    }
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn2" || label() == "招vorn2loop"; }, 30));
    noScriptErrors();
}

// The large beam's charge with qi and energy tests: none at entry is the out-of-gauge
// ending with its cool-down; 5 qi run out at 938, and 940 ends the charge.
TEST_F(CinematicFinishersTest, TheLargeBeamEndsOutOfGaugeAtAnExactZero) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(600);
    me()->qi = 0;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn2end2"; }, 15));
    EXPECT_TRUE(me()->isSteelBody) << "the armour of 927 stays on";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 180));
    EXPECT_EQ(attackersNamed("Coolzhao1"), 1);
    EXPECT_EQ(attackersNamed("smokeFront"), 2);
    EXPECT_EQ(attackersNamed("smokeBack"), 2);
    me()->qi = 5;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(until(939, 60));
    EXPECT_EQ(me()->qi, 0) << "930, 932, 934, 936 and 938 spent one each";
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn2end2"; }, 9)) << "frame 940 ends the charge";
    noScriptErrors();
}

// The charge opens the ultimate at 928 and first spends at 930, so a full gauge pays its
// 300 qi from the charge.
TEST_F(CinematicFinishersTest, AFullGaugeTakesTheUltimateOutOfTheLargeBeamsCharge) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(600);
    me()->qi = 300;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(until(929, 15));
    EXPECT_EQ(me()->qi, 300) << "928 spends nothing";
    press({"down", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return frame() >= 1821; }, 6)) << "the ultimate from the charge";
    EXPECT_EQ(me()->qi, 0);
    noScriptErrors();
}

// The large beam's re-charge window (943 to 945) opens while qi is left: a press there
// charges another pass of 1 qi on each of 930, 932 ... 942. Qi spent to 0 by 942 opens
// none, and the beam fires; a fraction of 1 passes the tests and is never spent.
TEST_F(CinematicFinishersTest, TheLargeBeamRechargesFromItsWindowWhileQiLasts) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(600);
    struct Case {
        double qi;
        double aPass;
        bool recharges;
    };
    for (const Case c : {Case{300, 7, true}, Case{7, 7, false}, Case{0.5, 0, true}}) {
        SCOPED_TRACE(c.qi);
        me()->qi = c.qi;
        ASSERT_TRUE(startAction("招vorn2"));
        ASSERT_TRUE(until(944, 60));
        EXPECT_EQ(me()->qi, c.qi - c.aPass);
        EXPECT_EQ(machine().getAction()->zhao1.value_or(""), c.recharges ? "招vorn2loop" : "");
        press({"skill"});
        if (c.recharges) {
            ASSERT_TRUE(waitFor([&] { return frame() == 929; }, 12)) << "the charge goes on";
            ASSERT_TRUE(until(944, 60));
            EXPECT_EQ(me()->qi, c.qi - 2 * c.aPass);
        }
        ASSERT_TRUE(waitFor([&] { return frame() >= 946; }, 30)) << "fires";
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
    }
    noScriptErrors();
}

// The large beam's growing ray reaching the opponent on its third frame holds it from
// "spot3", carried in the beam with the input off, until the burst at the opponent; the
// input comes back at 965 and the counter is 0 at the end.
TEST_F(CinematicFinishersTest, ABeamThatHitsHoldsTheOpponentUntilItsBurst) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(300);
    me()->qi = 300;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(waitFor([&] { return label().starts_with("spot"); }, 120)) << "the beam hits";
    EXPECT_EQ(label(), "spot3");
    ASSERT_TRUE(until(1030, 60));
    EXPECT_FALSE(actionsOn()) << "held in the beam";
    EXPECT_NEAR(opponent()->x(), me()->x() + 220, 30) << "carried at the hold point";
    ASSERT_TRUE(waitFor([&] { return attackersNamed("expl") > 0; }, 200)) << "the burst";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    EXPECT_TRUE(actionsOn());
    EXPECT_EQ(clipField("countBeam"), 0);
    noScriptErrors();
}

// Left held during the charge with energy: the fighter steps 100 px to the left of the
// screen, spends 50 qi and 50 energy and the charge goes on.
TEST_F(CinematicFinishersTest, AHeldDirectionSideStepsDuringTheCharge) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(400);
    me()->qi = 60;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(until(929, 15));
    const double x = me()->x();
    const double energy = me()->energy;
    const double qi = me()->qi;
    hold({"left"});
    ASSERT_TRUE(waitFor([&] { return label() == "movement"; }, 30));
    release();
    ASSERT_TRUE(waitFor([&] { return label() == "招vorn2loop"; }, 36));
    EXPECT_NEAR(me()->x(), x - 100, 1);
    EXPECT_LE(me()->qi, qi - 50);
    EXPECT_GT(me()->qi, qi - 50 - 8) << "besides 1 a charge step";
    EXPECT_LT(me()->energy, energy - 49);
    EXPECT_EQ(clip()->get("selectedDirect").isString(), false) << "cleared after the step";
    noScriptErrors();
}

// Up and super during the charge teleports 50 px past the opponent, facing it, spends
// 100 qi and 100 energy and fires at once.
TEST_F(CinematicFinishersTest, TheUpSuperDuringTheChargeTeleportsPastTheOpponentAndFires) {
    ASSERT_NO_FATAL_FAILURE(fightCinematic());
    opponentAt(300);
    me()->qi = 200;
    ASSERT_TRUE(startAction("招vorn2"));
    ASSERT_TRUE(until(931, 24));
    const double energy = me()->energy;
    const double qi = me()->qi;
    press({"up", "superSkill"});
    ASSERT_TRUE(waitFor([&] { return label() == "movement2"; }, 18));
    ASSERT_TRUE(waitFor([&] { return frame() == 946; }, 36));
    EXPECT_NEAR(me()->x(), opponent()->x() + 50, 1);
    EXPECT_EQ(me()->direct(), -1) << "facing the opponent";
    EXPECT_LT(me()->qi, qi - 99) << "the slot's 100 qi";
    EXPECT_LT(me()->energy, energy - 99);
    noScriptErrors();
}

}  // namespace
