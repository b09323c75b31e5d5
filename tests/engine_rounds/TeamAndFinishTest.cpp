/*
 * Follows what comes after a round: which fighters a team bout brings in, what a winner or a
 * newcomer carries over, and which screen the fight's end leads to. Tests end a round through the
 * controller, let finishRoundEnd step on to the next intro or the finished fight, and then read
 * the run data, the teams and the shown screen. In team bouts the group's fighter2 decides whether
 * a side can go on, so tests clear or refill it before the round ends.
 */
#include <gtest/gtest.h>

#include "RoundsFixture.h"
#include "data/GameData.h"
#include "state/CongratulateState.h"
#include "state/GameOverState.h"
#include "state/WinnerState.h"

using namespace qarn;
using rounds_test::RoundsTest;

namespace {

class TeamBoutTest : public RoundsTest {
protected:
    int mode() const override { return GameMode::TEAM_VS_CPU; }

    // The round ended with a knock-out or at time over with that much of the clock left.
    void endRound(const FighterMainPtr& winner, const FighterMainPtr& loser, int timeLeft) {
        // The time left sets the winner's HP bonus, so it is written before the round ends. On
        // return either the next round's intro is running or the fight is finished.
        run->gameTime = timeLeft;
        ctrl->gameEnd(winner, loser);
        finishRoundEnd();
    }
};

// The fight's end switched to the screen of that MainGame operation.
bool shows(const std::string& operation) {
    // Judges by the type of the stage now shown, not by the trace. An operation other than these
    // three gives false.
    auto shown = testsupport::startedGame(testsupport::headlessApp())->stageCtrl()->currentStage();
    if (operation == "MainGame.goWinner") return std::dynamic_pointer_cast<WinnerState>(shown) != nullptr;
    if (operation == "MainGame.goCongratulations") return std::dynamic_pointer_cast<CongratulateState>(shown) != nullptr;
    if (operation == "MainGame.goContinue") return std::dynamic_pointer_cast<GameOverState>(shown) != nullptr;
    return false;
}

}  // namespace

TEST_F(TeamBoutTest, WinnerStaysWithItsBonusAndTheLoserSideBringsItsNextFighter) {
    struct Case {
        double hpLeft;
        int timeLeft;
        double hpNext;
    };
    // 20 % of the bar times the clock's rate, at least 5 %, with no cap.
    for (const Case& c : {Case{600, 30, 700}, Case{600, 0, 650}, Case{950, 60, 1150}}) {
        // With a bar of 1000 and a 60-second clock, 600 HP at 30 seconds gains half of 200 and
        // makes 700, 600 at 0 seconds gains the least bonus of 50, and 950 at 60 seconds gains the
        // full 200 and stands at 1150, above the bar.
        SCOPED_TRACE(c.timeLeft);
        a1.fighter->hp = c.hpLeft;
        b1.fighter->hp = 0;
        endRound(a1.fighter, b1.fighter, c.timeLeft);
        EXPECT_EQ(run->lastWinnerHp, static_cast<int>(c.hpNext));
        EXPECT_EQ(p1(), a1.fighter);
        EXPECT_EQ(p1()->hp, c.hpNext);
        EXPECT_EQ(p2(), b2.fighter);
        EXPECT_EQ(p2()->hp, p2()->hpMax);
        EXPECT_FALSE(run->lastWinner);
        // Only the side with the new fighter is introduced: focus held 0.5 s, its intro,
        // 0.3 s, the camera back for 0.1 s, the start clip.
        ASSERT_TRUE(ctrl->startCtrl());
        // 59 frames in all. finishIntro ends the intro clip in the frame after it began, so the
        // clip adds no length of its own.
        EXPECT_EQ(finishIntro(), 1 + 30 + 1 + 18 + 1 + 6 + 1 + 1);
        // Back to the first pair for the next case.
        ctrl->teamMap()->getTeam(2)->removeChild(b2.fighter);
        // The beaten fighter was destroyed on leaving, so the next case needs a new one. Stored in
        // b1.fighter too, it is the one that the teardown checks.
        run->p2FighterGroup->fighter1 = b1.fighter = rt::make<FighterMain>(rt::make<fmovie::FighterMovie>());
        b1.fighter->data = rounds_test::record("b1", 1);
        run->p2FighterGroup->fighter2 = b2.fighter;
        run->p2FighterGroup->currentFighter = b1.fighter;
        ctrl->addFighter(2, b1.fighter);
        screen->resetFight(run->p1FighterGroup, run->p2FighterGroup);
    }
}

