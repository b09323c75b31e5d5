// The operations fighter movies' frame scripts call on the action machine: label changes,
// moves and damping, gravity, qi, launches of bullets and attack sub-sprites, the carry of
// the target and the branch on a landed hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MachineRig.h"
#include "core/GameConfig.h"
#include "fighter/FighterActionState.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/ScriptError.h"
#include "support/TraceCapture.h"

using machine::Rig;
using qarn::FighterEvent;
using qarn::FighterEventDispatcher;
using State = qarn::FighterActionState;

namespace {

// The cast gives null until the root has reached its frame 2, where "mc" is placed.
rt::MovieClipPtr characterClip(const Rig& r) { return std::dynamic_pointer_cast<rt::MovieClip>(r.root->getChildByName("mc")); }

// Adds a named box to the fighter's character clip at (x, y).
rt::DisplayObjectPtr addChild(const Rig& r, const std::string& name, double x = 0, double y = 0) {
    // The position is in the clip's own space, whose origin is the fighter's: (30, -20) on a
    // fighter at (100, 400) marks the stage point (130, 380).
    auto child = testsupport::box(10, 10);
    child->name = name;
    child->x = x;
    child->y = y;
    characterClip(r)->addChild(child);
    return child;
}

// Returned as a shared object, so a test can keep its handle and look at what the machine writes
// into it.
rt::ObjectPtr options(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    auto o = rt::make<rt::Object>();
    for (const auto& [k, v] : fields) o->set(k, v);
    return o;
}

// The frame rate is global and outlives a test, so the destructor puts it back even when an
// assertion returns early. It sets 60, not the rate found before, so a guard nested in another
// would leave 60 behind. Declare it before the rigs that depend on it, so that they are destroyed
// first.
struct FpsGuard {
    explicit FpsGuard(int fps) { qarn::GameConfig::setGameFps(fps); }
    ~FpsGuard() { qarn::GameConfig::setGameFps(60); }
};

}  // namespace

