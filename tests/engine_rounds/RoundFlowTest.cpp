/*
 * Takes a round through its clock, its end and the next intro by calling the controller's steps a
 * frame at a time. A knock-out, draw or time over creates the round end, which shows the HUD's end
 * display, waits for its callback, lets a winner pose, and then starts the next intro or finishes
 * the fight. The fake HUD only stores callbacks: tests take them out and run them, or leave them
 * to see the wait. Expected values are frame counts, with 30 frames to half a second but 31 ticks
 * to a second of the round clock.
 */
#include <gtest/gtest.h>

#include "RoundsFixture.h"
#include "fighter/Bullet.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "interfaces/IFighterActionCtrl.h"

using namespace qarn;
using rounds_test::RoundsTest;

namespace {

// Ticks the round clock until a second is taken off, so that the tick counter (kept
// across rounds and fights) stands at 0.
void syncClock(GameCtrl& ctrl) {
    // Needs actionEnable on and a time limit set, or the clock stands and the check after the loop
    // fails. A second takes 31 ticks, so 40 are enough from any position of the counter. A failed
    // ASSERT returns only from this helper, and the calling test runs on.
    const int before = ctrl.gameRunData->gameTime;
    for (int i = 0; i < 40 && ctrl.gameRunData->gameTime == before; ++i) ctrl.renderRoundTime();
    ASSERT_NE(ctrl.gameRunData->gameTime, before);
}

}  // namespace

TEST_F(RoundsTest, SixtySecondRoundLastsSixtyTimesThirtyOneTicks) {
    ctrl->actionEnable = true;
    syncClock(*ctrl);
    run->gameTimeMax = run->gameTime = 60;
    // Stops one tick short of 1860. Tick 1829 takes the 59th second and leaves 1 on the clock; the
    // 1860th tick takes the last one and ends the round.
    for (int tick = 1; tick < 60 * 31; ++tick) ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, 1);
    EXPECT_FALSE(ctrl->endCtrl());
    ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, 0);
    EXPECT_TRUE(run->isTimerOver);
    EXPECT_FALSE(ctrl->actionEnable);
    EXPECT_TRUE(ctrl->endCtrl());
}

TEST_F(RoundsTest, ClockStandsWithoutLimitWithoutActionsAndDuringSequences) {
    ctrl->actionEnable = true;
    syncClock(*ctrl);
    run->gameTimeMax = run->gameTime = -1;
    for (int i = 0; i < 1000; ++i) ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, -1);

    run->gameTimeMax = run->gameTime = 60;
    ctrl->actionEnable = false;
    for (int i = 0; i < 100; ++i) ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, 60);

    ctrl->actionEnable = true;
    ctrl->startIntro();
    for (int i = 0; i < 100; ++i) ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, 60);
}

TEST_F(RoundsTest, ClockWrittenToZeroEndsOnlyWhenTheNextSecondGoes) {
    ctrl->actionEnable = true;
    syncClock(*ctrl);
    run->gameTime = 0;
    // Time over is decided only as a second comes off, and a value below zero counts too: 30 ticks
    // pass with 0 on the clock, the 31st makes it -1 and ends the round.
    for (int i = 0; i < 30; ++i) ctrl->renderRoundTime();
    EXPECT_FALSE(run->isTimerOver);
    ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, -1);
    EXPECT_TRUE(run->isTimerOver);
}

TEST_F(RoundsTest, TimeOverGivesTheRoundToMoreHpOrDrawsOnEqualHp) {
    struct Case {
        double hp1, hp2;
        int p1Wins, p2Wins;
        bool draw;
    };
    for (const Case& c : {Case{500, 300, 1, 0, false}, Case{200, 300, 0, 1, false}, Case{400, 400, 0, 0, true}}) {
        SCOPED_TRACE(c.hp1);
        // The previous case's round end has to go first, because gameEnd and drawGame do nothing
        // while one exists. Time over also switched actionEnable off, so it is set again below
        // before syncClock, which needs a running clock.
        ctrl->destoryRoundCtrls();
        run->reset();
        bus.clear();
        p1()->hp = c.hp1;
        p2()->hp = c.hp2;
        ctrl->actionEnable = true;
        syncClock(*ctrl);
        run->gameTime = 1;
        for (int i = 0; i < 31; ++i) ctrl->renderRoundTime();
        EXPECT_TRUE(run->isTimerOver);
        EXPECT_EQ(run->p1Wins, c.p1Wins);
        EXPECT_EQ(run->p2Wins, c.p2Wins);
        EXPECT_EQ(run->isDrawGame, c.draw);
        EXPECT_EQ(bus, c.draw ? std::vector<std::string>{} : std::vector<std::string>{"ROUND_END"});
        EXPECT_EQ(run->lastWinner, c.draw ? nullptr : (c.hp1 > c.hp2 ? p1() : p2()));
    }
}

