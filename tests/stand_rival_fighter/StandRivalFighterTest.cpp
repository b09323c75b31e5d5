// The rival stand fighter through the engine, from its roster entry: its table, fields and
// marker; the stand sent by its phase (the rush with its follow-up window and launching
// strike, the rising strike with and without its follow-up, a move in the wrong phase),
// recalled and reset; the knives held by a time stop and flying on after it; the dash
// turned into a run by the opponent's time stop; the intro and win picked by the
// opponent's marker; and, against the real hero, the two stands' clash ending the hero's
// rush and the hero's time-stop flag read; the movie's own opponent logic, off in a fight
// and, switched on, its walk, attack, counter, follow-up and step.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/Array.h"
#include "rt/Random.h"
#include "support/MovieRig.h"

namespace {

constexpr const char* kHero = "standHeroFighter";

class StandRivalTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "plainFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("standRivalFighter", "", {}, opponentId));
        frames(2);
    }
    static qarn::FighterAttackerPtr own(const char* name) { return ctrl()->getAttacker(name, 1); }
    static rt::MovieClipPtr ownClip(const char* name) {
        auto s = own(name);
        return s ? std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()) : nullptr;
    }
    std::string standLabel() const {
        auto c = ownClip("SP");
        return c ? c->currentLabel() : std::string();
    }
    int standFrame() const {
        auto c = ownClip("SP");
        return c ? c->currentFrame() : 0;
    }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 1500); }
    void opponentAt(double gap) {
        me()->x(300);
        me()->direct(1);
        opponent()->x(300 + gap);
        opponent()->direct(-1);
        frames(1);
    }
};

TEST_F(StandRivalTest, TheTablePassesTheCheckAndTheFormSetsItsFields) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    auto& c = *me()->getCtrler();
    EXPECT_EQ(c.speed(), 10);
    EXPECT_EQ(c.jumpPower(), 16);
    EXPECT_EQ(c.defenseType(), 1);
    EXPECT_EQ(me()->hpMax, 1200);
    for (const char* id : {"tk", "OP4", "zh3", "cbs5"}) EXPECT_TRUE(c.hitModel->getHitVO(id)) << id;
    EXPECT_EQ(field("SPstate"), -1);
    EXPECT_EQ(field("shakeY"), 3);
    EXPECT_TRUE(std::isnan(field("SPX")));
    for (const char* f : {"CWAI", "SP", "removeSP", "walk", "forHit", "timeHalted"}) EXPECT_FALSE(flag(f)) << f;
    EXPECT_TRUE(clip()->get("RIVAL_MARK").toBool());
    noScriptErrors();
}

// 砍技1 sends the fresh stand to its rush: the owner walks at half speed with its slots
// closed while the sparks land; the rush's end opens the window (each numbered slot with
// those after it), "k6" sends the stand to its launching strike, which pushes the opponent
// off; the stand then leaves and resets the root's fields.
TEST_F(StandRivalTest, TheRushOpensItsWindowAndK6LaunchesTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return standLabel() == "kj1"; }, 12)) << "sent to its rush";
    ASSERT_TRUE(waitFor([&] { return standFrame() == 40; }, 100));
    EXPECT_TRUE(flag("SP"));
    EXPECT_TRUE(flag("walk"));
    EXPECT_EQ(me()->speed, 5);
    EXPECT_FALSE(action().attack);
    EXPECT_FALSE(action().zhao2);
    EXPECT_GT(attackersNamed("hit"), 0) << "the rush's landed blows make sparks";
    // The fighter walks along behind its rushing stand, else the leash recalls it.
    hold({"right"});
    ASSERT_TRUE(waitFor([&] { return field("SPstate") == 12; }, 200));
    release();
    EXPECT_EQ(me()->speed, 10);
    EXPECT_FALSE(flag("walk"));
    EXPECT_EQ(action().attack.value_or(""), "k6");
    for (auto* slot : {&action().zhao2, &action().zhao3}) EXPECT_EQ(slot->value_or(""), "招2");
    EXPECT_EQ(action().skill2.value_or(""), "砍技2");
    for (auto* slot : {&action().bisha, &action().bishaUP, &action().bishaSUPER}) EXPECT_EQ(slot->value_or(""), "必杀");
    ASSERT_TRUE(standing());
    const double before = opponent()->x();
    ASSERT_TRUE(startAction("k6"));
    ASSERT_TRUE(waitFor([&] { return standLabel() == "kj12"; }, 5)) << "k6 takes the stand in its window";
    std::set<std::string> hurt;
    ASSERT_TRUE(waitFor(
        [&] {
            if (opponent()->hurtHit) hurt.insert(opponent()->hurtHit->id);
            return !own("SP");
        },
        200));
    EXPECT_TRUE(hurt.contains("zh22"));
    EXPECT_GT(opponent()->x() - before, 100) << "pushed off by the launching strike";
    frames(2);
    EXPECT_FALSE(flag("SP"));
    EXPECT_EQ(field("SPstate"), -1);
    EXPECT_TRUE(std::isnan(field("SPX")));
    noScriptErrors();
}