// Facing flips only the horizontal part. In percent, both parts are multiples of the fighter's
// speed of 6: facing left, (1.5, 0.5) gives -1.5 * 6 = -9 across and 0.5 * 6 = 3 down.
TEST(MachineScriptMoves, MoveAlongTheFacingStopAndMultiplesOfSpeed) {
    struct Case {
        const char* what;
        int facing;
        bool percent;
        double x, y;
        double vx, vy;
    } cases[] = {
        {"move right", 1, false, 4, -2, 4, -2},
        {"move facing left", -1, false, 4, 0, -4, 0},
        {"percent 1.5 of speed 6", 1, true, 1.5, 0, 9, 0},
        {"percent facing left", -1, true, 1.5, 0.5, -9, 3},
        {"both zero stops", 1, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Rig r;
        r.fighter->direct(c.facing);
        // Velocity and damping start nonzero, so the expected values show that a move replaces
        // both instead of adding to them, and that (0, 0) really stops the fighter.
        r.fighter->setVelocity(7, 7);
        r.fighter->setDamping(1, 1);
        if (c.percent)
            r.machine().movePercent(c.x, c.y);
        else
            r.machine().move(c.x, c.y);
        EXPECT_DOUBLE_EQ(r.fighter->getVecX(), c.vx) << c.what;
        EXPECT_DOUBLE_EQ(r.fighter->getVecY(), c.vy) << c.what;
        EXPECT_EQ(r.fighter->getDampingX(), 0) << c.what << ": damping cleared";
        EXPECT_EQ(r.fighter->getDampingY(), 0) << c.what;
    }
    Rig r;
    r.fighter->setVelocity(5, 5);
    r.machine().stopMove();
    EXPECT_EQ(r.fighter->getVecX(), 0);
    EXPECT_EQ(r.fighter->getVecY(), 0);
}

// The factor is read while the guard is still active, so the expected distance follows the rate
// being tested. At 30 fps the factor is 1 and one logic tick goes from 100 to 104.
TEST(MachineScriptMoves, VelocityIsPerAnimationTickWhateverTheFrameRate) {
    for (int fps : {60, 30}) {
        FpsGuard guard(fps);
        Rig r(100);
        r.machine().move(4, 0);
        r.logic();
        EXPECT_DOUBLE_EQ(r.fighter->x(), 100 + 4 * qarn::GameConfig::SPEED_PLUS) << fps << " fps";
    }
}

// Steering is the airMove slot, which setAirAllAct opens. It closes only if the move has a
// horizontal part and the fighter is in the air. The flag isInAir is set by hand, so no jump has
// to be played first.
TEST(MachineScriptMoves, AHorizontalMoveInTheAirEndsSteeringUntilTheAirSlotsOpenAgain) {
    Rig r;
    r.fighter->isInAir = true;
    r.machine().setAirAllAct();
    r.machine().move(0, -3);
    EXPECT_TRUE(r.act().airMove) << "a vertical move keeps steering";
    r.machine().movePercent(1.5, 0);
    EXPECT_FALSE(r.act().airMove);
    EXPECT_DOUBLE_EQ(r.fighter->getVecX(), 9);
    r.machine().setAirAllAct();
    EXPECT_TRUE(r.act().airMove);

    // A new rig stands on the floor with isInAir unset, so the same kind of horizontal move leaves
    // the slot open.
    Rig ground;
    ground.machine().setAirMove(true);
    ground.machine().move(3, 0);
    EXPECT_TRUE(ground.act().airMove) << "on the floor steering is untouched";
}

TEST(MachineScriptMoves, DampingAsGivenOrInMultiplesOfSpeedAndGravitySwitch) {
    Rig r;
    // Both damping calls scale by this factor before storing. The percent form first multiplies by
    // the speed of 6, so 0.5 becomes 3 and is stored as 3 * k.
    const double k = 2 * qarn::GameConfig::SPEED_PLUS_DEFAULT();
    r.machine().damping(1, 0.5);
    EXPECT_DOUBLE_EQ(r.fighter->getDampingX(), 1 * k);
    EXPECT_DOUBLE_EQ(r.fighter->getDampingY(), 0.5 * k);
    r.machine().dampingPercent(0.5, 0);
    EXPECT_DOUBLE_EQ(r.fighter->getDampingX(), 3 * k);
    EXPECT_EQ(r.fighter->getDampingY(), 0);

    r.machine().isApplyG(false);
    EXPECT_FALSE(r.fighter->isApplyG);
    r.machine().isApplyG(true);
    EXPECT_TRUE(r.fighter->isApplyG);
}

// The gauge starts at 0 and goes 50, then 30. Adding 400 would make 430, which is cut to 300.
TEST(MachineScriptQi, AddsNegativeAllowedCappedAt300) {
    Rig r;
    r.machine().addQi(50);
    EXPECT_DOUBLE_EQ(r.fighter->qi, 50);
    r.machine().addQi(-20);
    EXPECT_DOUBLE_EQ(r.fighter->qi, 30);
    r.machine().addQi(400);
    EXPECT_DOUBLE_EQ(r.fighter->qi, 300);
}

TEST(MachineScriptLabels, GoTosChangeOnlyWhatTheClipShows) {
    Rig r;
    r.press({"attack"});
    ASSERT_EQ(r.label(), "砍1");
    ASSERT_EQ(r.state(), State::ATTACK_ING);
    // Opens a slot the attack does not need, so that the comparison after the jump to another
    // label can show that the slots were left alone.
    r.machine().setJump();
    const auto jumpSlot = r.act().jump;

    r.machine().gotoAndPlay("招1");
    EXPECT_EQ(r.label(), "招1");
    EXPECT_EQ(r.state(), State::ATTACK_ING);
    EXPECT_EQ(r.machine().getCurAction(), "砍1") << "the machine believes the attack still runs";
    EXPECT_EQ(r.act().jump, jumpSlot);
    const int start = r.fighter->getMC()->getCurrentFrame();
    r.animate();
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), start + 1) << "gotoAndPlay plays on";

    r.machine().gotoAndStop("跳");
    const int held = r.fighter->getMC()->getCurrentFrame();
    r.animate(2);
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), held) << "gotoAndStop holds";

    r.animate();
    // The clip is still stopped from gotoAndStop, so loop has to set it playing again as well as
    // rewind it. The step to the second frame after the next tick shows that.
    r.machine().loop("招1");
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), machine::frameOf("招1")) << "loop starts the label over";
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrameCount(), 0) << "and its tick count";
    r.animate();
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), machine::frameOf("招1") + 1);
    EXPECT_EQ(r.state(), State::ATTACK_ING);
}

