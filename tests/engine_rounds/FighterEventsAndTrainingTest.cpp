/*
 * Drives the fight's event handlers and the training recovery directly, without playing a fight.
 * The event tests send hit, hurt-end and death events through the dispatcher and read the outcome
 * from the recording HUD, the score and the controller's round end. The training tests set HP,
 * gauges and action states by hand, step the controller frame by frame and expect refills on exact
 * frames, 60 to a second. Score, mode and recovery switch outlive a single test, so they are
 * compared with an earlier value or set again.
 */
#include <gtest/gtest.h>

#include "RoundsFixture.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/GameData.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"

using namespace qarn;
using rounds_test::RoundsTest;

namespace {

// Sends only the event, with a fresh default HitVO. The helper itself takes no HP and sets no hurt
// state, so a combo goes on until a test dispatches the event that ends it.
void hit(const FighterMainPtr& attacker, const GameSpritePtr& target) {
    auto params = rt::make<rt::Object>();
    params->set("target", rt::Value(target));
    params->set("hitvo", rt::Value(rt::make<HitVO>()));
    FighterEventDispatcher::dispatchEvent(attacker, FighterEvent::HIT_TARGET, rt::Value(params));
}

}  // namespace

// The first hit is counted silently. In the HUD's record the first number is the count and the
// second the attacker's side, so p2's third hit reads 3 2.
TEST_F(RoundsTest, ComboShowsFromTheSecondHitOnTheAttackersSide) {
    hit(p2(), p1());
    EXPECT_TRUE(hud()->calls.empty());
    hit(p2(), p1());
    hit(p2(), p1());
    EXPECT_EQ(hud()->calls, (std::vector<std::string>{"showHits 2 2", "showHits 3 2"}));
}

TEST_F(RoundsTest, ComboEndsWhenTheTargetRecoversOrFallsAndRestartsAtOne) {
    for (const char* end : {FighterEvent::HURT_RESUME, FighterEvent::HURT_DOWN}) {
        SCOPED_TRACE(end);
        hud()->calls.clear();
        hit(p1(), p2());
        hit(p1(), p2());
        FighterEventDispatcher::dispatchEvent(p2(), end);
        EXPECT_EQ(hud()->calls, (std::vector<std::string>{"showHits 2 1", "hideHits 1"}));
        EXPECT_FALSE(GameLogic::getHitsObjByTargetId(p2()->id));
        hit(p1(), p2());
        EXPECT_EQ(GameLogic::getHitsObj(p1()->id)->hits, 1);
        // Ends the combo of one as well, so the loop's next pass starts from no combo and not at
        // hit two.
        FighterEventDispatcher::dispatchEvent(p2(), end);
    }
}

TEST_F(RoundsTest, ComboCountsOnAcrossTargetsUntilTheLastOneRecovers) {
    auto summoned = rt::make<FighterMain>(rt::make<rt::MovieClip>());
    ctrl->addGameSprite(2, summoned);
    hit(p1(), p2());
    hit(p1(), summoned);
    hit(p1(), p2());
    EXPECT_EQ(hud()->calls.back(), "showHits 3 1");
    // The three hits make one count that belongs to the attacker, and its latest target is p2. The
    // summoned fighter was hit second, so its recovery must leave the display alone.
    FighterEventDispatcher::dispatchEvent(summoned, FighterEvent::HURT_RESUME);
    EXPECT_EQ(hud()->calls.back(), "showHits 3 1") << "not the target hit last";
    FighterEventDispatcher::dispatchEvent(p2(), FighterEvent::HURT_RESUME);
    EXPECT_EQ(hud()->calls.back(), "hideHits 1");
    ctrl->removeGameSprite(summoned, true);
}

TEST_F(RoundsTest, ArcadeScoresOnlySideOnesHits) {
    GameMode::currentMode = GameMode::SINGLE_ACRADE;
    const int before = GameData::I()->score;
    hit(p2(), p1());
    EXPECT_EQ(GameData::I()->score, before);
    hit(p1(), p2());
    EXPECT_GT(GameData::I()->score, before);
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    const int vsScore = GameData::I()->score;
    hit(p1(), p2());
    EXPECT_EQ(GameData::I()->score, vsScore);
}

TEST_F(RoundsTest, DeathEndsTheRoundForTheEnemyTeamsFirstFighter) {
    auto summoned = rt::make<FighterMain>(rt::make<rt::MovieClip>());
    ctrl->addGameSprite(1, summoned);
    // The winner is looked up in the opposing team: a summoned member of team 1 dies, and p2 takes
    // the round although p1 still stands.
    FighterEventDispatcher::dispatchEvent(summoned, FighterEvent::DIE);
    ASSERT_TRUE(ctrl->endCtrl());
    EXPECT_EQ(run->lastWinner, p2());
    EXPECT_EQ(run->p2Wins, 1);
    // Both dying in one frame: the first death decides.
    FighterEventDispatcher::dispatchEvent(p2(), FighterEvent::DIE);
    EXPECT_EQ(run->lastWinner, p2());
    EXPECT_EQ(run->p1Wins, 0);
    ctrl->removeGameSprite(summoned, true);
}

