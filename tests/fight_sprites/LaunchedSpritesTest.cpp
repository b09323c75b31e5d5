// What a fighter launches in a whole fight, through player 1's keys: the assist is
// called, enters, attacks and leaves; a bullet flies, hits and is removed; an attack clip
// joins the fight and its first frame reaches the controller it was handed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/GameMode.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "movies/test_fighter/TestAttackClip.h"
#include "rt/MovieClip.h"
#include "support/WholeFight.h"

using qarn::FighterEvent;
using testsupport::TEST_FIGHTER;
using testsupport::WholeFight;

namespace {

// Each test gets its own fixture object and so its own fight in training mode, with side 2 as the
// target whose HP shows a hit.
class LaunchedSprites : public testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlasts the test, so TearDown sets it back to true. It is off
        // here because the tests recognise a hit by HP that has dropped below an earlier reading.
        qarn::TrainingCtrler::RECOVER_HP = false;
        ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
    }
    void TearDown() override { qarn::TrainingCtrler::RECOVER_HP = true; }
    // The fight has no handler for the event yet: the test cannot run.
    static bool handled(const char* event) { return qarn::FighterEventDispatcher::hasEventListener(event); }
    // Player 1 walks right until side 2 is that near.
    bool walkTo(double distance) {
        // The key is released whether or not the distance was reached within 600 frames, and two
        // more frames are played before the next input.
        fight.keyDown("right");
        const bool near =
            fight.until([&] { return std::abs(fight.p2()->x() - fight.p1()->x()) < distance; }, 600);
        fight.keyUp("right");
        fight.frames(2);
        return near;
    }
    // Gives null when no such sprite is in the fight, which the tests use to wait for both arrival
    // and departure. The returned pointer shares ownership, so the object can still be read after
    // it has left.
    template <class T>
    std::shared_ptr<T> first() const {
        auto list = fight.spritesOf<T>();
        return list.empty() ? nullptr : list.front();
    }
    WholeFight fight;
};

}  // namespace

TEST_F(LaunchedSprites, AnAssistIsCalledEntersAttacksAndLeaves) {
    if (!handled(FighterEvent::ADD_ASSISTER)) GTEST_SKIP() << "FighterEventCtrl has no ADD_ASSISTER handler yet";
    ASSERT_TRUE(walkTo(120));
    const double hp = fight.p2()->hp;
    // Held until the assist appears, for 30 frames at most, and released before the ASSERT so that
    // a failure does not skip the release.
    fight.keyDown("special");
    const bool entered = fight.until([&] { return first<qarn::Assister>() != nullptr; }, 30);
    fight.keyUp("special");
    ASSERT_TRUE(entered) << "the assist never joined the fight";
    auto assist = first<qarn::Assister>();
    // Below 1 instead of exactly 0, since frames may pass between the call and this check: four
    // ticks of regrowth give 0.8.
    EXPECT_LT(fight.p1()->fzqi, 1) << "the call spends the assist gauge (it regrows 0.2 an animation tick)";
    EXPECT_EQ(assist->team(), fight.p1()->team());
    EXPECT_TRUE(fight.until([&] { return fight.p2()->hp < hp; }, 300)) << "the assist's attack never hit";
    EXPECT_TRUE(fight.until([&] { return first<qarn::Assister>() == nullptr; }, 600)) << "the assist never left";
    // Just the two fighters remain.
    EXPECT_EQ(fight.screen->getGameSprites().size(), 2u);
}

TEST_F(LaunchedSprites, ABulletFliesHitsAndIsRemoved) {
    if (!handled(FighterEvent::FIRE_BULLET)) GTEST_SKIP() << "FighterEventCtrl has no FIRE_BULLET handler yet";
    // Farther off than in the other tests, which leaves the bullet room to be seen flying for four
    // frames before it hits.
    ASSERT_TRUE(walkTo(300));
    const double hp = fight.p2()->hp;
    fight.press("skill");
    ASSERT_TRUE(fight.until([&] { return first<qarn::Bullet>() != nullptr; }, 60)) << "no bullet was fired";
    auto bullet = first<qarn::Bullet>();
    const double x = bullet->x();
    fight.frames(4);
    EXPECT_GT(bullet->x(), x) << "the bullet flies towards side 2";
    EXPECT_TRUE(fight.until([&] { return fight.p2()->hp < hp; }, 300)) << "the bullet never hit";
    EXPECT_TRUE(fight.until([&] { return first<qarn::Bullet>() == nullptr; }, 300)) << "the bullet was never removed";
    // Readable after the removal because `bullet` still holds the object.
    EXPECT_TRUE(bullet->isDestoryed());
}

TEST_F(LaunchedSprites, ALaunchedAttackClipsFirstFrameReachesItsController) {
    if (!handled(FighterEvent::ADD_ATTACKER)) GTEST_SKIP() << "FighterEventCtrl has no ADD_ATTACKER handler yet";
    ASSERT_TRUE(walkTo(120));
    // Down is held across the press so that both keys count together as one move.
    fight.keyDown("down");
    fight.press("attack");
    fight.keyUp("down");
    ASSERT_TRUE(fight.until([&] { return first<qarn::FighterAttacker>() != nullptr; }, 60))
        << "no attack clip joined the fight";
    auto attacker = first<qarn::FighterAttacker>();
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(attacker->getDisplay());
    // The cast gives null if the display is no movie clip, and the flag below could not be read.
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->get(testfighter::TestAttackClip::REACHED).toBool())
        << "its frame 1 ran before the controller was handed over";
    EXPECT_TRUE(fight.until([&] { return first<qarn::FighterAttacker>() == nullptr; }, 300))
        << "the attack clip never left";
}