TEST_F(RoundsTest, SecondRoundEndWhileOneRunsIsIgnoredExceptThroughDoGameEnd) {
    ctrl->gameEnd(p1(), p2());
    auto first = ctrl->endCtrl();
    ctrl->gameEnd(p2(), p1());
    ctrl->drawGame();
    EXPECT_EQ(ctrl->endCtrl(), first);
    EXPECT_EQ(run->p1Wins, 1);
    EXPECT_EQ(run->p2Wins, 0);
    // gameEnd and drawGame leave the first result standing. doGameEnd goes past that check,
    // replaces the running round end and books the win at once, so p2Wins rises from 0 to 1.
    ctrl->doGameEnd(p2(), p1());
    EXPECT_NE(ctrl->endCtrl(), first);
    EXPECT_EQ(run->p2Wins, 1);
}

TEST_F(RoundsTest, GuestLeavesRoundsToTheHostButDecidesTimeOverDraws) {
    ctrl->autoEndRoundAble = false;
    ctrl->gameEnd(p1(), p2());
    EXPECT_FALSE(ctrl->endCtrl());
    ctrl->drawGame();
    EXPECT_TRUE(ctrl->endCtrl());
    EXPECT_TRUE(run->isDrawGame);
}

TEST_F(RoundsTest, WinPoseWaitsForAnAllowedStateThenCoversTheScreen) {
    ctrl->gameEnd(p1(), p2());
    EXPECT_FALSE(p1()->isAllowLoseHP);
    EXPECT_FALSE(p2()->isAllowLoseHP);
    ctrl->renderEndCtrl();
    ASSERT_EQ(hud()->calls, std::vector<std::string>{"showEnd"});
    EXPECT_EQ(hud()->endParams->get("winner").as<FighterMain>(), p1());
    EXPECT_EQ(hud()->endParams->get("loser").as<FighterMain>(), p2());
    // The exchange empties the stored callback before running it, so it runs once and a new
    // callback stored during the call is not wiped out.
    std::exchange(hud()->endBack, nullptr)();
    p1()->actionState = FighterActionState::BISHA_ING;
    for (int i = 0; i < 100; ++i) ctrl->renderEndCtrl();
    EXPECT_NE(p1()->actionState, FighterActionState::WIN);
    p1()->actionState = 0;
    ctrl->renderEndCtrl();
    EXPECT_EQ(p1()->actionState, FighterActionState::WIN);
    // Three seconds of pose, then the cover and the bars hidden.
    for (int i = 0; i < 180; ++i) ctrl->renderEndCtrl();
    EXPECT_EQ(hud()->calls.size(), 1u);
    ctrl->renderEndCtrl();  // covers
    // The showStart that closes the list below belongs to the next round's intro, which the round
    // end starts as it finishes in this step.
    ctrl->renderEndCtrl();  // covered: over
    EXPECT_EQ(hud()->calls,
              (std::vector<std::string>{"showEnd", "clearStartAndEnd", "fadOut(false)", "showStart"}));
    EXPECT_FALSE(ctrl->endCtrl());
    EXPECT_TRUE(ctrl->startCtrl()) << "a single bout's second round";
}

TEST_F(RoundsTest, SkipDuringWinPoseGoesStraightToTheCover) {
    ctrl->gameEnd(p1(), p2());
    ctrl->renderEndCtrl();
    std::exchange(hud()->endBack, nullptr)();
    ctrl->renderEndCtrl();  // win pose
    ctrl->renderEndCtrl();
    // Left alone, the pose would hold for 180 frames. After the skip the next step covers the
    // screen and the one after it ends the round end.
    ctrl->skipRoundSequence();
    ctrl->renderEndCtrl();
    ctrl->renderEndCtrl();
    EXPECT_FALSE(ctrl->endCtrl());
}

TEST_F(RoundsTest, EndDisplayThatNeverCallsBackIsCutOffAfterTenSeconds) {
    ctrl->drawGame();
    ctrl->renderEndCtrl();
    EXPECT_TRUE(hud()->endParams->get("drawGame").toBool());
    // The display went up in the step before. These 600 frames are the ten seconds of waiting, and
    // the next step gives up on the callback. A draw has no winner to pose and no cover, so the
    // round end is over in that same step.
    for (int i = 0; i < 600; ++i) ctrl->renderEndCtrl();
    EXPECT_TRUE(ctrl->endCtrl());
    ctrl->renderEndCtrl();
    EXPECT_FALSE(ctrl->endCtrl());
    EXPECT_EQ(hud()->calls, (std::vector<std::string>{"showEnd", "clearStartAndEnd", "showStart"}))
        << "a draw hides no bars";
}

