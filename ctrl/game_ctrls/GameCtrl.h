#pragma once
// The fight controller, one for the application's life. It carries the switch that lets
// fighters act (`actionEnable`), which the decision sources and the movies' own key
// readers read, the run data of the fight, the fight's teams and sprites, and the round
// flow: intro, round clock, time over, draw, knock-out, team rotation and the routing at
// the fight's end.
//
//   if (GameCtrl::I()->actionEnable) ...
//   GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter;
#include <memory>
#include <string>
#include <vector>

#include "data/GameRunDataVO.h"
#include "data/TeamMap.h"
#include "interfaces/IGameSprite.h"
#include "rt/Object.h"

namespace qarn {

class GameState;
class GameStartCtrl;
class GameEndCtrl;
class TrainingCtrler;
class FighterEventCtrl;

class GameCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl")

    // Built on first use.
    static GameCtrl* I();

    // Fighters may act: false during round intros and end sequences.
    bool actionEnable = false;
    // The run state of the fight; made with the controller, never replaced.
    const GameRunDataVOPtr gameRunData = rt::make<GameRunDataVO>();

    // The fight logic stands still (hit-stop, super-move screens). One switch, not a
    // count: one resume() undoes any number of pause() calls.
    void pause() { pause_ = true; }
    void resume() { pause_ = false; }
    bool isPause() const { return pause_; }

    // Slow motion by `rate` (above 0): the animation clock at 30 / rate steps a second and
    // the motion factor SPEED_PLUS_DEFAULT / rate; slowResume() back to normal speed.
    void slow(double rate);
    void slowResume();
    double slowRate() const { return slowRate_; }

    // Body pushing and hit tests of the per-frame logic run.
    void setRenderHit(bool v) { renderHit_ = v; }
    bool renderHit() const { return renderHit_; }

private:
    bool pause_ = false;
    bool renderHit_ = true;
    double slowRate_ = 1;

    // ---- The fight's members the round flow works with ----
public:
    static constexpr const char* TEAM_IS_NULL = "GameCtrl.addGameSprite :: team is null!";

    // The fight screen; none outside a fight.
    std::shared_ptr<GameState> gameState;
    // gameEnd may end a round (off on the LAN guest, which applies the host's result).
    bool autoEndRoundAble = true;
    // The fight's end routing has run.
    bool fightFinished = false;

    // The fight's teams, rebuilt at every fight start.
    const std::shared_ptr<TeamMap>& teamMap() const { return _teamMap; }
    // Puts the sprite into the fight screen (on top, or its display at that index of the
    // player layer) and into the team of teamId; a fighter gets the other teams as targets.
    void addGameSprite(int teamId, const GameSpritePtr& sp, int index = -1);
    // Out of the fight screen and its team, then destroyed (dispose false: only taken out).
    void removeGameSprite(const GameSpritePtr& sp, bool dispose = false);
    // Team 2 for a sprite of team 1 and back; none for any other.
    TeamVOPtr getEnemyTeam(const GameSpritePtr& sp) const;
    // A fighter joins side 1 or 2 as at the fight's build: its decision source, its
    // set-up, then its team.
    void addFighter(int side, const FighterMainPtr& fighter);

private:
    const std::shared_ptr<TeamMap> _teamMap = rt::make<TeamMap>();

    // ---- Rounds: intro, round clock, round end, the next round, the fight's end ----
public:
    // Ends the round with a winner, unless autoEndRoundAble is off or a round end runs.
    void gameEnd(const FighterMainPtr& winner, const FighterMainPtr& loser);
    // Ends the round with a winner regardless.
    void doGameEnd(const FighterMainPtr& winner, const FighterMainPtr& loser);
    // Ends the round as a draw unless a round end runs.
    void drawGame();
    // Builds the next round: team form in team modes, single form otherwise.
    void startNextRound();
    // Ends the fight and switches to the screen its mode asks for.
    void fightFinish();

    // The full intro of the fight's first round, both sides introduced.
    void startIntro();
    // One animation tick of the round clock, counted only while actionEnable is set and
    // no intro or round end runs.
    void renderRoundTime();
    // Steps the intro; true in the frame it ends (actions and HP loss are then allowed).
    bool renderStartCtrl();
    // Steps the round end; when it is over, what follows the round.
    void renderEndCtrl();
    // An intro or a round end runs.
    bool isRoundSequenceRunning() const;
    // The back or select key during an intro or a round end.
    void skipRoundSequence();
    // A training fight: the refills for its two fighters.
    void startTraining(const std::vector<FighterMainPtr>& fighters);
    void renderTraining();
    // The fight's event handling, registered anew.
    void initFighterEvents();
    // The handlers of the fight's events and rounds, destroyed at the fight's teardown.
    void destoryRoundCtrls();

    const std::shared_ptr<GameStartCtrl>& startCtrl() const { return _startCtrl; }
    const std::shared_ptr<GameEndCtrl>& endCtrl() const { return _endCtrl; }
    const std::shared_ptr<TrainingCtrler>& trainingCtrl() const { return _trainingCtrl; }
    const std::shared_ptr<FighterEventCtrl>& fighterEventCtrl() const { return _fighterEventCtrl; }

private:
    void timeOver();
    // After the round end: the next round, or the fight's end.
    void runNext();
    // Team bouts: brings in the next fighters; false when a side has none left and the
    // fight ends.
    bool teamGoesOn();
    void nextFighterIn(const GameRunFighterGroupPtr& group, int side);
    void buildNextRound(bool teamForm);

    std::shared_ptr<GameStartCtrl> _startCtrl;
    std::shared_ptr<GameEndCtrl> _endCtrl;
    std::shared_ptr<TrainingCtrler> _trainingCtrl;
    std::shared_ptr<FighterEventCtrl> _fighterEventCtrl;
    // Animation ticks towards the next clock second; kept across rounds and fights.
    int _renderTimeFrame = 0;
};

}  // namespace qarn
