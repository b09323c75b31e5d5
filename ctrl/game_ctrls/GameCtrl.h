#pragma once
// The fight controller, one for the application's life. This class carries only the
// switch that lets fighters act (`actionEnable`), which the decision sources and the
// movies' own key readers read, and the run data of the fight; building and running a
// fight are not part of it yet.
//
//   if (GameCtrl::I()->actionEnable) ...
//   GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter;
#include "data/GameRunDataVO.h"
#include "interfaces/IGameSprite.h"
#include "rt/Object.h"

namespace qarn {

class GameState;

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

    // The fight screen; none outside a fight.
    std::shared_ptr<GameState> gameState;
    // Adds a sprite to the fight screen (index -1: on top of the player layer, else at that
    // index) and to the team of that id; a sprite of no known team is logged and kept.
    void addGameSprite(int teamId, const GameSpritePtr& sp, int index = -1);
    // Takes it out of the fight screen and its team, then destroys it.
    void removeGameSprite(const GameSpritePtr& sp, bool dispose = false);
    // Body pushing and hit tests of the per-frame logic run.
    void setRenderHit(bool v) { renderHit_ = v; }
    bool renderHit() const { return renderHit_; }

private:
    bool pause_ = false;
    bool renderHit_ = true;
    double slowRate_ = 1;
};

}  // namespace qarn