TEST(MachineScriptLabels, FrameNumbersAlsoAsTextAndAMissingLabelFailsWithOneTrace) {
    Rig r;
    // Each label takes three frames, so 4 is the first frame of the second label and 7 that of the
    // third. Text made of digits is read as a frame number, not looked up as a label.
    r.machine().gotoAndStop(4);
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), 4);
    r.machine().gotoAndStop("7");
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), 7);

    // Neutral gives a known label, frame and state, so the checks at the end can show that the
    // three failed calls changed none of them.
    r.machine().idle();
    testsupport::TraceCapture trace;
    EXPECT_THROW(r.machine().gotoAndPlay("无此帧"), rt::ScriptError);
    EXPECT_THROW(r.machine().loop("无此帧"), rt::ScriptError);
    EXPECT_THROW(r.machine().gotoAndStop(rt::Value()), rt::ScriptError);
    // Two calls fail on this label, yet the message appears once. The capture has to exist before
    // the first of them, or that one line would be missed.
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "未找到帧：无此帧"), 1);
    EXPECT_EQ(r.label(), "站立");
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), machine::frameOf("站立"));
    EXPECT_EQ(r.state(), State::NORNAL);
}

TEST(MachineScriptLabels, StopHoldsTheTimelineUntilTheNextLabelChange) {
    Rig r;
    r.press({"attack"});
    const int frame = r.fighter->getMC()->getCurrentFrame();
    // Without the stop, two ticks would be enough to reach the last of the label's three frames,
    // whose script returns the fighter to neutral.
    r.machine().stop();
    r.animate(2);
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), frame);
    r.machine().gotoAndPlay("招1");
    r.animate();
    EXPECT_EQ(r.fighter->getMC()->getCurrentFrame(), machine::frameOf("招1") + 1);
}

// Collects the launch events that the machine sends through the shared dispatcher. The action "qi"
// is defined beforehand so that the child "qiatm" finds a definition, while "swing" has none.
class MachineLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {FighterEvent::FIRE_BULLET, FighterEvent::ADD_ATTACKER})
            FighterEventDispatcher::addEventListener(name, [this](rt::Event& e) {
                // The listener gets only a reference, so it keeps a clone to be read after the
                // dispatch is over.
                events.push_back(std::static_pointer_cast<FighterEvent>(e.clone()));
            });
        rig.fighter->getCtrler()->defineAction("qi");
    }
    // The listeners hold this fixture's pointer and the dispatcher outlives the fixture, so they
    // must go before the members do. The list of events is destroyed before the rig, and an event
    // sent while the fighter is torn down would otherwise land in a dead vector.
    void TearDown() override { FighterEventDispatcher::removeAllListeners(); }

    Rig rig;
    std::vector<std::shared_ptr<FighterEvent>> events;
};

TEST_F(MachineLaunchTest, AChildThatComesLaterIsLaunchedOnceWithTheSameOptions) {
    auto opts = options({{"x", 8}});
    // No child has this name yet, so the request stays pending and is tried again on animation
    // ticks. It is dropped after the launch, which is why the later ticks add no second event.
    rig.machine().fire("qiatm", rt::Value(opts));
    rig.animate(2);
    EXPECT_TRUE(events.empty());

    auto child = addChild(rig, "qiatm");
    rig.animate();
    ASSERT_EQ(events.size(), 1u);
    const auto& e = *events[0];
    EXPECT_EQ(e.type(), FighterEvent::FIRE_BULLET);
    EXPECT_EQ(e.fighter, rig.fighter);
    EXPECT_EQ(e.params.toObject(), opts) << "the caller's options object, filled in";
    EXPECT_EQ(opts->get("x").toInt(), 8);
    EXPECT_EQ(opts->get("mc").toObject(), child);
    EXPECT_EQ(opts->get("hitVO").toObject(), rig.fighter->getCtrler()->hitModel->getHitVO("qi"))
        << "the definition by display name: the first \"atm\" removed";
    rig.animate(3);
    EXPECT_EQ(events.size(), 1u) << "launched once";
}

