// A training fight on map0 played with player 1's keys: nothing ends it, HP comes back a
// second after the hurt reaction, the super and assist gauges two seconds after they
// first fell, counted in frames in which the fight logic runs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/GameConfig.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "support/WholeFight.h"

using qarn::FighterActionState;
using testsupport::TEST_FIGHTER;
using testsupport::WholeFight;

namespace {

// Drives a whole training fight headless, one frame at a time, and measures how long the gauges
// take to refill. Each test gets a freshly loaded and started fight, presses keys, then waits on a
// condition over the fighters' state. The waits return counts of unpaused frames, so the tests
// compare them with multiples of one second's frames. The HP recovery switch is static and
// outlives a fight, so it is put back after each test.
class TrainingFight : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
        ASSERT_TRUE(WholeFight::ctrl()->actionEnable) << "training has no intro";
    }
    // Runs even when an assertion has ended the test early, so a test that turns recovery off
    // cannot affect the next.
    void TearDown() override { qarn::TrainingCtrler::RECOVER_HP = true; }
    // Relies on player 2 standing to the right. The key is released on a timeout too, and two more
    // frames run before the caller presses anything.
    bool walkIntoReach() {
        fight.keyDown("right");
        const bool near = fight.until([this] { return std::abs(fight.p2()->x() - fight.p1()->x()) < 50; }, 600);
        fight.keyUp("right");
        fight.frames(2);
        return near;
    }
    // Frames in which the fight logic ran until done() held, at most limit frames; -1 when
    // it never held.
    int logicFramesUntil(const std::function<bool()>& done, int limit = 1200) {
        int counted = 0;
        for (int i = 0; i < limit; ++i) {
            if (done()) return counted;
            // Read before the frame runs, since the frame itself may start or end a pause. Paused
            // frames are not counted but still use up the limit.
            const bool running = !WholeFight::ctrl()->isPause();
            fight.frames(1);
            if (running) ++counted;
        }
        // Catches a condition that came true in the very last frame: with limit 3 and no pause,
        // that gives 3 instead of -1.
        return done() ? counted : -1;
    }
    // Runs frames until the fight logic ran in n of them.
    void logicFrames(int n) {
        for (int counted = 0; counted < n;) {
            const bool running = !WholeFight::ctrl()->isPause();
            fight.frames(1);
            if (running) ++counted;
        }
    }
    static bool hurt(const qarn::FighterMainPtr& f) {
        return f->actionState == FighterActionState::HURT_ING || f->actionState == FighterActionState::HURT_FLYING;
    }
    const int second = qarn::GameConfig::FPS_GAME;
    WholeFight fight;
};

}  // namespace

TEST_F(TrainingFight, HpComesBackInFullASecondAfterTheHurtReaction) {
    auto p2 = fight.p2();
    EXPECT_EQ(fight.p1()->qi, qarn::FighterMain::qiMax) << "training starts with a full super gauge";
    ASSERT_TRUE(walkIntoReach());
    fight.press("attack");
    ASSERT_GE(logicFramesUntil([&] { return p2->hp < p2->hpMax; }, 120), 0) << "the cut never lands";
    // Starts the refill clock at the end of the reaction, not at the hit.
    ASSERT_GE(logicFramesUntil([&] { return !hurt(p2); }), 0);
    const int lost = static_cast<int>(p2->hpMax - p2->hp);
    EXPECT_GT(lost, 0) << "still down after the hurt reaction";
    const int refill = logicFramesUntil([&] { return p2->hp == p2->hpMax; });
    EXPECT_NEAR(refill, second, 1);
    fight.frames(10 * second);
    EXPECT_FALSE(WholeFight::ctrl()->endCtrl()) << "no round ends in training";
}

TEST_F(TrainingFight, WithoutHpRecoveryTheHpStaysDown) {
    qarn::TrainingCtrler::RECOVER_HP = false;
    auto p2 = fight.p2();
    ASSERT_TRUE(walkIntoReach());
    fight.press("attack");
    ASSERT_GE(logicFramesUntil([&] { return p2->hp < p2->hpMax; }, 120), 0);
    // Taken in the frame the loss first shows; the exact comparison below fails on a refill and on
    // further loss alike.
    const double hp = p2->hp;
    fight.frames(5 * second);
    EXPECT_EQ(p2->hp, hp);
}

TEST_F(TrainingFight, ASuperGaugeIsFullTwoSecondsAfterItFirstFellWhateverIsSpentMeanwhile) {
    auto p1 = fight.p1();
    const auto neutral = [&] { return p1->actionState == FighterActionState::NORNAL && fight.label(p1) == "站立"; };
    fight.press("superSkill");
    ASSERT_GE(logicFramesUntil([&] { return p1->qi < qarn::FighterMain::qiMax; }, 60), 0) << "no super move";
    // Without this wait the next one could return 0 at once, the fighter still standing when the
    // gauge falls.
    ASSERT_GE(logicFramesUntil([&] { return !neutral(); }, 60), 0);
    // One second after the first super move, the second.
    const int counted = logicFramesUntil(neutral);
    ASSERT_GE(counted, 0);
    // Keeps the remaining wait positive: with 30 frames a second and 20 counted, 10 more run.
    ASSERT_LT(counted, second);
    logicFrames(second - counted);
    const double before = p1->qi;
    fight.press("superSkill");
    int rest = logicFramesUntil([&] { return p1->qi < before; }, 30);
    ASSERT_GE(rest, 0) << "no second super move";
    // Were the refill timed from the second super, the total would come near three seconds instead
    // of two.
    rest += logicFramesUntil([&] { return p1->qi == qarn::FighterMain::qiMax; });
    EXPECT_NEAR(second + rest, 2 * second, 3) << "the second super does not delay the refill";
}

TEST_F(TrainingFight, TheAssistGaugeIsFullTwoSecondsAfterTheCall) {
    auto p1 = fight.p1();
    fight.keyDown("special");
    const int called = logicFramesUntil([&] { return p1->fzqi < qarn::FighterMain::fzqiMax; }, 30);
    fight.keyUp("special");
    ASSERT_GE(called, 0) << "the assist is never called";
    EXPECT_EQ(p1->fzqi, 0);
    EXPECT_NEAR(logicFramesUntil([&] { return p1->fzqi == qarn::FighterMain::fzqiMax; }), 2 * second, 1);
}
