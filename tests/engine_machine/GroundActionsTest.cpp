/*
 * Drives a fighter's action state machine on the ground through simulated keys and checks the
 * state, the label playing, the open action slots and the costs paid. Keys are read by logic
 * ticks, while labels, turning and guard timing move on with animation ticks, so the number and
 * order of both matter. An action starts only if its slot is open and its cost or condition is
 * met; starting it closes the slots, and neutral opens them again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MachineRig.h"
#include "core/GameConfig.h"
#include "fighter/FighterActionState.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/Listener.h"

using machine::Rig;
using State = qarn::FighterActionState;

namespace {

// Counts how often the machine asked the key source about one action, which shows whether a slot
// was considered at all, not just whether it fired.
int asked(const Rig& r, const std::string& query) {
    return static_cast<int>(std::count(r.keys->asked.begin(), r.keys->asked.end(), query));
}

}  // namespace

TEST(MachineNeutral, HoldsTheStandWithTheGroundSlotsWhoseLabelsExistAndRefillsTheCounters) {
    Rig r;
    // Set before idle() because neutral refills the action's jump counter from this value; the 3
    // is expected back below.
    r.fighter->jumpTimes = 3;
    r.machine().idle();
    EXPECT_EQ(r.state(), State::NORNAL);
    EXPECT_EQ(r.label(), "站立");
    const auto& a = r.act();
    EXPECT_EQ(a.attack, "砍1");
    EXPECT_EQ(a.moveLeft, "走");
    EXPECT_EQ(a.catch1, "摔1");
    EXPECT_EQ(a.waiKai, "万解");
    EXPECT_EQ(a.skill2, std::nullopt);  // the clip has no "砍技2"
    EXPECT_EQ(a.attackAIR, std::nullopt);
    EXPECT_EQ(a.jumpTimes, 3);
    EXPECT_EQ(a.airHitTimes, 1);
    EXPECT_EQ(r.machine().getCurAction(), std::nullopt);

    // Another label plays with no slot open.
    r.machine().idle("胜利");
    EXPECT_EQ(r.label(), "胜利");
    EXPECT_EQ(r.act().attack, std::nullopt);

    // Only open slots are asked about; the assist and the ghost moves always are.
    r.machine().idle();
    // Drops the queries made earlier, so the counts below belong to the single logic tick that
    // follows.
    r.keys->asked.clear();
    r.logic();
    EXPECT_EQ(asked(r, "skill2"), 0);
    EXPECT_EQ(asked(r, "attack"), 1);
    EXPECT_EQ(asked(r, "assist"), 1);
    EXPECT_EQ(asked(r, "ghostStep"), 1);
}

TEST(MachineWalk, WalksBothWaysAndStopsIntoNeutralWhenReleased) {
    struct Case {
        const char* key;
        int facing;
    };
    for (const Case c : {Case{"moveLEFT", -1}, Case{"moveRIGHT", 1}}) {
        SCOPED_TRACE(c.key);
        Rig r;
        // Starts facing away from the walk, so the expected facing can only come from the key.
        r.fighter->direct(-c.facing);
        r.keys->held = {c.key};
        r.logic();
        EXPECT_EQ(r.label(), "走");
        EXPECT_EQ(r.state(), State::NORNAL);
        EXPECT_TRUE(r.act().isMoving);
        EXPECT_EQ(r.fighter->direct(), c.facing);
        EXPECT_EQ(r.fighter->getVecX(), 6 * c.facing);
        // The walking set: guard and throws yes, skill 1 and drop-through no.
        EXPECT_TRUE(r.act().defense);
        EXPECT_TRUE(r.act().catch1);
        EXPECT_FALSE(r.act().skill1);
        const double x = r.fighter->x();
        r.logic();
        // 6 pixels per animation tick, with two logic ticks at 60 fps to each animation tick,
        // makes 3 per logic tick.
        EXPECT_EQ(r.fighter->x(), x + 3 * c.facing);  // 6 px per animation tick at 60 fps
        r.keys->held.clear();
        r.logic();
        EXPECT_EQ(r.label(), "站立");
        EXPECT_FALSE(r.act().isMoving);
        EXPECT_EQ(r.fighter->getVecX(), 0);
    }
}

TEST(MachineWalk, WalkAndJumpInOneTickTakeOffAndADisabledSourceStopsAWalk) {
    Rig r;
    r.press({"moveRIGHT", "jump"});
    EXPECT_EQ(r.state(), State::JUMP_ING);
    EXPECT_EQ(r.label(), "起跳");
    // The jump wins over the walk in the same tick, and no walking flag may be left behind by it.
    EXPECT_FALSE(r.act().isMoving);

    Rig w;
    w.keys->held = {"moveLEFT"};
    w.logic();
    ASSERT_EQ(w.label(), "走");
    // With the source off its held keys count as released: the walk ends in neutral, and the
    // attack in the list does not start.
    w.keys->on = false;
    w.keys->held = {"moveLEFT", "attack"};
    w.logic();
    EXPECT_EQ(w.label(), "站立");
    EXPECT_EQ(w.state(), State::NORNAL);
}

TEST(MachineAttack, AnAttackClosesTheSlotsPlaysAndReturnsThroughTheMoviesIdle) {
    Rig r;
    // Given speed first, to show that starting an attack stops the fighter.
    r.fighter->setVelocity(4, 0);
    r.press({"attack", "zhao1"});  // the attack comes first
    EXPECT_EQ(r.state(), State::ATTACK_ING);
    EXPECT_EQ(r.label(), "砍1");
    EXPECT_EQ(r.machine().getCurAction(), "砍1");
    EXPECT_EQ(r.fighter->getVecX(), 0);
    EXPECT_EQ(r.act().attack, std::nullopt);
    EXPECT_EQ(r.act().moveLeft, std::nullopt);

    // Closed slots: a second attack or a walk starts nothing while the label plays.
    r.press({"attack", "moveLEFT"});
    EXPECT_EQ(r.label(), "砍1");
    EXPECT_FALSE(r.act().isMoving);

    // A slot the movie opens is a cancel; writing null holds one closed.
    r.machine().setZhao1();
    // setZhao1() opens just this slot while the attack label is still playing, which is what lets
    // the skill interrupt it.
    r.press({"zhao1"});
    EXPECT_EQ(r.state(), State::SKILL_ING);
    EXPECT_EQ(r.label(), "招1");

    r.machine().endAct();
    // endAct() does not return to neutral: the state becomes FREEZE and the action's name is kept
    // until idle() clears it.
    EXPECT_EQ(r.state(), State::FREEZE);
    EXPECT_EQ(r.machine().getCurAction(), "招1");  // stays until neutral

    r.machine().idle();
    r.press({"attack"});
    r.animate(1);
    EXPECT_EQ(r.label(), "砍1");
    r.animate(1);  // the label's last frame calls idle
    EXPECT_EQ(r.label(), "站立");
    EXPECT_EQ(r.state(), State::NORNAL);
    EXPECT_EQ(r.act().attack, "砍1");
    EXPECT_EQ(r.machine().getCurAction(), std::nullopt);

    // The label exists and the fighter is in neutral, so only the emptied slot can be what stops
    // the attack.
    r.act().attack = std::nullopt;
    r.press({"attack"});
    EXPECT_EQ(r.state(), State::NORNAL);
}

TEST(MachineSupers, QiDecidesTheSuperAndARefusalLeavesTheLaterEntriesOpen) {
    Rig r;
    // 80 is short of the 100 a super costs. The refusal takes no qi and does not use up the tick,
    // so the attack asked for with it starts.
    r.fighter->qi = 80;
    r.press({"bisha", "attack"});
    EXPECT_EQ(r.state(), State::ATTACK_ING);
    EXPECT_EQ(r.fighter->qi, 80);

    r.machine().idle();
    r.fighter->qi = 100;
    r.press({"bisha"});
    EXPECT_EQ(r.state(), State::BISHA_ING);
    EXPECT_EQ(r.label(), "必杀");
    EXPECT_EQ(r.fighter->qi, 0);

    // The ultimate costs 300 unless opened with another cost, until the next closing.
    r.machine().idle();
    r.fighter->qi = 299;
    r.press({"bishaSUPER"});
    EXPECT_EQ(r.state(), State::NORNAL);
    // Opens the slot at a cost of 50, so 299 - 50 leaves 249. Starting the action closes the
    // slots, which also puts the cost back to 300.
    r.machine().setBishaSUPER(std::nullopt, 50);
    r.press({"bishaSUPER"});
    EXPECT_EQ(r.state(), State::BISHA_SUPER_ING);
    EXPECT_EQ(r.fighter->qi, 249);
    EXPECT_EQ(r.act().bishaSUPERQi, 300);
}

TEST(MachineDash, PaysStaminaFacesTheHeldWayAndGoesUnhittableWithoutGravity) {
    Rig r;
    r.press({"dash", "moveLEFT"});
    EXPECT_EQ(r.state(), State::DASH_ING);
    EXPECT_EQ(r.label(), "瞬步");
    EXPECT_EQ(r.fighter->energy, 80);
    // The held direction is applied as the dash starts, so the dash speed below comes out
    // negative.
    EXPECT_EQ(r.fighter->direct(), -1);
    EXPECT_FALSE(r.fighter->isAllowBeHit);
    EXPECT_FALSE(r.fighter->isApplyG);

    // The dash label's own motion, then its stop.
    r.machine().dash();
    EXPECT_EQ(r.fighter->getVecX(), -18);
    EXPECT_TRUE(r.fighter->isCross);
    r.machine().dashStop();
    // dashStop() has to undo what the dash switched on: being unhittable and passing through the
    // opponent.
    EXPECT_EQ(r.state(), State::NORNAL);
    EXPECT_TRUE(r.fighter->isAllowBeHit);
    EXPECT_FALSE(r.fighter->isCross);
    EXPECT_FALSE(r.act().isDashing);

    // Overloaded and below the cost: refused.
    r.machine().idle();
    // Too little stamina together with the overload flag makes the refusal; the stamina left must
    // not be touched.
    r.fighter->energy = 10;
    r.fighter->energyOverLoad = true;
    r.press({"dash"});
    EXPECT_EQ(r.state(), State::NORNAL);
    EXPECT_EQ(r.fighter->energy, 10);
}

TEST(MachineCatch, AThrowNeedsAFacingTargetTouchingOnTheSameLevel) {
    // One throw attempt per row. The gap between bodies may be at most 1 pixel: a target at 141
    // spans 121 to 161, 1 away from the fighter's edge at 120, while one at 142 leaves a gap of 2.
    // The y values must match exactly, the fighter must face the target, and a target in HURT_ING
    // cannot be thrown.
    struct Case {
        const char* what;
        double targetX;
        double targetY;
        int facing;
        int targetState;
        bool starts;
    };
    // Bodies are 40 wide around x: the fighter's spans 80..120.
    const Case cases[] = {
        {"1 px away", 141, 400, 1, State::NORNAL, true},
        {"overlapping", 130, 400, 1, State::NORNAL, true},
        {"2 px away", 142, 400, 1, State::NORNAL, false},
        {"1 px higher", 141, 399, 1, State::NORNAL, false},
        {"facing away", 141, 400, -1, State::NORNAL, false},
        {"target staggered", 141, 400, 1, State::HURT_ING, false},
        {"target on the left, facing it", 59, 400, -1, State::NORNAL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r(100), enemy(c.targetX);
        enemy.fighter->y(c.targetY);
        r.opposes(enemy);
        r.animate();
        enemy.animate();  // the body boxes are measured by an animation tick
        r.fighter->direct(c.facing);
        // Set after the animation ticks, directly before the key, so it is the state the throw
        // check sees.
        enemy.fighter->actionState = c.targetState;
        r.press({"catch1"});
        // Both parts are needed, since the state alone would also hold for another skill.
        EXPECT_EQ(r.state() == State::SKILL_ING && r.label() == "摔1", c.starts);
    }
}

TEST(MachineAssist, NeedsStateZeroOrGuardAndAFullGaugeWhichItEmpties) {
    int heard = 0;
    // Counts only events that carry a fighter. The cast relies on the listener being registered
    // for a FighterEvent type alone.
    rt::Listener listener = [&heard](rt::Event& e) { heard += static_cast<qarn::FighterEvent&>(e).fighter ? 1 : 0; };
    qarn::FighterEventDispatcher::addEventListener(qarn::FighterEvent::ADD_ASSISTER, listener);
    Rig r;
    r.fighter->fzqi = 99;
    r.press({"assist"});
    EXPECT_EQ(heard, 0);
    // The gauge is now full, so the FREEZE state is the only thing that can refuse this press.
    r.fighter->fzqi = 100;
    r.fighter->actionState = State::FREEZE;
    r.press({"assist"});
    EXPECT_EQ(heard, 0);
    r.fighter->actionState = State::NORNAL;
    r.press({"assist"});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(r.fighter->fzqi, 0);
    // The dispatcher is static while the listener refers to the local counter, so it must be
    // removed before the test returns.
    qarn::FighterEventDispatcher::removeAllListeners();
}

TEST(MachineFacing, AStandingFighterTurnsToItsTargetEverySixthTickAndAWalkingOneNever) {
    Rig r(100), enemy(300);
    r.opposes(enemy);
    r.fighter->direct(-1);
    for (int tick = 1; tick <= 6; ++tick) {
        r.animate();
        // The target stands to the right. Ticks 1 to 5 leave the fighter facing left, and the
        // sixth turns it round.
        EXPECT_EQ(r.fighter->direct(), tick < 6 ? -1 : 1) << tick;
    }

    r.keys->held = {"moveLEFT"};
    r.logic();
    // Twelve ticks cover two turning periods, so a turn made while walking away from the target
    // would show.
    for (int tick = 0; tick < 12; ++tick) {
        r.animate();
        r.logic();
    }
    EXPECT_EQ(r.fighter->direct(), -1);
}

TEST(MachineGuard, GuardThenDropThroughOnAPlatformButNotOnTheFloorLine) {
    Rig r;
    r.fighter->isTouchBottom = false;  // standing on a platform
    // Both keys in one tick: the guard starts first and the drop then leaves it, as the cleared
    // guard flag shows.
    r.press({"defense", "jumpDown"});
    EXPECT_EQ(r.label(), "落");
    EXPECT_FALSE(r.act().isDefensing);
    EXPECT_EQ(r.fighter->getVecY(), 5);
    // Moved 1 pixel down from 400, below the platform's level, with a downward speed of 5.
    EXPECT_EQ(r.fighter->y(), 401);
    EXPECT_EQ(r.act().jumpTimes, 0);
    EXPECT_EQ(r.act().touchFloor, "落地");
    EXPECT_TRUE(r.act().touchFloorBreakAct);

    // The same keys with isTouchBottom left as the rig sets it: the drop is refused and the guard
    // stays up.
    Rig g;
    g.press({"defense", "jumpDown"});
    EXPECT_EQ(g.state(), State::DEFENCE_ING);
    EXPECT_EQ(g.label(), "防御");
    EXPECT_TRUE(g.act().isDefensing);
    EXPECT_TRUE(g.act().skill1);  // the guard set
    EXPECT_FALSE(g.act().attack);
}

TEST(MachineGuard, AGuardReleasedAtOnceLastsSixTicksAndEndsThroughItsRecovery) {
    Rig g;
    g.press({"defense"});
    // The key is no longer held, yet the guard stays for five ticks; the sixth starts the recovery
    // label.
    for (int tick = 1; tick <= 5; ++tick) {
        g.animate();
        EXPECT_EQ(g.label(), "防御") << tick;
    }
    g.animate();
    EXPECT_EQ(g.label(), "防御恢复");
    g.animate(2);  // the recovery's delayed neutral
    EXPECT_EQ(g.label(), "站立");
    EXPECT_EQ(g.state(), State::NORNAL);

    // Held, it stays; it turns with the walk keys.
    g.press({"defense"});
    g.keys->held = {"defense"};
    // Ten ticks go past the six-tick minimum, so here it is the held key that keeps the guard up.
    g.animate(10);
    EXPECT_EQ(g.label(), "防御");
    g.keys->held = {"defense", "moveLEFT"};
    g.logic();
    EXPECT_EQ(g.fighter->direct(), -1);
    EXPECT_EQ(g.state(), State::DEFENCE_ING);
    g.keys->held = {"defense"};
    // Seven ticks outlast the minimum even when counted from the turn, so the recovery must begin
    // on the first tick after the release.
    g.animate(7);
    g.keys->held.clear();
    g.animate();
    EXPECT_EQ(g.label(), "防御恢复");
}