TEST_F(RoundsTest, DeathWithoutAnEnemyFighterEndsNoRound) {
    auto loner = rt::make<FighterMain>(rt::make<rt::MovieClip>());
    FighterEventDispatcher::dispatchEvent(loner, FighterEvent::DIE);
    EXPECT_FALSE(ctrl->endCtrl());
    ctrl->teamMap()->getTeam(2)->removeChild(p2());
    FighterEventDispatcher::dispatchEvent(p1(), FighterEvent::DIE);
    EXPECT_FALSE(ctrl->endCtrl());
    loner->destory(true);
}

TEST_F(RoundsTest, TeardownSilencesTheFightsHandlers) {
    ctrl->destoryRoundCtrls();
    FighterEventDispatcher::dispatchEvent(p1(), FighterEvent::DIE);
    // Two hits, since a single one would leave the HUD's record empty even with the handlers in
    // place.
    hit(p1(), p2());
    hit(p1(), p2());
    EXPECT_FALSE(ctrl->endCtrl());
    EXPECT_TRUE(hud()->calls.empty());
}

// ---- Training ----

namespace {

class TrainingTest : public RoundsTest {
protected:
    int mode() const override { return GameMode::TRAINING; }
    void SetUp() override {
        RoundsTest::SetUp();
        // Emptied before training starts, so a gauge of 300 afterwards can only come from
        // startTraining.
        p1()->qi = 0;
        ctrl->startTraining({p1(), p2()});
        training = ctrl->trainingCtrl().get();
    }
    void TearDown() override {
        TrainingCtrler::RECOVER_HP = true;
        RoundsTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) ctrl->renderTraining();
    }
    TrainingCtrler* training = nullptr;
};

}  // namespace

TEST_F(TrainingTest, FullFightersHaveNoRunningCountdown) {
    EXPECT_EQ(p1()->qi, 300) << "training starts with a full gauge";
    frames(5);
    for (const auto& f : {p1(), p2()}) {
        auto d = training->delaysOf(f->id);
        EXPECT_EQ(d.hp + d.qi + d.fzqi, 0);
    }
}

// Frames in HURT_ING or HURT_FLYING keep the countdown from running out, while HURT_DOWN lets it
// run. After the last flying frame, 59 lying frames still show 400 HP and the 60th refills the
// bar.
TEST_F(TrainingTest, HpComesBackOneSecondAfterTheLastHurtReaction) {
    p1()->hp = 400;
    p1()->actionState = FighterActionState::HURT_ING;
    frames(100);
    p1()->actionState = FighterActionState::HURT_FLYING;  // a new hurt restarts the second
    frames(10);
    p1()->actionState = FighterActionState::HURT_DOWN;  // lying counts on
    frames(59);
    EXPECT_EQ(p1()->hp, 400);
    frames(1);
    EXPECT_EQ(p1()->hp, p1()->hpMax);
}

// One frame notices the loss and sets the countdown to 120, then 120 frames count it down, so the
// refill lands on frame 121.
TEST_F(TrainingTest, HpLostWithoutAHurtComesBackAfterTwoSeconds) {
    p2()->hp = 900;
    frames(120);
    EXPECT_EQ(p2()->hp, 900);
    frames(1);
    EXPECT_EQ(p2()->hp, p2()->hpMax);
}

TEST_F(TrainingTest, GaugesRefillTwoSecondsAfterTheyFirstFell) {
    p1()->qi = 200;
    p1()->fzqi = 0;
    frames(60);
    p1()->qi = 100;  // a second super move does not delay the refill
    frames(60);
    EXPECT_EQ(p1()->qi, 100);
    frames(1);
    EXPECT_EQ(p1()->qi, 300);
    EXPECT_EQ(p1()->fzqi, 100);
}

// With recovery off the countdown reaches 0 without a refill, so the next frame finds HP still
// short and sets 120 again.
TEST_F(TrainingTest, WithoutHpRecoveryTheCountdownRestartsEveryTwoSeconds) {
    TrainingCtrler::RECOVER_HP = false;
    p1()->hp = 500;
    frames(1);
    EXPECT_EQ(training->delaysOf(p1()->id).hp, 120);
    frames(120);
    EXPECT_EQ(training->delaysOf(p1()->id).hp, 0);
    frames(1);
    EXPECT_EQ(training->delaysOf(p1()->id).hp, 120);
    frames(500);
    EXPECT_EQ(p1()->hp, 500);
}

TEST_F(TrainingTest, HolderFadesTheHudInAtTheSoundVolume) {
    double& volume = GameData::I()->config->soundVolume;
    const double before = volume;
    volume = 0.25;
    ui->fadIn();
    EXPECT_EQ(hud()->calls, std::vector<std::string>{"fadIn"});
    EXPECT_EQ(hud()->volume, 0.25);
    volume = before;
}