// The super's stand rises, pins the opponent at its carry point through its barrage and
// drives it off with the last blow.
TEST_F(StandRivalTest, TheSuperRushLandsAndPushesTheOpponentAway) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    std::set<std::string> hurt;
    ASSERT_TRUE(startAction("必杀"));
    double pinned = -1;
    ASSERT_TRUE(waitFor(
        [&] {
            if (opponent()->hurtHit) hurt.insert(opponent()->hurtHit->id);
            if (standFrame() == 230) pinned = opponent()->x() - own("SP")->x();
            return label() == "站立";
        },
        600));
    for (const char* id : {"bs", "bs2", "bs3"}) EXPECT_TRUE(hurt.contains(id)) << id;
    EXPECT_NEAR(pinned, 70, 1) << "held at the carry point through the barrage";
    EXPECT_GT(opponent()->x() - me()->x(), 300) << "driven off by the last blow";
    noScriptErrors();
}

// 招2's rising strike takes its follow-up only when it lands: against an opponent in reach
// "zh22" follows, against one out of reach the stand leaves at 137.
class StandRivalRisingTest : public StandRivalTest, public testing::WithParamInterface<double> {};

TEST_P(StandRivalRisingTest, TheRisingStrikeFollowsUpOnlyWhenItLands) {
    const double gap = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(gap);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] { return standLabel() == "zh2"; }, 5));
    EXPECT_TRUE(me()->isSteelBody) << "the move's armour";
    std::set<std::string> shown;
    ASSERT_TRUE(waitFor(
        [&] {
            shown.insert(standLabel());
            return !own("SP");
        },
        200));
    EXPECT_EQ(shown.contains("zh22"), gap < 100);
    ASSERT_TRUE(standing());
    EXPECT_FALSE(me()->isSteelBody);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Reach, StandRivalRisingTest, testing::Values(90.0, 600.0));

// A move sent in a phase it does not take: 招2 while the stand waits after its rush keeps
// the fighter's armour but leaves the stand where it is.
TEST_F(StandRivalTest, AMoveInTheWrongPhaseLeavesTheStandAlone) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(110);
    ASSERT_TRUE(startAction("砍技1"));
    hold({"right"});
    ASSERT_TRUE(waitFor([&] { return field("SPstate") == 12; }, 300));
    release();
    ASSERT_TRUE(startAction("招2"));
    frames(3);
    EXPECT_TRUE(me()->isSteelBody);
    EXPECT_NE(standLabel(), "zh2");
    noScriptErrors();
}

// A hit recalls the stand: the leash's request sends it into its leaving frames, once.
TEST_F(StandRivalTest, AHitRecallsTheStand) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(150);
    ASSERT_TRUE(startAction("砍技1"));
    ASSERT_TRUE(waitFor([&] { return standLabel() == "kj1"; }, 12));
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_TRUE(waitFor([&] { return standLabel() == "end"; }, 10));
    int lowest = 99;
    ASSERT_TRUE(waitFor(
        [&] {
            if (ownClip("SP")) lowest = std::min(lowest, standFrame());
            return !own("SP");
        },
        30))
        << "the stand left";
    EXPECT_GE(lowest, 6) << "the leaving frames are not restarted";
    EXPECT_FALSE(flag("SP"));
    EXPECT_EQ(me()->speed, 10) << "the half speed of the rush given back";
    noScriptErrors();
}