// The name "swing" contains no "atm" to remove and matches no defined action, so hitVO is present
// but null.
TEST_F(MachineLaunchTest, AnAttackerWithoutOptionsGetsAFreshObjectAndANullDefinition) {
    auto child = addChild(rig, "swing");
    rig.machine().addAttacker("swing");
    ASSERT_EQ(events.size(), 1u) << "a present child goes out at once";
    EXPECT_EQ(events[0]->type(), FighterEvent::ADD_ATTACKER);
    auto opts = events[0]->params.toObject();
    ASSERT_TRUE(opts);
    EXPECT_EQ(opts->get("mc").toObject(), child);
    EXPECT_TRUE(opts->get("hitVO").isNull());
}

TEST(MachineCarry, FollowsTheNamedChildMirroredAndReleasesWithGravity) {
    Rig r(100), enemy(160);
    r.opposes(enemy);
    addChild(r, "hold", 30, -20);
    enemy.fighter->setVelocity(5, 5);
    // Gravity is switched off by hand, so the true seen after the release can only come from the
    // release.
    enemy.fighter->isApplyG = false;

    r.machine().moveTarget(rt::Value(options({{"followmc", "hold"}, {"speed", 0}})));
    EXPECT_EQ(enemy.fighter->getVecX(), 0) << "the target stops at once";
    EXPECT_EQ(enemy.fighter->getVecY(), 0);
    // Only the carrier is ticked. The enemy's own tick never runs here, so its position changes
    // through the carry alone: 100 + 30 across and 400 - 20 up.
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 130);
    EXPECT_DOUBLE_EQ(enemy.fighter->y(), 380);

    r.fighter->direct(-1);
    // Facing left, the child's offset is subtracted: 200 - 30 = 170.
    r.fighter->x(200);
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 170) << "mirrored by the facing";

    r.machine().moveTarget(rt::Value());
    EXPECT_TRUE(enemy.fighter->isApplyG);
    EXPECT_FALSE(r.machine().getMoveTargetParam());
    r.fighter->x(300);
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 170) << "released";
    r.machine().moveTarget(rt::Value());  // no carry: nothing
}

TEST(MachineCarry, AMissingFollowChildHoldsTheTargetAndEndActDropsTheCarryKeepingGravityOff) {
    Rig r(100), enemy(160);
    r.opposes(enemy);
    // The child is looked up again on each logic tick, so a carry may begin before it exists.
    // Until then the target stays at 160, and once the child is there it goes to 100 + 10 = 110.
    r.machine().moveTarget(rt::Value(options({{"followmc", "hold"}})));
    enemy.fighter->isApplyG = false;
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 160);

    addChild(r, "hold", 10, 0);
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 110);
    // Unlike moveTarget with null, endAct forgets the carry without giving gravity back to the
    // target.
    r.machine().endAct();
    EXPECT_FALSE(r.machine().getMoveTargetParam());
    EXPECT_FALSE(enemy.fighter->isApplyG);

    r.machine().moveTarget(rt::Value(options({{"followmc", "hold"}})));
    r.machine().idle();
    EXPECT_FALSE(r.machine().getMoveTargetParam()) << "neutral ends a carry too";
}

TEST(MachineCarry, WithASpeedTheTargetStepsTowardTheStagePoint) {
    FpsGuard guard(30);  // SPEED_PLUS 1: the speed reads as given
    Rig r(100), enemy(160);
    r.opposes(enemy);
    // Horizontally the target takes a step of 5 per tick: 160, 155, 150, 145. At 145 the remaining
    // distance of 5 is not more than one step, so the ten further ticks leave it there. Vertically
    // it gets a velocity instead of a new position.
    r.machine().moveTarget(rt::Value(options({{"x", 140}, {"y", 300}, {"speed", 5}})));
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 155);
    EXPECT_DOUBLE_EQ(enemy.fighter->getVecY(), -5) << "more than 5 below the point: pushed up";
    EXPECT_DOUBLE_EQ(enemy.fighter->getDampingY(), 1) << "stored unscaled";
    for (int i = 0; i < 10; ++i) r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 145) << "no nearer than one step: it stays";

    // Here speed is an object with only a vertical part, so the horizontal speed counts as 0. No y
    // is given as a goal, so the vertical speed has nothing to aim at and the velocity stays 0.
    auto ySpeedOnly = options({{"x", 0}});
    ySpeedOnly->set("speed", rt::Value(options({{"y", 4}})));
    r.machine().moveTarget(rt::Value(ySpeedOnly));
    enemy.fighter->setVelocity(0, 0);
    r.logic();
    EXPECT_DOUBLE_EQ(enemy.fighter->x(), 145) << "a horizontal speed of 0 moves nothing";
    EXPECT_EQ(enemy.fighter->getVecY(), 0);
}