TEST_F(RoundsTest, SingleBoutRunsToTwoWinsWithDrawsCountingForNeither) {
    ctrl->gameEnd(p1(), p2());
    finishRoundEnd();
    EXPECT_EQ(run->round, 2);
    EXPECT_EQ(bus, (std::vector<std::string>{"ROUND_END", "ROUND_START"}));
    EXPECT_FALSE(run->lastWinner);
    // Single bouts go on with the short intro: the start clip at once.
    EXPECT_EQ(hud()->calls.back(), "showStart");
    // showStart has already left its callback with the HUD, so finishIntro runs it and the first
    // step reports the intro over.
    EXPECT_EQ(finishIntro(), 1);
    EXPECT_TRUE(ctrl->actionEnable);
    EXPECT_TRUE(p1()->isAllowLoseHP);
    // The fighters may act from here: LAN play starts its lock-step on it.
    EXPECT_EQ(bus, (std::vector<std::string>{"ROUND_END", "ROUND_START", "FIGHT_BEGIN"}));

    // Three draws raise the round from 2 to 5 while the wins stay at 1 and 0, so the number of
    // rounds does not finish the fight; p1's second win does.
    for (int draws = 0; draws < 3; ++draws) {
        ctrl->drawGame();
        finishRoundEnd();
        finishIntro();
    }
    EXPECT_EQ(run->round, 5);
    EXPECT_EQ(run->p1Wins, 1);
    EXPECT_EQ(run->p2Wins, 0);
    ctrl->gameEnd(p2(), p1());
    finishRoundEnd();
    finishIntro();
    EXPECT_FALSE(ctrl->fightFinished);
    ctrl->gameEnd(p1(), p2());
    finishRoundEnd();
    EXPECT_TRUE(ctrl->fightFinished);
    EXPECT_EQ(run->p1Wins, 2);
    EXPECT_EQ(run->p2Wins, 1);
    EXPECT_EQ(bus.back(), "GAME_END");
    EXPECT_TRUE(trace.contains("MainGame.goSelect:"));
}

// Every round's clock takes its first second 31 ticks after FIGHT!, whatever the round
// before left over (a LAN guest's round runs on for a few ticks until the host's word).
TEST_F(RoundsTest, EachRoundsClockStartsFromNothing) {
    ctrl->actionEnable = true;
    // If these 12 ticks were carried over from a counter at 0, the next round's first second would
    // go after 19 ticks instead of 31.
    for (int i = 0; i < 12; ++i) ctrl->renderRoundTime();
    ctrl->drawGame();
    finishRoundEnd();
    finishIntro();
    ASSERT_TRUE(ctrl->actionEnable);
    const int full = run->gameTime;
    for (int i = 0; i < 30; ++i) ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, full);
    ctrl->renderRoundTime();
    EXPECT_EQ(run->gameTime, full - 1);
}

TEST_F(RoundsTest, NextRoundResetsFightersToStartHp) {
    p1()->hp = 100;
    p2()->hp = 0;
    ctrl->drawGame();
    finishRoundEnd();
    EXPECT_EQ(p1()->hp, p1()->hpMax);
    EXPECT_EQ(p2()->hp, p2()->hpMax);
    EXPECT_FALSE(run->isDrawGame);
}

// What the next round's reset runs (a stand frame's script) finds the round end still
// running, and nothing moves before "FIGHT!": the decision sources refuse whatever a script
// wrote into actionEnable, the assist gauge and stamina stand, and a bullet the last round
// left flying is gone.
TEST_F(RoundsTest, NothingOfTheNextRoundMovesBeforeFight) {
    auto character = std::dynamic_pointer_cast<rt::MovieClip>(a1.root->getChildByName("mc"));
    ASSERT_TRUE(character);
    bool resetInSequence = false;
    character->addFrameScript(1, [&] {
        resetInSequence = ctrl->isRoundSequenceRunning();
        // As a stand frame's clean-up that gives the inputs back.
        ctrl->actionEnable = true;
    });
    // Moves the clip to another label, so that the reset has to enter the scripted frame anew. If
    // the script did not run, resetInSequence would stay false.
    p1()->getMC()->goFrame("被打", false);
    auto bullet = rt::make<Bullet>(rt::make<rt::MovieClip>());
    ctrl->addGameSprite(1, bullet);
    ctrl->drawGame();
    finishRoundEnd();
    EXPECT_TRUE(resetInSequence);
    EXPECT_TRUE(bullet->isDestoryed());
    const auto& source = p2()->getCtrler()->getMcCtrl()->getActionCtrler();
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->enabled());
    // Both values lie below full, so any growth would show: five rendered frames change neither
    // before the intro is over, and a single one afterwards raises both.
    p1()->fzqi = 50;
    p1()->energy = 50;
    for (int i = 0; i < 5; ++i) p1()->renderAnimate();
    EXPECT_EQ(p1()->fzqi, 50);
    EXPECT_EQ(p1()->energy, 50);
    finishIntro();
    EXPECT_TRUE(source->enabled());
    p1()->renderAnimate();
    EXPECT_GT(p1()->fzqi, 50);
    EXPECT_GT(p1()->energy, 50);
}

