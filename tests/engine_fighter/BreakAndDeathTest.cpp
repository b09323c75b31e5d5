/*
 * Covers the two ways out of being hurt, the burst and the substitution, and then dying and
 * reviving. Both escapes run on tick counters, so the tests step the fighter by hand and check on
 * which tick protection ends.
 */
#include <gtest/gtest.h>

#include "FighterMovie.h"
#include "core/GameConfig.h"
#include "data/TeamVO.h"
#include "fighter/FighterActionState.h"

using fmovie::Bound;
using qarn::FighterActionState;

TEST(FighterBreak, BurstProtectsHitsWithItsAreaAndKeepsSuperArmour) {
    Bound b;
    b.init();
    auto& f = *b.fighter;
    f.x(400);
    f.y(300);
    f.direct(-1);
    f.actionState = FighterActionState::HURT_ING;
    f.energyExplode();
    EXPECT_TRUE(f.isSuperSteelBody);
    EXPECT_FALSE(f.isAllowBeHit);
    for (int tick = 1; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        b.animate(1);
        f.render();
        EXPECT_EQ(f.isAllowBeHit, tick == 10);
        EXPECT_EQ(f.actionState, tick >= 2 ? 0 : FighterActionState::HURT_ING);  // neutral after two ticks
        auto hits = f.getCurrentHits();
        // The burst's own hit is active for seven ticks, 3 to 9. Its area lies around the fighter
        // at (400, 300): 100 to either side, 200 up and 10 down.
        if (tick >= 3 && tick <= 9) {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0]->id, "");
            EXPECT_FALSE(hits[0]->owner());
            EXPECT_EQ(hits[0]->power, 50);
            EXPECT_EQ(hits[0]->hitx, -15);
            EXPECT_EQ(hits[0]->hitType, 5);
            EXPECT_EQ(hits[0]->hurtType, 1);
            EXPECT_EQ(hits[0]->currentArea, (rt::Rectangle{300, 100, 200, 210}));
        } else {
            // Outside that window only the hit box drawn in the standing pose may show up.
            for (const auto& h : hits) EXPECT_EQ(h->id, "k1");
        }
        EXPECT_TRUE(f.isSuperSteelBody);  // idle turned armour off; the counter puts it back
    }
    // Ten ticks have passed, so this reaches 59; the armour ends on tick 60.
    b.animate(49);
    EXPECT_TRUE(f.isSuperSteelBody);
    b.animate(1);
    EXPECT_FALSE(f.isSteelBody);
    EXPECT_FALSE(f.isSuperSteelBody);
}

TEST(FighterBreak, SubstitutionMovesFacesTheTargetAndProtectsFor30Ticks) {
    // The shift is scaled by the motion factor, which is 0.5 only at 60 frames.
    qarn::GameConfig::setGameFps(60);
    Bound b, enemy;
    b.init();
    enemy.init();
    enemy.animate(1);
    // Between the start at 100 and the landing point at 225, so the target ends up behind the
    // fighter.
    enemy.fighter->x(150);
    auto team = rt::make<qarn::TeamVO>(2, "P2");
    team->children = {enemy.fighter};
    auto& f = *b.fighter;
    f.targetTeams = {team};
    f.x(100);
    f.direct(1);
    f.actionState = FighterActionState::HURT_ING;
    f.replaceSkill();
    EXPECT_EQ(f.x(), 225);  // 250 x 0.5 along the facing
    EXPECT_EQ(f.direct(), -1);  // turned to the target now behind it
    EXPECT_EQ(f.actionState, 0);
    for (int tick = 1; tick <= 30; ++tick) {
        // Checked before each step, so protection must still hold after 29 ticks and be gone after
        // 30.
        EXPECT_FALSE(f.isAllowBeHit) << tick;
        f.render();
        b.animate(1);
    }
    EXPECT_TRUE(f.isAllowBeHit);
}

TEST(FighterDeath, DieFallsUnlessHurtAndReliveReturnsToNeutral) {
    Bound b;
    b.init();
    auto& f = *b.fighter;
    f.die();
    EXPECT_EQ(f.hp, 0);
    EXPECT_FALSE(f.isAlive);
    EXPECT_EQ(f.getMC()->currentFrameName(), "击飞_弹");
    f.actionState = FighterActionState::DEAD;
    f.relive();
    EXPECT_TRUE(f.isAlive);
    EXPECT_EQ(f.getMC()->currentFrameName(), "站立");
    EXPECT_EQ(f.actionState, 0);

    // In these states the fighter is already falling or down, so die() leaves the clip where
    // relive put it.
    for (int state : {FighterActionState::HURT_FLYING, FighterActionState::HURT_DOWN, FighterActionState::DEAD}) {
        f.actionState = state;
        f.die();
        EXPECT_EQ(f.getMC()->currentFrameName(), "站立") << state;  // no second fall
    }
}