// The six knives fly; while the opponent's time stop flag stands they hang where they
// were thrown and fly on once it comes down; a knife that touches nothing leaves on its
// frame 23.
TEST_F(StandRivalTest, KnivesHangWhileTimeStandsAndFlyOnAfter) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(700);
    opponentRoot()->set("timeHalted", true);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return own("I") != nullptr; }, 20));
    for (const char* k : {"I", "II", "III", "IV", "V", "VI"}) EXPECT_TRUE(own(k)) << k;
    const double thrownAt = own("I")->x();
    const double thrownY = own("III")->y();
    frames(30);
    ASSERT_TRUE(own("I"));
    EXPECT_NEAR(own("I")->x(), thrownAt, 1) << "held";
    EXPECT_NEAR(own("III")->y(), thrownY, 1) << "no rise while held";
    EXPECT_EQ(ownClip("I")->currentLabel(), "start");
    opponentRoot()->set("timeHalted", false);
    opponent()->x(60);  // out of the knives' way
    frames(4);
    EXPECT_GT(own("I")->x(), thrownAt + 40) << "flying on";
    EXPECT_LT(own("III")->y(), thrownY) << "the rising knife rises";
    ASSERT_TRUE(waitFor([&] { return !own("I"); }, 60)) << "gone at the end of its flight";
    noScriptErrors();
}

// A knife that meets the opponent plays its hit sequence again on every frame of the
// overlap and leaves once the opponent has moved off.
TEST_F(StandRivalTest, AKnifeThatTouchesTheOpponentStaysInItsHitWhileTheyMeet) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(160);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return ownClip("I") && ownClip("I")->currentLabel() == "hit"; }, 40));
    frames(60);
    ASSERT_TRUE(own("I")) << "held in its hit while the overlap lasts";
    EXPECT_EQ(ownClip("I")->currentLabel(), "hit");
    opponent()->x(opponent()->x() + 300);
    ASSERT_TRUE(waitFor([&] { return !own("I"); }, 40)) << "gone after its hit sequence";
    noScriptErrors();
}

// The dash blinks 280 px ahead; while the opponent's time stop flag stands it runs instead.
class StandRivalDashTest : public StandRivalTest, public testing::WithParamInterface<bool> {};

TEST_P(StandRivalDashTest, TheDashRunsWhileTheOpponentsTimeStands) {
    const bool halted = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(600);
    me()->x(200);
    frames(1);
    if (halted) opponentRoot()->set("timeHalted", true);
    ASSERT_TRUE(startAction("瞬步"));
    std::set<std::string> shown;
    ASSERT_TRUE(waitFor(
        [&] {
            shown.insert(label());
            return label() == "站立";
        },
        60));
    EXPECT_EQ(shown.contains("瞬步2"), halted);
    if (!halted) {
        EXPECT_NEAR(me()->x(), 480, 2);
    }
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Halted, StandRivalDashTest, testing::Bool());

// The ultimate steps up to 100 short of the opponent, lands its opening blow before its
// second screen and holds the opponent as the screen ends, rushes it with the sparked barrage and drives it
// off with the last blow.
TEST_F(StandRivalTest, TheUltimateHoldsTheOpponentAndDrivesItOff) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(250);
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1216, 200));
    EXPECT_NEAR(opponent()->x() - me()->x(), 100, 1) << "stepped up to the opponent";
    ASSERT_TRUE(until(1236, 200));
    ASSERT_TRUE(opponent()->hurtHit);
    EXPECT_EQ(opponent()->hurtHit->id, "OP2") << "the opening blow's hurt lasts through the screen";
    EXPECT_EQ(opponent()->actionState, 13) << "and frame 1235 holds the opponent";
    std::set<std::string> hurt{"OP2"};
    int sparks = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            if (opponent()->hurtHit) hurt.insert(opponent()->hurtHit->id);
            sparks = std::max(sparks, attackersNamed("hit"));
            return label() == "站立";
        },
        3000));
    for (const char* id : {"OP2", "OP", "cbs1", "cbs5"}) EXPECT_TRUE(hurt.contains(id)) << id;
    EXPECT_GT(sparks, 0);
    noScriptErrors();
}

// The up-super ends its action on its first scripted frame about seven times in ten, and
// launches its time clip either way.
TEST_F(StandRivalTest, TheUpSuperEndsItsActionMostTimes) {
    ASSERT_NO_FATAL_FAILURE(fight());
    rt::seedRandom(11);
    int ended = 0, launched = 0;
    for (int i = 0; i < 12; ++i) {
        me()->qi = 300;
        ASSERT_TRUE(startAction("上必杀"));
        ASSERT_TRUE(until(656, 40));
        if (me()->actionState == 40) ++ended;
        ASSERT_TRUE(waitFor([&] { return own("TIMEHALTED") != nullptr || label() == "站立"; }, 200));
        if (own("TIMEHALTED")) ++launched;
        ASSERT_TRUE(standing());
    }
    EXPECT_GT(ended, 4);
    EXPECT_LT(ended, 12);
    EXPECT_EQ(launched, 12);
    noScriptErrors();
}

