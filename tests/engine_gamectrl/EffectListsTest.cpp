/*
 * Checks the effect controller's two sprite lists, one stepped on animation ticks and one on every
 * frame: listed sprites keep moving while the fight logic is paused, removed ones stop, and
 * tearing the fight down empties both lists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FightRig.h"
#include "ctrl/EffectCtrl.h"

using gamectrl::FightRig;
using gamectrl::ProbeSprite;
using qarn::EffectCtrl;

TEST_F(FightRig, SpritesOnTheEffectListsMoveOnWhileTheFightLogicIsPaused) {
    start();
    auto hero = std::make_shared<ProbeSprite>();
    auto ghost = std::make_shared<ProbeSprite>();
    ghost->x(-500);  // off the stage's left side: the position fix brings it back in
    auto* fx = EffectCtrl::I();
    fx->addAnimateSprite(hero);
    fx->addAnimateSprite(hero);
    fx->addLogicSprite(ghost);
    EXPECT_EQ(fx->animateSprites().size(), 1u) << "listed once";
    ctrl()->pause();
    frames(4);
    // At 60 fps a tick falls on every second frame, so 4 frames give 2 steps; a sprite listed
    // twice would have got 4.
    EXPECT_EQ(hero->animates, 2) << "an animation step on every effect tick";
    EXPECT_EQ(hero->renders, 0);
    EXPECT_EQ(ghost->renders, 4) << "a logic step on every pass";
    EXPECT_EQ(ghost->animates, 0);
    EXPECT_GT(ghost->x(), -500);

    fx->removeAnimateSprite(hero);
    fx->removeLogicSprite(ghost);
    frames(2);
    EXPECT_EQ(hero->animates, 2);
    EXPECT_EQ(ghost->renders, 4);

    fx->addAnimateSprite(hero);
    fx->addLogicSprite(ghost);
    screen->destory();
    screen = nullptr;
    EXPECT_TRUE(fx->animateSprites().empty()) << "a fight ends with neither list";
    EXPECT_TRUE(fx->logicSprites().empty());
}
