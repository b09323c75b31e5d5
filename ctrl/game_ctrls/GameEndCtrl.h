#pragma once
// The sequence that closes a round. With a winner: the HUD's knock-out or time-over
// display, the winner's win pose with its HP bonus for the next fighter round, then the
// screen covered for the next round or the fight's end. As a draw: the HUD's draw display
// alone. The fight controller steps it on every frame in which the game logic runs until
// `render` reports it over.
//
//   auto end = rt::make<GameEndCtrl>();
//   end->initlize(winner, loser);         // or end->drawGame();
//   if (end->render()) ...                // once per running frame; true when over
#include <memory>

#include "fighter/FighterMain.h"
#include "rt/Object.h"

namespace qarn {

class IGameUI;

class GameEndCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameEndCtrl")

    void initlize(const FighterMainPtr& winner, const FighterMainPtr& loser);
    void drawGame();
    // One running frame; true when the sequence is over.
    bool render();
    // Cuts the win pose short.
    void skip();
    // The end display has begun: the frame that decided the round is over.
    bool shown() const { return _isRender && _step != 0; }
    void destory();

private:
    static int holdFrames(double seconds);
    static std::shared_ptr<IGameUI> hud();
    // The HUD's end display; its callback ends the hold.
    void showEnd(const rt::ObjectPtr& params);
    bool renderWin();
    bool renderDraw();
    // Team bouts and survivor give the winner back part of its bar for its next round.
    static void addWinnerBonus();
    void start();

    FighterMainPtr _winner;
    FighterMainPtr _loser;
    int _step = 0;
    bool _isRender = false;
    int _holdFrame = 0;
    bool _drawGame = false;
};

using GameEndCtrlPtr = std::shared_ptr<GameEndCtrl>;

}  // namespace qarn