// The opponent's marker picks the intro: another rival's sends it to "intro2".
TEST_F(StandRivalTest, AnotherRivalPicksTheSecondIntro) {
    ASSERT_NO_FATAL_FAILURE(fight("standRivalFighter"));
    play("开场");
    ASSERT_TRUE(waitFor([&] { return label() == "intro2"; }, 10));
    ASSERT_TRUE(standing());
    noScriptErrors();
}

// Against the hero, the win shows "win" about seven times in ten; against others never.
class StandRivalWinTest : public StandRivalTest, public testing::WithParamInterface<std::string> {};

TEST_P(StandRivalWinTest, TheHerosMarkerPicksTheOtherWinMostTimes) {
    const std::string opponentId = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(opponentId));
    rt::seedRandom(7);
    int wins = 0;
    for (int i = 0; i < 40; ++i) {
        play("胜利");
        frames(1);
        if (label() == "win") ++wins;
    }
    if (opponentId == kHero) {
        EXPECT_GT(wins, 18);
        EXPECT_LT(wins, 38);
    } else {
        EXPECT_EQ(wins, 0);
    }
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Opponents, StandRivalWinTest, testing::Values(std::string(kHero), std::string("plainFighter")));

// Against the real hero: both rush, the stands' clash boxes meet (the rival's stand stops,
// both roots raise `forHit`), and at the end of the rival's rush the hero's stand, looping
// in the clash, is sent to its end of the rush, "kj1_end".
TEST_F(StandRivalTest, TheClashEndsTheHerosRush) {
    ASSERT_NO_FATAL_FAILURE(fight(kHero));
    opponentAt(400);
    ASSERT_TRUE(startAction("砍技1"));
    opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("砍技1"));
    const auto theirs = [] {
        auto s = ctrl()->getAttacker("SP", 2);
        return s ? std::dynamic_pointer_cast<rt::MovieClip>(s->getDisplay()) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return flag("forHit") && opponentRoot()->get("forHit").toBool(); }, 200)) << "the boxes met";
    bool ended = false;
    ASSERT_TRUE(waitFor(
        [&] {
            ended = ended || (theirs() && theirs()->currentLabel() == "kj1_end");
            return standFrame() >= 96 || !own("SP");
        },
        200));
    EXPECT_TRUE(ended) << "the hero's stand was sent to kj1_end";
    noScriptErrors();
}

// Against the real hero: its time stop raises `timeHalted` on its root, which the rival's
// knives read: knives thrown just before the stop hang through it.
TEST_F(StandRivalTest, TheHerosTimeStopHoldsTheKnives) {
    ASSERT_NO_FATAL_FAILURE(fight(kHero));
    opponentAt(700);
    opponent()->qi = 300;
    opponent()->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("上必杀"));
    // The hero's stop starts 52 frames into its up-super; the knives fly 7 frames into 招1.
    ASSERT_TRUE(waitFor([&] { return opponentClip()->currentFrame() >= 690; }, 100));
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return opponentRoot()->get("timeHalted").toBool(); }, 40)) << "the hero stopped time";
    ASSERT_TRUE(own("I")) << "thrown before the stop";
    frames(2);
    const double heldAt = own("I")->x();
    frames(30);
    ASSERT_TRUE(own("I"));
    EXPECT_NEAR(own("I")->x(), heldAt, 1) << "hanging through the stop";
    noScriptErrors();
}

}  // namespace

// The movie's own opponent logic: off in a fight (`CWAI` false), only its parameters are
// written; switched on by the test and frame 1 run again, it picks the moves.
class StandRivalOwnLogicTest : public StandRivalTest {
protected:
    void switchOn() {
        root()->set("CWAI", true);
        play("落地");
        frames(1);
        machine().idle();
        frames(1);
    }
    // The opponent set `gap` ahead on the same floor, both facing each other.
    void placed(double gap, int opponentState = 0) {
        me()->x(300);
        me()->direct(1);
        opponent()->x(300 + gap);
        opponent()->direct(-1);
        opponent()->actionState = opponentState;
    }
    std::optional<std::string> hurtAction() const { return action().hurtAction; }
};

