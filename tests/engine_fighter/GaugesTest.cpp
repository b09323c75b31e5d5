/*
 * Moves a fighter's gauges by direct calls, by render() and by the steps of b.animate(), and
 * checks what each of them limits or refills. Adding qi is capped at the call, while the lower
 * bounds of qi and hp wait for render(). Energy refills in animate steps, after a pause that
 * follows each use tried here. Every test builds its own Bound, so no gauge value carries over.
 */
#include <gtest/gtest.h>

#include "FighterMovie.h"
#include "core/GameConfig.h"
#include "fighter/FighterActionState.h"

using fmovie::Bound;
using qarn::FighterActionState;

TEST(FighterGauges, QiAndAssistGaugeAreCappedAndClampedOnTheLogicTick) {
    Bound b;
    b.init();
    auto& f = *b.fighter;
    f.addQi(500);
    EXPECT_EQ(f.qi, 300);  // capped at once
    EXPECT_FALSE(f.useQi(301));
    // 300 less 295 leaves 5, so the following addQi(-10) takes qi below zero and gives the next
    // render() something to clamp.
    EXPECT_TRUE(f.useQi(295));
    EXPECT_EQ(f.qi, 5);
    f.addQi(-10);
    EXPECT_EQ(f.qi, -5);  // left until the next logic tick
    f.fzqi = 120;
    f.hp = -20;
    f.energy = 250;
    f.render();
    EXPECT_EQ(f.qi, 0);
    EXPECT_EQ(f.fzqi, 100);
    EXPECT_EQ(f.hp, 0);
    EXPECT_EQ(f.energy, 250);  // stamina is not clamped
    f.hp = 5000;
    f.render();
    EXPECT_EQ(f.hp, f.hpMax);
    // The 0 expected below needs the lower bound applied after the upper one: hp is first cut to
    // -50 and then raised to 0.
    b.fighter->getCtrler()->hp(-50);  // a maximum below 0
    f.render();
    EXPECT_EQ(f.hp, 0);

    f.fzqi = 0;
    // Ten steps bring 2, which is 0.2 a step.
    b.animate(10);
    EXPECT_NEAR(f.fzqi, 2, 1e-9);
}

TEST(FighterGauges, OverloadedStaminaWaitsThenRegeneratesSlowlyUntilAbove30) {
    Bound b;
    auto& f = *b.fighter;
    f.energy = 20;
    EXPECT_TRUE(f.hasEnergy(80, true));
    // Spending 30 with 20 left stops at 0, not -10, and starts the overload.
    f.useEnergy(30);
    EXPECT_EQ(f.energy, 0);
    EXPECT_TRUE(f.energyOverLoad);
    EXPECT_FALSE(f.hasEnergy(80, true));
    EXPECT_FALSE(f.hasEnergy(1));
    // The pause covers 24 steps; the 25th is the first to add energy.
    b.animate(24);
    EXPECT_EQ(f.energy, 0);
    b.animate(1);
    EXPECT_NEAR(f.energy, 0.6, 1e-9);
    // 0.6 a tick while overloaded; the overload ends on the tick energy first exceeds 30.
    double before = f.energy;
    while (f.energyOverLoad) {
        before = f.energy;
        EXPECT_LE(before, 30);
        b.animate(1);
        EXPECT_NEAR(f.energy - before, 0.6, 1e-9);
    }
    EXPECT_GT(f.energy, 30);
    const double ended = f.energy;
    b.animate(1);
    EXPECT_NEAR(f.energy - ended, 2, 1e-9);  // normal rate again
}

TEST(FighterGauges, RegenerationRateFollowsTheActionStateAndMayOvershootOneStep) {
    struct Case {
        int state;
        double step;
    };
    for (const auto& c : {Case{FighterActionState::NORNAL, 2}, Case{FighterActionState::DEFENCE_ING, 0.8},
                          Case{FighterActionState::ATTACK_ING, 1.1}, Case{FighterActionState::BISHA_SUPER_ING, 1.1},
                          Case{FighterActionState::HURT_ING, 2}}) {
        SCOPED_TRACE(c.state);
        Bound b;
        auto& f = *b.fighter;
        f.actionState = c.state;
        f.energy = 50;
        b.animate(1);
        EXPECT_NEAR(f.energy, 50 + c.step, 1e-9);
        f.energy = 99.5;
        // The first step may pass 100 (99.5 + 2 = 101.5) and the second adds nothing, so two steps
        // show a single gain.
        b.animate(2);
        EXPECT_NEAR(f.energy, 99.5 + c.step, 1e-9);  // stops once at the maximum
    }
    Bound b;
    b.fighter->useEnergy(10);  // a use without overload pauses too
    b.animate(24);
    EXPECT_EQ(b.fighter->energy, 90);
}

TEST(FighterGauges, JumpStartsTheRise) {
    Bound b;
    b.fighter->jumpPower = 12;
    b.fighter->setVelocity(5, 3);
    b.fighter->jump();
    EXPECT_EQ(b.fighter->getVecX(), 0);
    EXPECT_EQ(b.fighter->getVecY(), -12);
    EXPECT_EQ(b.fighter->getDampingY(), 0.5 * qarn::GameConfig::SPEED_PLUS_DEFAULT() * 2);
}
