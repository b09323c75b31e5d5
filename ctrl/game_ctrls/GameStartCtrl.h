#pragma once
// The intro that opens a round. The full form (a fight's first round, every round of a
// team bout) uncovers the screen, lets each fighter say its intro under a close-up camera
// and then plays the HUD's start clip; the short form (a single bout's further rounds)
// uncovers the screen and plays the start clip at once. The fight controller steps it on
// every frame in which the game logic runs until `render` reports it over.
//
//   auto intro = rt::make<GameStartCtrl>(gameState);
//   intro->start1v1(p1, p2);              // both sides introduced
//   if (intro->render()) ...              // once per running frame; true when over
#include <memory>

#include "fighter/FighterMain.h"
#include "rt/Object.h"

namespace qarn {

class GameState;
class IGameUI;

class GameStartCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameStartCtrl")

    explicit GameStartCtrl(std::shared_ptr<GameState> state);

    // The full intro; introTeamId -1 introduces both sides, 1 or 2 only that side.
    void start1v1(const FighterMainPtr& p1, const FighterMainPtr& p2, int introTeamId = -1);
    // The short intro of a single bout's further round.
    void startNextRound();
    // One running frame; true when the intro is over.
    bool render();
    // Cuts the introductions short: the round starts 0.5 s later without the start clip.
    void skip();
    void destory();

private:
    // Seconds as frames of the fight's frame rate, cut to an integer.
    static int holdFrames(double seconds);
    void runStep();
    void showStartClip();
    std::shared_ptr<IGameUI> hud() const;

    std::shared_ptr<GameState> _state;
    FighterMainPtr _p1;
    FighterMainPtr _p2;
    bool _isStart1v1 = false;
    bool _isStartNextRound = false;
    // -1 while the screen is being uncovered.
    int _step = 0;
    int _holdFrame = 0;
    bool _uiPlaying = false;
    int _introTeamId = -1;
};

using GameStartCtrlPtr = std::shared_ptr<GameStartCtrl>;

}  // namespace qarn
