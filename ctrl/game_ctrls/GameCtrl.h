#pragma once
// The fight controller, one for the application's life. The fight screen sets it up, it
// builds a fight from the two sides and the stage the loading screen put into the run
// data, drives every frame of it with two clocks (a logic step every frame, an animation
// tick 30 times a second), offers the logic pause (hit-stop, super-move screens, movie
// scripts) and the pause menu, slow motion, adding and removing game sprites, and tears
// the fight down. Movie scripts reach it as
// "net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl".
//
//   GameCtrl::I()->initlize(gameState);        // by the fight screen's build
//   GameCtrl::I()->startGame();                // builds the fight, starts the frames
//   GameCtrl::I()->pause();                    // the logic stands still, effects go on
//   GameCtrl::I()->addGameSprite(1, bullet);   // joins team 1 and the player layer
//   GameCtrl::I()->destory();                  // by the fight screen's destory
#include <memory>
#include <string>
#include <vector>

#include "data/GameRunDataVO.h"
#include "data/TeamMap.h"
#include "data/TeamVO.h"
#include "interfaces/IGameSprite.h"
#include "rt/Function.h"
#include "rt/Object.h"
#include "rt/Ref.h"

namespace qarn {

class GameState;
class GameStartCtrl;
class GameEndCtrl;
class FighterEventCtrl;
class FighterAttacker;
class TrainingCtrler;
class GameMainLogicCtrler;

class GameCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl")

    static constexpr const char* BUILD_FAILED = "创建游戏失败";
    static constexpr const char* TEAM_IS_NULL = "GameCtrl.addGameSprite :: team is null!";

    // Built on first use.
    static GameCtrl* I();

    // The fight screen; set by initlize, none after destory.
    rt::Ref<GameState> gameState;
    // Fighters may act: false during round intros and end sequences. The round clock runs
    // only while it is set.
    bool actionEnable = false;
    // startGame may start a fight; otherwise another party calls doStartGame.
    bool autoStartAble = true;
    // gameEnd may end a round; otherwise another party calls doGameEnd or drawGame.
    bool autoEndRoundAble = true;
    // The fight's end routing has run.
    bool fightFinished = false;
    // The run state of the fight; made with the controller, never replaced.
    const GameRunDataVOPtr gameRunData = rt::make<GameRunDataVO>();

    // Set-up by the fight screen: the fighter event handler listens, the clocks are set
    // for the fight frame rate and the stage gets the keyboard focus.
    void initlize(const std::shared_ptr<GameState>& state);
    // Starts the fight unless autoStartAble is off.
    void startGame();
    // Builds the fight from the run data and starts the frames; throws rt::ScriptError
    // with BUILD_FAILED, before any sprite is added, when a side's fighter or the stage is
    // missing. Any other failure while building (a broken fighter movie or stage) takes
    // what was added out again and passes the error on.
    void doStartGame();
    void destory();

    // pause(): the game logic stands still while effects, camera, HUD and stage go on.
    // pause(true): opens the pause menu (held back during an intro or a round end) and
    // stops everything but the menu. Pauses do not nest: one resume() undoes them all; a
    // plain resume() leaves an open menu open. Both are ignored outside a fight.
    void pause(bool pauseUI = false);
    void resume(bool resumeUI = false);
    // The game logic stands still (a logic pause or the menu).
    bool isPause() const { return !_isRenderGame; }
    // The pause menu is open.
    bool isPauseGame() const { return _isPauseGame; }

    // Slow motion by rate (2 = half speed, above 0): the animation clock at 30 / rate
    // ticks a second, every team member's motion by SPEED_PLUS_DEFAULT / rate and the
    // camera easing at 2.5 x rate. A rate of 0 or less is refused with a trace.
    void slow(double rate);
    void slowResume();