// The hits are written straight into the target's hurtHit and defenseHit, so no blow has to land.
// The branch compares them with the action named in the first argument.
TEST(MachineJustHit, PlaysOnlyAfterTheTargetsHurtByThatHit) {
    Rig r(100), enemy(160);
    r.opposes(enemy);
    auto k1 = r.fighter->getCtrler()->defineAction("k1");
    auto k2 = r.fighter->getCtrler()->defineAction("k2");
    r.press({"attack"});

    r.machine().justHitToPlay("k1", "招1");
    EXPECT_EQ(r.label(), "砍1") << "no hit yet: nothing";

    enemy.fighter->hurtHit = k1;
    r.machine().justHitToPlay("k2", "招1");
    EXPECT_EQ(r.label(), "砍1");
    r.machine().justHitToPlay("k1", "招1");
    EXPECT_EQ(r.label(), "招1");
    EXPECT_EQ(r.state(), State::ATTACK_ING);

    enemy.fighter->hurtHit = nullptr;
    enemy.fighter->defenseHit = k2;
    r.machine().justHitToPlay("k2", "跳");
    EXPECT_EQ(r.label(), "招1") << "a guarded hit counts only when asked";
    r.machine().justHitToPlay("k2", "跳", false, true);
    EXPECT_EQ(r.label(), "跳");

    // No action "k9" exists, so this is a miss. The earlier misses left the label alone; the third
    // argument makes this one go to neutral.
    r.machine().justHitToPlay("k9", "招1", true);
    EXPECT_EQ(r.label(), "站立") << "a miss with noIdle returns to neutral";
    EXPECT_EQ(r.state(), State::NORNAL);
}

// Calls go through the name table that movie scripts use, where arguments can be left out:
// movePercent is content with one, and setTouchFloor takes its default label.
TEST(MachineByName, ScriptsReachTheOperationsByNameAndMissingMembersFail) {
    Rig r;
    auto& m = r.machine();
    m.call("movePercent", {1.5});
    EXPECT_DOUBLE_EQ(r.fighter->getVecX(), 9);
    m.call("stopMove");
    EXPECT_EQ(r.fighter->getVecX(), 0);
    m.call("endAct");
    m.call("setAttack", {rt::Value(nullptr)});
    EXPECT_EQ(r.act().attack, "砍1") << "none takes the default label";
    m.call("setBisha", {"必杀", 50});
    EXPECT_EQ(r.act().bishaQi, 50);
    m.call("setTouchFloor");
    EXPECT_EQ(r.act().touchFloor, "落地");
    m.call("gotoAndStop", {"跳"});
    EXPECT_EQ(r.label(), "跳");
    m.call("idle");
    EXPECT_EQ(r.label(), "站立");
    // Scripts get the machine's own action object, not a copy, so what they change on it takes
    // effect.
    EXPECT_EQ(m.call("getAction").toObject(), r.act().self<qarn::FighterAction>());
    EXPECT_TRUE(m.call("getCurAction").isNull());

    for (const char* missing : {"shine", "setbishaUP", "setskill1", "setskill2", "setSkill3", "setWanKai", "startGlow",
                                "endGlow", "getBuffCtrl", "getTargetState", "target", "self", "bishaUP", "unHoldAttack"})
        EXPECT_THROW(m.call(missing), rt::ScriptError) << missing;
    // The argument count is checked in both directions: stop accepts none, and hurtFly needs both
    // of its speeds.
    EXPECT_THROW(m.call("stop", {1}), rt::ScriptError) << "too many arguments";
    EXPECT_THROW(m.call("hurtFly", {1}), rt::ScriptError) << "too few arguments";
}
