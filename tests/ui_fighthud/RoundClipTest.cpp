/*
 * Plays the HUD's round clip through intros, knock-outs and time-overs by setting fighter and run
 * state directly, stepping frames and reading the clip's label. A knock-out pauses the game, plays
 * "ko", lifts the pause, then waits for the loser's action state to become DEAD before the winner
 * banner and the callback. A time-over skips both the pause and the wait for DEAD. Most timing
 * checks use until(), whose result is the number of frames it took. Further tests cover the
 * fighter markers, the sound symbols and the real controller's round end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HudFixture.h"
#include "fighter/FighterActionState.h"
#include "rt/ClassSpace.h"
#include "rt/Sound.h"
#include "state/GameCamera.h"
#include "state/GameState.h"

using namespace qarn;
using hud_test::HudTest;

class RoundClip : public HudTest {
protected:
    rt::MovieClipPtr clip() const { return hud->startKOmc(); }
    // Player 2 knocked out by player 1: the end shown, `called` counting its callbacks.
    void showKnockOut(int& called) {
        // The callback keeps a reference to the caller's counter, so that counter must outlive the
        // frames run afterwards. The loser gets 0 hp but is not DEAD yet; the test decides when it
        // falls.
        auto params = rt::make<rt::Object>();
        params->set("winner", rt::Value(f1));
        params->set("loser", rt::Value(f2));
        f2->hp = 0;
        hud->showEnd([&called] { ++called; }, params);
    }
};

TEST_F(RoundClip, TheIntroPlaysStartOrStartFinalAndCallsBackWhenItHasPlayed) {
    struct Case {
        int round;
        const char* label;
        const char* number;  // the round number's label, none for the final
    };
    // Rounds 1 and 4 take the numbered intro, 5 and 7 the final one: the switch comes at 5 and
    // holds for higher rounds.
    for (const Case& c : {Case{1, "start", "r1"}, Case{4, "start", "r4"}, Case{5, "start_final", nullptr},
                          Case{7, "start_final", nullptr}}) {
        SCOPED_TRACE(c.round);
        run->round = c.round;
        int called = 0;
        hud->showStart([&] { ++called; });
        EXPECT_EQ(clip()->currentLabel(), c.label);
        EXPECT_EQ(clip()->y, -50);
        if (c.number) {
            // The number is read once the playhead has reached frame 28, where its child clip is
            // on the timeline.
            ASSERT_GT(until([&] { return clip()->currentFrame() >= 28; }), 0);
            EXPECT_EQ(clip()->child<rt::MovieClip>("nummc")->currentLabel(), c.number);
        }
        EXPECT_GT(until([&] { return called > 0; }), 0);
        EXPECT_EQ(clip()->currentLabel(), "stop");
        EXPECT_FALSE(clip()->getChildByName("fighttxt")) << "the round is fought without the caption over it";
        EXPECT_FALSE(clip()->getChildByName("finaltxt"));
        // Ten frames past the callback show that it does not fire again while the clip rests on
        // "stop".
        frames(10);
        EXPECT_EQ(called, 1);
        // Rewinds the clip to frame 1, so the next case starts from the same state as the first.
        hud->clearStartAndEnd();
        EXPECT_EQ(clip()->currentFrame(), 1);
    }
    EXPECT_TRUE(hud->fightBar().movedParts().front()->visible) << "the intro fades the strip in";
}

TEST_F(RoundClip, TheRoundNumberIsClampedToFive) {
    hud->showStart();
    // Set on the clip after showStart(), because a run round of 5 or more would choose the final
    // intro, which has no number. The clip's own script then turns 9 into 5 and picks "r5".
    clip()->set("$round", 9);
    ASSERT_GT(until([&] { return clip()->currentFrame() >= 28; }), 0);
    EXPECT_EQ(clip()->get("$round").toInt(), 5);
    EXPECT_EQ(clip()->child<rt::MovieClip>("nummc")->currentLabel(), "r5");
}

TEST_F(RoundClip, AKoShowsTheWinnerTwoSecondsAfterTheLoserLiesDead) {
    // Shows the gauges first, so that finding them hidden at the "ko" label proves the fade-out.
    hud->fadIn(false);
    int called = 0;
    showKnockOut(called);
    EXPECT_TRUE(GameCtrl::I()->isPause()) << "the game logic stands still";
    EXPECT_FALSE(EffectCtrl::I()->freezeEnabled);
    // 500 ms later the "ko" clip starts and the gauges fade out.
    ASSERT_GT(until([&] { return clip()->currentLabel() == "ko"; }, 120), 0);
    EXPECT_FALSE(hud->qiBar(1).ui()->visible);
    ASSERT_GT(until([&] { return !GameCtrl::I()->isPause(); }), 0);
    EXPECT_TRUE(EffectCtrl::I()->freezeEnabled);

    frames(30);
    EXPECT_EQ(called, 0) << "the loser is not down yet";
    f2->actionState = FighterActionState::DEAD;
    // The frame that sees it down, then two seconds of frames.
    EXPECT_EQ(until([&] { return called > 0; }), 1 + 2 * GameConfig::FPS_GAME);
    EXPECT_EQ(clip()->currentLabel(), "winner");
    EXPECT_EQ(clip()->y, 30);
    // The banner's place depends on the winner: 30 when player 1 wins, 546 when player 2 does.
    EXPECT_EQ(clip()->get("$winnerX").toNumber(), 30);
    EXPECT_FALSE(hud->ending());
}

// A round end that moves on before its loser lies dead (the end's hold ran out with the
// loser still held in a long hurt) clears the display: it waits for that loser no more, so
// the loser's next knock-down, a round later, is no knock-out of this one.
TEST_F(RoundClip, ARoundEndClearedBeforeItsLoserLiesDeadWaitsForItNoMore) {
    int called = 0;
    showKnockOut(called);
    ASSERT_GT(until([&] { return !GameCtrl::I()->isPause(); }), 0);
    f2->actionState = FighterActionState::HURT_FLYING;
    frames(30);
    ASSERT_TRUE(hud->ending());
    hud->clearStartAndEnd();
    EXPECT_FALSE(hud->ending()) << "the display still waits for the last round's loser";
    f2->actionState = FighterActionState::DEAD;
    // Three seconds outlast the two-second wait, so a wait that had survived the clearing would
    // have called back by now.
    frames(3 * GameConfig::FPS_GAME);
    EXPECT_EQ(called, 0);
    EXPECT_NE(clip()->currentLabel(), "winner");
}

TEST_F(RoundClip, APerfectWinRunsTheWinnerBannerOnToItsPerfectMark) {
    auto params = rt::make<rt::Object>();
    params->set("winner", rt::Value(f2));
    params->set("loser", rt::Value(f1));
    // A null callback is accepted; the banner still plays. No hp is changed here, so the winner
    // keeps what the fixture gave it and counts as perfect.
    hud->showEnd(nullptr, params);
    ASSERT_GT(until([&] { return !GameCtrl::I()->isPause(); }), 0);
    f1->actionState = FighterActionState::DEAD;
    ASSERT_GT(until([&] { return clip()->currentLabel() == "winner"; }), 0);
    EXPECT_EQ(clip()->get("$winnerX").toNumber(), 546);
    EXPECT_TRUE(clip()->get("$perfect").toBool());
    int completes = 0;
    // Added once "winner" is showing, so a COMPLETE from the earlier "ko" part cannot be counted.
    clip()->addEventListener(rt::Event::COMPLETE, [&] { ++completes; });
    ASSERT_GT(until([&] { return completes > 0; }), 0);
    EXPECT_EQ(clip()->child<rt::MovieClip>("winnermc")->currentFrame(), 56);
}

TEST_F(RoundClip, ALoserThatNeverLiesDeadLeavesTheWinnerUnshown) {
    auto params = rt::make<rt::Object>();
    params->set("winner", rt::Value(f1));
    params->set("loser", rt::Value(f2));
    int called = 0;
    hud->showEnd([&] { ++called; }, params);
    // Nothing times out inside the display: after 600 frames it still waits, and ending() stays
    // true until the loser is DEAD or the display is cleared.
    frames(600);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(hud->ending());
    EXPECT_NE(clip()->currentLabel(), "winner");
}

TEST_F(RoundClip, ADrawnTimeOverPlaysTimeOverThenDrawGameThenCallsBack) {
    // Has to be set before showEnd(), which picks the "timeover" label within the call.
    run->isTimerOver = true;
    auto params = rt::make<rt::Object>();
    params->set("drawGame", true);
    int called = 0;
    hud->showEnd([&] { ++called; }, params);
    EXPECT_EQ(clip()->currentLabel(), "timeover");
    EXPECT_FALSE(GameCtrl::I()->isPause());
    ASSERT_GT(until([&] { return clip()->currentLabel() == "drawgame"; }), 0);
    EXPECT_EQ(called, 0);
    ASSERT_GT(until([&] { return called > 0; }), 0);
    // Runs on well after the callback, to catch a second call or a winner banner following a draw.
    frames(200);
    EXPECT_EQ(called, 1);
    EXPECT_NE(clip()->currentLabel(), "winner");
}

TEST_F(RoundClip, ATimeOverWinShowsTheWinnerOneSecondAfterTheClip) {
    run->isTimerOver = true;
    auto params = rt::make<rt::Object>();
    params->set("winner", rt::Value(f1));
    params->set("loser", rt::Value(f2));
    int called = 0;
    hud->showEnd([&] { ++called; }, params);
    int completes = 0;
    clip()->addEventListener(rt::Event::COMPLETE, [&] { ++completes; });
    ASSERT_GT(until([&] { return completes > 0; }), 0);
    // Neither fighter is set to DEAD here. The wait is counted from the clip's COMPLETE and lasts
    // one second of frames, with no extra frame for noticing a fall.
    EXPECT_EQ(until([&] { return called > 0; }), GameConfig::FPS_GAME);
}

TEST_F(RoundClip, DestroyingTheHudMidKoLeavesNoTimerOrCallback) {
    auto params = rt::make<rt::Object>();
    params->set("winner", rt::Value(f1));
    params->set("loser", rt::Value(f2));
    int called = 0;
    hud->showEnd([&] { ++called; }, params);
    // Destroyed while the KO's 500 ms timer is still running; the 60 steps below go past the time
    // at which it would have fired.
    app().stage()->removeChild(hud->ui);
    holder->destory();
    EXPECT_FALSE(hud->ui);
    app().step(60);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(GameCtrl::I()->isPause()) << "the KO's pause is not undone by a dead timer";
}

TEST_F(RoundClip, TheHudDrawsMidFightAndAtTheWinner) {
    hud->fadIn(false);
    f1->hp = 640;
    f1->qi = 170;
    f2->qi = 300;
    f2->fzqi = 60;
    run->gameTime = 42;
    hud->showHits(12, 2);
    frames(40);
    const std::string dir = ::testing::TempDir();
    // The checks cover just that each picture is written; what it looks like is left to the eye.
    EXPECT_TRUE(app().renderPng(dir + "fight_hud.png"));
    run->round = 5;
    hud->showStart();
    frames(60);
    EXPECT_TRUE(app().renderPng(dir + "fight_hud_final.png"));
    auto params = rt::make<rt::Object>();
    params->set("winner", rt::Value(f2));
    params->set("loser", rt::Value(f1));
    hud->showEnd(nullptr, params);
    ASSERT_GT(until([&] { return clip()->currentLabel() == "ko"; }, 120), 0);
    frames(20);
    EXPECT_TRUE(app().renderPng(dir + "fight_hud_ko.png"));
    f1->actionState = FighterActionState::DEAD;
    ASSERT_GT(until([&] { return clip()->currentLabel() == "winner"; }), 0);
    frames(60);
    EXPECT_TRUE(app().renderPng(dir + "fight_hud_winner.png"));
}

class Markers : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Replaces the camera after the base set-up, since `screen` has to exist first; the 800 by
        // 600 view is what the marker limits fit into.
        screen->camera = rt::make<GameCamera>(nullptr, rt::Point{800, 600}, rt::Point{1200, 600});
    }
};

TEST_F(Markers, FollowTheFightersInsideTheScreenUnlessTheCameraIsClose) {
    f1->x(300);
    f1->y(400);
    // Far left of and below the view, so this marker is pushed to both limits: x to 20 and y to
    // 595.
    f2->x(-40);
    f2->y(2000);
    screen->camera->setZoom(1.8);
    frames(1);
    ASSERT_TRUE(hud->marker(1)->visible && hud->marker(2)->visible);
    const rt::Point p1 = screen->getGameSpriteGlobalPosition(f1, 0, -50);
    EXPECT_DOUBLE_EQ(hud->marker(1)->x, std::clamp(p1.x, 20.0, 780.0));
    EXPECT_DOUBLE_EQ(hud->marker(1)->y, std::clamp(p1.y, 60.0, 595.0));
    EXPECT_EQ(hud->marker(2)->x, 20);
    EXPECT_EQ(hud->marker(2)->y, 595);
    // The limit is inclusive: at 1.8 the markers still show, at 1.81 both are hidden.
    screen->camera->setZoom(1.81);
    frames(1);
    EXPECT_FALSE(hud->marker(1)->visible);
    EXPECT_FALSE(hud->marker(2)->visible);
}

TEST_F(RoundClip, TheKoSoundsAreSymbolsOfTheFightMovie) {
    for (const char* name : {"snd_over_hit", "snd_ko", "snd_ko_bs"}) {
        SCOPED_TRACE(name);
        auto cls = rt::ClassSpace::application()->find(name);
        ASSERT_TRUE(cls);
        auto sound = cls->newInstanceAs<rt::Sound>();
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->length(), 0);
    }
}

// The round end of the real fight controller through the real HUD.
TEST_F(RoundClip, TheFightControllersRoundEndPlaysTheKoAndTheWinnerOnTheHud) {
    auto* ctrl = GameCtrl::I();
    f2->hp = 0;
    // The HUD is not called by the test here; the controller starts the display itself, and the
    // fixture only supplies the frames.
    ctrl->doGameEnd(f1, f2);
    ASSERT_TRUE(ctrl->endCtrl());
    auto step = [&] {
        // The controller moves first and the HUD's frame follows, so each pass shows the label
        // that results from both.
        ctrl->renderEndCtrl();
        frames(1);
    };
    std::string labels;
    for (int i = 0; i < 600 && clip()->currentLabel() != "winner"; ++i) {
        step();
        // A label is added when it differs from the last one, so "stop, stop, ko" over three
        // frames gives "stop ko ".
        if (const std::string l = clip()->currentLabel(); labels.empty() || !labels.ends_with(l + " "))
            labels += l + " ";
        // The clip rests on "stop" before the KO as well, so the loser falls only once "ko" has
        // been recorded; the winner would otherwise not be waiting on the fall.
        if (clip()->currentLabel() == "stop" && labels.find("ko") != std::string::npos)
            f2->actionState = FighterActionState::DEAD;
    }
    EXPECT_EQ(labels, "stop ko stop winner ");
    EXPECT_TRUE(ctrl->endCtrl()) << "the round end waits on for the win pose";
}

TEST_F(RoundClip, AFlightInSlowMotionOfTwoSecondsShortensTheWaitForTheWinner) {
    auto params = rt::make<rt::Object>();
    params->set("winner", rt::Value(f1));
    params->set("loser", rt::Value(f2));
    int called = 0;
    hud->showEnd([&] { ++called; }, params);
    ASSERT_GT(until([&] { return !GameCtrl::I()->isPause(); }), 0);
    f2->actionState = FighterActionState::HURT_FLYING;
    // The HUD needs a frame to see the flying state before it halves the speed.
    frames(1);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, GameConfig::SPEED_PLUS_DEFAULT() / 2) << "the flight at half speed";
    app().step(62);  // over two seconds of real time
    f2->actionState = FighterActionState::DEAD;
    // After a flight this long the wait is one second instead of two: one frame to notice DEAD
    // plus FPS_GAME frames.
    EXPECT_EQ(until([&] { return called > 0; }), 1 + GameConfig::FPS_GAME);
    // SPEED_PLUS is global, so a value left halved would slow whatever runs next.
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, GameConfig::SPEED_PLUS_DEFAULT()) << "slow motion ends with the fall";
}