TEST_F(StandRivalOwnLogicTest, OffInAFightOnlyTheParametersAreWritten) {
    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_EQ(clip()->get("dashLine").toNumber(), 275);
    EXPECT_EQ(clip()->get("jumpLine").toNumber(), 160);
    EXPECT_TRUE(clip()->get("tujin").toBool());
    EXPECT_FALSE(clip()->get("yuangong").toBool());
    EXPECT_TRUE(clip()->get("farAttack").isNone());
    EXPECT_EQ(clip()->get("PROTz").toNumber(), 0.8);
    // At attack range nothing starts: no handler runs.
    placed(40);
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_EQ(label(), "站立");
    }
    EXPECT_FALSE(hurtAction());
    // A move's `Move` walks the stand's rush as before, without the logic's walk.
    root()->call("Move");
    frames(2);
    EXPECT_NE(label(), "走");
    noScriptErrors();
}

TEST_F(StandRivalOwnLogicTest, OnItWalksInAndAttacksAtAttackRange) {
    ASSERT_NO_FATAL_FAILURE(fight());
    placed(90);
    switchOn();
    // Beyond attack range and inside the dash line: a walking step each frame.
    EXPECT_EQ(label(), "走");
    EXPECT_GT(me()->x(), 300);
    // Close enough, the slash starts through the hurt-action slot.
    ASSERT_TRUE(waitFor([&] { return label() == "砍1"; }, 30));
    EXPECT_EQ(me()->actionState, 10);
    noScriptErrors();
}

TEST_F(StandRivalOwnLogicTest, AnAttackingOpponentIsCounteredWithTheUltimateAtAnyGauge) {
    ASSERT_NO_FATAL_FAILURE(fight());
    rt::seedRandom(5);
    placed(60, 10);
    me()->qi = 0;
    switchOn();
    ASSERT_TRUE(waitFor(
        [&] {
            opponent()->actionState = 10;
            return label() == "超必杀";
        },
        40));
    EXPECT_LT(me()->qi, -290) << "300 for the label, with no lower limit";
    EXPECT_EQ(me()->actionState, 16);
}

TEST_F(StandRivalOwnLogicTest, AnOpenFollowUpIsTakenAgainstAHurtOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    placed(300);
    switchOn();
    rt::seedRandom(3);
    me()->qi = 0;
    machine().getAction()->attack = "砍2";
    opponent()->actionState = 21;
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor(
        [&] {
            opponent()->actionState = 21;
            return label() == "砍2";
        },
        40));
    EXPECT_EQ(me()->actionState, 10);
}

// Switched on, `Move` starts the logic's walk: it follows the stand's rush while `walk`
// stands and ends at neutral once it falls.
TEST_F(StandRivalOwnLogicTest, OnMoveWalksWhileTheRushWalks) {
    ASSERT_NO_FATAL_FAILURE(fight());
    placed(600);
    switchOn();
    me()->energy = 0;  // no steps toward the far opponent
    ASSERT_TRUE(standing());
    root()->set("walk", true);
    root()->call("Move");
    const double from = me()->x();
    frames(3);
    EXPECT_EQ(label(), "走");
    EXPECT_GT(me()->x(), from + 20);
    root()->set("walk", false);
    frames(2);
    EXPECT_NE(label(), "走");
    noScriptErrors();
}

// `Idle` in the air ends the jump's air moves only while the switch is on, at once (frame 1
// need not run again).
TEST_F(StandRivalOwnLogicTest, IdleInTheAirFollowsTheSwitchAtOnce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (bool on : {false, true}) {
        root()->set("CWAI", on);
        root()->set("finishSkillAIR", false);
        me()->isInAir = true;
        root()->call("Idle");
        EXPECT_EQ(root()->get("finishSkillAIR").toBool(), on) << on;
    }
}

// A step costs 40 energy when there is more than 30; at 30 it only stops the fighter.
TEST_F(StandRivalOwnLogicTest, TheStepNeedsMoreThanThirtyEnergy) {
    ASSERT_NO_FATAL_FAILURE(fight());
    placed(300);
    for (const auto& [energy, after, started] : {std::tuple{30.0, 30.0, false}, {31.0, -9.0, true}}) {
        ASSERT_TRUE(standing());
        action().hurtAction.reset();
        me()->energy = energy;
        clip()->call("doAction", {15, "瞬步"});
        EXPECT_EQ(me()->energy, after) << energy;
        EXPECT_EQ(hurtAction().has_value() || label() == "瞬步", started) << energy;
    }
}
