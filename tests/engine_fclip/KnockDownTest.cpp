/*
 * Drives a fighter through the knock-down phases tick by tick: thrown, landing, then a bounce or
 * straight to lying, and at last getting up. The clip's labels mark the phases, so a test reads
 * the phase from currentFrameName(), and the side effects from the recorded effect calls and a
 * HURT_DOWN listener. The rig ticks the clip wrapper alone, so height and isInAir are set by hand
 * between ticks. Tick counts are exact, which makes the order of those writes and the ticks part
 * of each test.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/GameConfig.h"
#include "fighter/FighterActionState.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"

using fclip::Clip;
using fclip::Rig;
using qarn::FighterActionState;
using qarn::FighterEvent;
using qarn::FighterEventDispatcher;
using Calls = std::vector<std::string>;

namespace {

// No frame scripts are asked for, so nothing but the wrapper moves the clip from phase to phase.
// Labels that play need spare frames behind them: "击飞_起" on 12 is expected to reach 14 two ticks
// later.
std::shared_ptr<Clip> knockDownClip() {
    auto c = rt::make<Clip>(16);
    c->label(1, "站立");
    c->label(2, "被打");
    c->label(4, "击飞");
    c->label(6, "击飞_落");
    c->label(9, "击飞_弹");
    c->label(10, "击飞_倒");
    c->label(12, "击飞_起");
    return c;
}

class KnockDown : public ::testing::Test {
protected:
    // Registering in the constructor body is early enough for the listener, because the members,
    // onDown included, are initialised before the body runs.
    KnockDown() : rig(knockDownClip()) {
        FighterEventDispatcher::addEventListener(FighterEvent::HURT_DOWN, onDown);
    }
    // onDown captures this fixture while the dispatcher is reached through static calls. A
    // listener left behind would write to a destroyed object when a later test raises the event.
    void TearDown() override { FighterEventDispatcher::removeAllListeners(); }

    // Thrown from y 0 up to -fall and back on the floor; answers the ticks until landing.
    int flyAndLand(double hitx, double hity, double fall) {
        rig.fighter->y(0);
        rig.mc->playHurtFly(hitx, hity, false);
        // The drop is staged: one tick is spent at -fall with isInAir set, so the wrapper meets
        // the height before the fighter is back at y 0.
        rig.fighter->isInAir = true;
        rig.fighter->y(-fall);
        rig.ticks(1);
        rig.fighter->y(0);
        rig.fighter->isInAir = false;
        int ticks = 1;
        // The cap of 100 ends the loop when the landing label never comes, so a broken sequence
        // fails an expectation and does not hang the run.
        while (rig.mc->currentFrameName() != "击飞_落" && ticks < 100) {
            rig.ticks(1);
            ++ticks;
        }
        return ticks;
    }
    double dampingX(double arg) const { return arg * qarn::GameConfig::SPEED_PLUS_DEFAULT() * 2; }

    Rig rig;
    int downs = 0;
    rt::Listener onDown = [this](rt::Event& e) {
        EXPECT_EQ(e.as<FighterEvent>()->fighter, rig.fighter);
        ++downs;
    };
};

}  // namespace

TEST_F(KnockDown, LandingNumbersOfLightAndHeavyKnockDowns) {
    struct Case {
        double hity, fall;
        std::string label;
        int state;
        double vecY;  // light: the bounce
        Calls effects;
    };
    // hity picks the branch: -3 and 5 bounce, 6 and 10 go straight to lying. The drop sets the
    // strength: light drops of 25, 100 and 300 bounce at -3, -4 and -8, while a heavy hity of 6
    // shakes 2 without a drop and 3.2 after 50.
    const Case cases[] = {
        {-3, 100, "击飞_弹", FighterActionState::HURT_DOWN_TAN, -4, {"shake(0,3,0)", "hitFloor(0)"}},
        {5, 300, "击飞_弹", FighterActionState::HURT_DOWN_TAN, -8, {"shake(0,3,0)", "hitFloor(0)"}},
        {-3, 25, "击飞_弹", FighterActionState::HURT_DOWN_TAN, -3, {"shake(0,3,0)", "hitFloor(0)"}},
        {10, 100, "击飞_倒", FighterActionState::HURT_DOWN, 0, {"shake(0,5,0)", "hitFloor(2)"}},  // 8, clamped
        {6, 50, "击飞_倒", FighterActionState::HURT_DOWN, 0, {"shake(0,3.2,0)", "hitFloor(2)"}},
        {6, 0, "击飞_倒", FighterActionState::HURT_DOWN, 0, {"shake(0,2,0)", "hitFloor(2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hity " + std::to_string(c.hity) + ", fall " + std::to_string(c.fall));
        // The rig is shared by the cases, so both recorders are emptied before each throw.
        rig.effect->calls.clear();
        downs = 0;
        flyAndLand(0, c.hity, c.fall);
        // Clears what is left of the throw's velocity, so that getVecY() below shows what the
        // landing itself has set.
        rig.fighter->setVelocity(0, 0);
        rig.ticks(1);
        EXPECT_EQ(rig.mc->currentFrameName(), "击飞_落");  // waits two ticks on the landing
        EXPECT_TRUE(rig.effect->calls.empty());
        rig.ticks(1);
        EXPECT_EQ(rig.mc->currentFrameName(), c.label);
        EXPECT_EQ(rig.fighter->actionState, c.state);
        EXPECT_EQ(rig.effect->calls, c.effects);
        if (c.state == FighterActionState::HURT_DOWN) {
            // The event belongs to lying, not to touching the floor: a bounce has raised none at
            // this point.
            EXPECT_EQ(downs, 1);
            EXPECT_DOUBLE_EQ(rig.fighter->getDampingX(), dampingX(4));
        } else {
            EXPECT_EQ(downs, 0);
            EXPECT_DOUBLE_EQ(rig.fighter->getVecY(), c.vecY);
        }
        // Ends the running sequence, so that the next case's throw does not start on top of a
        // bounce or a lying fighter.
        rig.mc->stopHurtFly();
    }
}

// Without the third argument the throw opens with two ticks of "被打"; passing false, as flyAndLand
// does, skips them. The flight's 15 ticks include those two: 2, then 12 still flying, then the one
// that lands.
TEST_F(KnockDown, LightKnockDownFliesBouncesLiesAndGetsUp) {
    rig.fighter->direct(1);
    rig.mc->playHurtFly(6, -3);
    EXPECT_EQ(rig.fighter->direct(), -1);  // faces against the knock-back
    EXPECT_EQ(rig.mc->currentFrameName(), "被打");
    EXPECT_DOUBLE_EQ(rig.fighter->getVecX(), 6);
    EXPECT_DOUBLE_EQ(rig.fighter->getDampingY(), qarn::GameConfig::SPEED_PLUS_DEFAULT());
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "被打");
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞");
    EXPECT_EQ(rig.clip->currentFrame(), 4);

    // On the floor all along: a light knock-down lands only once its 15 ticks are over.
    rig.ticks(12);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞");
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_落");
    rig.ticks(2);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_弹");

    // Bouncing: it lies once two ticks have passed and it is back on the floor.
    rig.fighter->isInAir = true;
    // Four ticks are more than the two a bounce needs, so it is isInAir alone that still holds the
    // fighter here.
    rig.ticks(4);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_弹");
    rig.effect->calls.clear();
    rig.fighter->isInAir = false;
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    EXPECT_EQ(rig.fighter->actionState, FighterActionState::HURT_DOWN);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(rig.effect->calls, (Calls{"shake(0,1,0)", "hitFloor(1)"}));
    EXPECT_DOUBLE_EQ(rig.fighter->getDampingX(), dampingX(2));

    // A light knock-down lies for 15 ticks, half of the heavy one's 30.
    rig.ticks(14);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_起");
    rig.ticks(2);
    EXPECT_EQ(rig.clip->currentFrame(), 14);  // getting up plays
    EXPECT_EQ(downs, 1);
}

TEST_F(KnockDown, HeavyKnockDownLandsAtOnceAndLiesThirtyTicks) {
    rig.fighter->direct(-1);
    EXPECT_EQ(flyAndLand(-4, 8, 60), 2);  // one tick in the air, then the first on the floor
    EXPECT_EQ(rig.fighter->direct(), 1);
    rig.ticks(2);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    rig.ticks(29);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_起");
}

TEST_F(KnockDown, AFighterThatDiesWhileLyingStaysDown) {
    flyAndLand(0, 8, 60);
    rig.ticks(2);
    ASSERT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    rig.fighter->isAlive = false;
    // The tick notices the death and changes the state. The 40 ticks after it exceed the 30 after
    // which a living fighter would get up.
    rig.ticks(1);
    EXPECT_EQ(rig.fighter->actionState, FighterActionState::DEAD);
    rig.ticks(40);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    EXPECT_EQ(rig.fighter->actionState, FighterActionState::DEAD);
}

// playHurtDown() skips flight and landing and enters the bounce label directly, with its effects
// at once. The floor contact is reported to the action machine on the tick that lies down, and
// getting up then takes the light 15 ticks.
TEST_F(KnockDown, FallingWhereItStandsLiesOnTheThirdTick) {
    rig.fighter->actionState = FighterActionState::HURT_ING;
    rig.mc->playHurtDown();
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_弹");
    EXPECT_EQ(rig.effect->calls, (Calls{"shake(0,2,0)", "hitFloor(1)"}));
    EXPECT_DOUBLE_EQ(rig.fighter->getDampingX(), dampingX(2));
    rig.ticks(2);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_弹");
    EXPECT_EQ(rig.mcCtrler->touchFloors, 0);
    rig.ticks(1);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_倒");
    EXPECT_EQ(rig.mcCtrler->touchFloors, 1);
    EXPECT_EQ(rig.fighter->actionState, FighterActionState::HURT_DOWN);
    EXPECT_EQ(downs, 1);
    rig.ticks(15);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞_起");
}

TEST_F(KnockDown, StopHurtFlyEndsTheSequenceAtOnce) {
    rig.mc->playHurtFly(0, 8, false);
    rig.mc->stopHurtFly();
    // Ten ticks are ample: a heavy throw lands on its first tick on the floor, so the unchanged
    // label shows that the sequence is off.
    rig.ticks(10);
    EXPECT_EQ(rig.mc->currentFrameName(), "击飞");
    EXPECT_EQ(rig.fighter->direct(), 1);  // no knock-back: facing kept
}