// ---- The full intro ----

TEST_F(RoundsTest, FullIntroIntroducesBothSidesThenPlaysTheStartClip) {
    ctrl->startIntro();
    EXPECT_FALSE(ctrl->actionEnable);
    std::vector<int> introFrames;
    int frame = 0;
    // A frame's number is that of the step just run. p1's intro shows at 32, after one step to set
    // the focus and 30 to hold it, and p2's at 82. The limit of 1000 keeps an intro that never
    // ends from hanging the test.
    while (!ctrl->renderStartCtrl() && frame < 1000) {
        ++frame;
        for (const auto& f : {p1(), p2()})
            if (f->actionState == FighterActionState::KAI_CHANG) {
                introFrames.push_back(frame);
                f->actionState = 0;  // the intro clip has played
            }
        if (auto back = std::exchange(hud()->startBack, nullptr)) back();
    }
    // Focus on p1 held 0.5 s, p1's intro, held 0.3 s after it, focus on p2 held 0.5 s,
    // p2's intro.
    EXPECT_EQ(introFrames, (std::vector<int>{1 + 30 + 1, 32 + 18 + 1 + 30 + 1}));
    EXPECT_EQ(hud()->calls, std::vector<std::string>{"showStart"});
    EXPECT_TRUE(ctrl->actionEnable);
    EXPECT_FALSE(ctrl->startCtrl());
}

TEST_F(RoundsTest, SideTwoIntroHoldsOnPTwoFirstAndSideOneStartsWithPOne) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        auto intro = rt::make<GameStartCtrl>(screen);
        intro->start1v1(p1(), p2(), side);
        int frame = 1;
        const FighterMainPtr& introduced = side == 1 ? p1() : p2();
        const FighterMainPtr& other = side == 1 ? p2() : p1();
        while (introduced->actionState != FighterActionState::KAI_CHANG && frame < 100) {
            intro->render();
            ++frame;
        }
        // The counter stands one above the steps taken: side 1's fighter is introduced by the very
        // first step, side 2's by the 32nd, after the focus on it was held for 30.
        EXPECT_EQ(frame, side == 1 ? 2 : 33);
        introduced->actionState = 0;
        for (int i = 0; i < 100; ++i) intro->render();
        EXPECT_NE(other->actionState, FighterActionState::KAI_CHANG) << "only one side is introduced";
        // This intro was built here and not by the controller, so the fixture's destoryRoundCtrls
        // would not reach it.
        intro->destory();
    }
}

TEST_F(RoundsTest, SkippedIntroStartsHalfASecondLaterWithoutTheStartClip) {
    ctrl->startIntro();
    // p1's intro begins on step 32 and nothing here ends its clip, so it is still playing at step
    // 40 when the skip comes.
    for (int i = 0; i < 40; ++i) ctrl->renderStartCtrl();
    ASSERT_EQ(p1()->actionState, FighterActionState::KAI_CHANG);
    ctrl->skipRoundSequence();
    EXPECT_NE(p1()->actionState, FighterActionState::KAI_CHANG) << "stands idle";
    int frames = 1;
    while (!ctrl->renderStartCtrl() && frames < 100) ++frames;
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(hud()->calls, std::vector<std::string>{"fadIn"});
}

TEST_F(RoundsTest, ShortIntroIgnoresSkip) {
    ctrl->gameEnd(p1(), p2());
    finishRoundEnd();
    ctrl->skipRoundSequence();
    // Only the HUD's callback ends the short intro: neither the skip nor 100 steps do. finishIntro
    // is of no use here, because it would run that callback itself.
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(ctrl->renderStartCtrl());
    std::exchange(hud()->startBack, nullptr)();
    EXPECT_TRUE(ctrl->renderStartCtrl());
}