TEST_F(TeamBoutTest, OutgoingFighterLeavesTheFightAndItsSlot) {
    const auto gone = b1.fighter;
    endRound(a1.fighter, gone, 30);
    EXPECT_TRUE(gone->isDestoryed());
    EXPECT_FALSE(run->p2FighterGroup->fighter1);
    const auto& members = ctrl->teamMap()->getTeam(2)->children;
    EXPECT_EQ(members, std::vector<GameSpritePtr>{b2.fighter});
    EXPECT_EQ(b2.fighter->targetTeams, std::vector<TeamVOPtr>{ctrl->teamMap()->getTeam(1)});
    EXPECT_EQ(run->round, 2);
}

TEST_F(TeamBoutTest, NextFighterOfTheLosersComicTypeInheritsItsSuperGauge) {
    struct Case {
        int nextComicType;
        double loserQi, nextQi;
    };
    // The loser's gauge plus 100, held to 300, replaces the newcomer's own 40: 150 gives 250, and
    // 250 gives 300. A newcomer of another comic type keeps its 40. Each loser after the first is
    // the newcomer of the case before, so the type 2 case stands last and faces a loser of type 1
    // like the others.
    for (const Case& c : {Case{1, 150, 250}, Case{1, 250, 300}, Case{2, 150, 40}}) {
        SCOPED_TRACE(c.loserQi);
        auto next = rt::make<FighterMain>(rt::make<fmovie::FighterMovie>());
        next->data = rounds_test::record("next", c.nextComicType);
        next->qi = 40;
        run->p2FighterGroup->fighter2 = next;
        p2()->qi = c.loserQi;
        endRound(a1.fighter, p2(), 30);
        EXPECT_EQ(p2(), next);
        EXPECT_EQ(next->qi, c.nextQi);
        finishIntro();
        // The new fighter takes the first slot's place for the next case.
        run->p2FighterGroup->fighter1 = next;
        run->p2FighterGroup->fighter2 = nullptr;
    }
    for (const auto& f : ctrl->teamMap()->getTeam(2)->children) f->destory(true);
}

TEST_F(TeamBoutTest, DrawBetweenLastFightersIsFoughtAgainWithStartHp) {
    run->p1FighterGroup->fighter2 = nullptr;
    run->p2FighterGroup->fighter2 = nullptr;
    p1()->hp = p2()->hp = 300;
    ctrl->drawGame();
    finishRoundEnd();
    EXPECT_FALSE(ctrl->fightFinished);
    EXPECT_EQ(p1(), a1.fighter);
    EXPECT_EQ(p2(), b1.fighter);
    EXPECT_EQ(p1()->hp, p1()->hpMax);
    EXPECT_EQ(p2()->hp, p2()->hpMax);
    // Both sides are introduced again (each: focus held 0.5 s, intro, 0.3 s).
    EXPECT_EQ(finishIntro(), 1 + 30 + 1 + 18 + 1 + 30 + 1 + 18 + 1 + 6 + 1 + 1);
}

TEST_F(TeamBoutTest, DrawWithANextFighterOnOneSideOnlyGivesThatSideTheFight) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        // The first pass finished the fight and left the flag set, so the second pass would prove
        // nothing without this.
        ctrl->fightFinished = false;
        run->p1FighterGroup->fighter2 = side == 1 ? a2.fighter : nullptr;
        run->p2FighterGroup->fighter2 = side == 2 ? b2.fighter : nullptr;
        ctrl->drawGame();
        finishRoundEnd();
        EXPECT_TRUE(ctrl->fightFinished);
        ASSERT_TRUE(run->lastWinnerTeam);
        EXPECT_EQ(run->lastWinnerTeam->id, side);
    }
}

TEST_F(TeamBoutTest, DrawWithNextFightersOnBothSidesBringsBothIn) {
    ctrl->drawGame();
    finishRoundEnd();
    EXPECT_EQ(p1(), a2.fighter);
    EXPECT_EQ(p2(), b2.fighter);
    EXPECT_TRUE(a1.fighter->isDestoryed());
    EXPECT_TRUE(b1.fighter->isDestoryed());
}