    // Adds sp to the fight screen (on top of the player layer, or at index) and to the
    // team of teamId; a fighter gets the other teams as targets. Without such a team the
    // sprite is logged (TEAM_IS_NULL) and kept without one.
    void addGameSprite(int teamId, const GameSpritePtr& sp, int index = -1);
    // Out of the fight screen and its team (its team link stays), a super screen it holds
    // ended, then sp->destory(dispose).
    // Throws rt::ScriptError for no sprite.
    void removeGameSprite(const GameSpritePtr& sp, bool dispose = false);
    // Team 2 for a sprite of team 1 and the reverse; none otherwise.
    TeamVOPtr getEnemyTeam(const GameSpritePtr& sp) const;
    // The first live attack sub-sprite named `name` in the team of id `teamId`; none
    // outside a fight or when there is no such one.
    rt::Ref<FighterAttacker> getAttacker(const std::string& name, int teamId) const;
    // Body push and hit tests on or off (the super-move screens switch them off); every
    // fight's build switches them on again.
    void setRenderHit(bool v);
    bool renderHit() const { return _renderHit; }
    // The fight's teams, rebuilt at every fight start.
    const std::shared_ptr<TeamMap>& teamMap() const { return _teamMap; }
    // A fighter joins side 1 or 2 as at the fight's build: its decision source (side 2 the
    // computer opponent versus the computer and in arcade runs), its set-up, then its team.
    void addFighter(int side, const FighterMainPtr& fighter);

private:
    // The frame function registered with the frame dispatcher while a fight runs.
    void render();
    // One animation tick: the per-frame logic is told, the round clock stepped.
    void renderAnimate();
    void buildGame();
    void sendNotice(const char* name);
    static int animateGap(double rate);

    std::shared_ptr<GameStartCtrl> _startCtrl;
    std::shared_ptr<FighterEventCtrl> _fighterEventCtrl;
    std::shared_ptr<TrainingCtrler> _trainingCtrl;
    std::shared_ptr<GameMainLogicCtrler> _mainLogicCtrl;
    std::shared_ptr<GameEndCtrl> _endCtrl;
    bool _isRenderGame = true;
    bool _isPauseGame = false;
    bool _renderHit = true;
    bool _gameRunning = false;
    int _renderTimeFrame = 0;
    int _renderAnimateGap = 0;
    int _renderAnimateFrame = 0;
    bool _gameStartAndPause = false;
    const std::shared_ptr<TeamMap> _teamMap = rt::make<TeamMap>();
    std::shared_ptr<rt::Function> renderFunc_;

    // ---- Rounds: intro, round clock, round end, the next round, the fight's end ----
public:
    // Ends the round with a winner, unless autoEndRoundAble is off or a round end runs.
    void gameEnd(const FighterMainPtr& winner, const FighterMainPtr& loser);
    // Ends the round with a winner regardless.
    void doGameEnd(const FighterMainPtr& winner, const FighterMainPtr& loser);
    // Ends the round as a draw unless a round end runs.
    void drawGame();
    // The share of its maximum HP a fighter has left (0 without a maximum): what a time
    // over is judged by.
    static double lifeShare(const FighterMain& f);
    // Builds the next round: team form in team modes, single form otherwise. Any super or
    // skill screen the last round left open ends first, and its bullets still flying.
    void startNextRound();
    // Ends the fight and switches to the screen its mode asks for.
    void fightFinish();

    // The full intro of the fight's first round, both sides introduced.
    void startIntro();
    // A new intro sequence, with HP loss off for both current fighters and no hit tests
    // until it is over.
    void newIntro();
    // One animation tick of the round clock, counted only while actionEnable is set and
    // no intro or round end runs.
    void renderRoundTime();
    // Steps the intro; true in the frame it ends (actions and HP loss are then allowed).
    bool renderStartCtrl();
    // Steps the round end; when it is over, what follows the round.
    void renderEndCtrl();
    // An intro or a round end runs; the end counts until the next round's intro is made.
    bool isRoundSequenceRunning() const;
    // The decision sources may act: actionEnable is set and no intro or round end runs (a
    // movie's script may set actionEnable while one does).
    bool fightersMayAct() const { return actionEnable && !isRoundSequenceRunning(); }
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
};

}  // namespace qarn