TEST_F(TeamBoutTest, SideWithoutAnotherFighterLosesTheFight) {
    run->p2FighterGroup->fighter2 = nullptr;
    endRound(a1.fighter, b1.fighter, 30);
    EXPECT_TRUE(ctrl->fightFinished);
    EXPECT_EQ(run->lastWinnerTeam->id, 1);
    // No ROUND_START comes between the two: with fighter2 empty, the round end leads directly to
    // the fight's end.
    EXPECT_EQ(bus, (std::vector<std::string>{"ROUND_END", "GAME_END"}));
    EXPECT_TRUE(trace.contains("MainGame.goSelect:"));
}

// ---- The fight's end by mode ----

namespace {

class SurvivorTest : public RoundsTest {
protected:
    int mode() const override { return GameMode::SURVIVOR; }
};

}  // namespace

TEST_F(SurvivorTest, WinnerGetsItsBonusButTheFightEndsAfterTheRound) {
    startCourse(GameMode::SURVIVOR);
    // Fixes the bar so that the bonus can be worked out: 20 % of 1000, halved at 30 of 60 seconds,
    // turns 600 into 700.
    p1()->hpMax = 1000;
    p1()->hp = 600;
    p2()->hp = 0;
    run->gameTime = 30;
    const int scoreBefore = GameData::I()->score;
    ctrl->gameEnd(p1(), p2());
    EXPECT_GT(GameData::I()->score, scoreBefore) << "a knock-out scores in arcade runs";
    finishRoundEnd();
    EXPECT_EQ(run->lastWinnerHp, 700);
    EXPECT_TRUE(ctrl->fightFinished);
    EXPECT_FALSE(ctrl->startCtrl());
    EXPECT_EQ(GameData::I()->winnerId, "a1");
    EXPECT_TRUE(shows("MainGame.goWinner"));
}

TEST_F(SurvivorTest, ArcadeEndRoutesByTheWinnerAndTheCourse) {
    struct Case {
        bool courseStarted;
        int winnerSide;  // 0: a draw
        const char* screen;
    };
    // A win for side 1 leads to the winner screen while a course is running and to the
    // congratulations without one. A draw is treated like a loss: the continue screen comes up
    // with p1 as continueLoser.
    for (const Case& c : {Case{true, 1, "MainGame.goWinner"}, Case{false, 1, "MainGame.goCongratulations"},
                          Case{true, 2, "MainGame.goContinue"}, Case{true, 0, "MainGame.goContinue"}}) {
        SCOPED_TRACE(c.screen);
        trace.lines.clear();
        run->continueLoser = nullptr;
        GameData::I()->winnerId.clear();
        // Undoes the course started by an earlier case, or the second case would not run without
        // one.
        MessionModel::I()->reset();
        if (c.courseStarted) startCourse(GameMode::SURVIVOR);
        if (c.winnerSide == 0)
            ctrl->drawGame();
        else
            ctrl->doGameEnd(c.winnerSide == 1 ? p1() : p2(), c.winnerSide == 1 ? p2() : p1());
        finishRoundEnd();
        EXPECT_TRUE(shows(c.screen));
        EXPECT_EQ(run->continueLoser, c.winnerSide == 1 ? nullptr : p1()) << "the continue screen shows side 1";
        EXPECT_EQ(GameData::I()->winnerId, std::string(c.screen) == "MainGame.goWinner" ? "a1" : "");
        EXPECT_TRUE(bus.empty() || bus.back() != "GAME_END");
    }
}

TEST_F(RoundsTest, VersusFightsEndOnTheSelectScreenInEveryMode) {
    for (int mode : {GameMode::SINGLE_VS_CPU, GameMode::SINGLE_VS_PEOPLE, GameMode::TEAM_VS_PEOPLE,
                     GameMode::TRAINING}) {
        SCOPED_TRACE(mode);
        GameMode::currentMode = mode;
        trace.lines.clear();
        bus.clear();
        // Ends the fight directly, with no round played, so only the mode can pick the screen.
        // Unlike the arcade ends above, these modes send GAME_END and leave continueLoser empty.
        ctrl->fightFinish();
        EXPECT_TRUE(ctrl->fightFinished);
        EXPECT_EQ(bus, std::vector<std::string>{"GAME_END"});
        EXPECT_TRUE(trace.contains("MainGame.goSelect:"));
        EXPECT_FALSE(run->continueLoser);
    }
}
