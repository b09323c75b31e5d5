#pragma once
// The fight controller, one for the application's life. This class carries only the
// switch that lets fighters act (`actionEnable`), which the decision sources and the
// movies' own key readers read, and the run data of the fight; building and running a
// fight are not part of it yet.
//
//   if (GameCtrl::I()->actionEnable) ...
//   GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter;
#include "data/GameRunDataVO.h"
#include "rt/Object.h"

namespace qarn {

class GameCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameCtrl")

    // Built on first use.
    static GameCtrl* I();

    // Fighters may act: false during round intros and end sequences.
    bool actionEnable = false;
    // The run state of the fight; made with the controller, never replaced.
    const GameRunDataVOPtr gameRunData = rt::make<GameRunDataVO>();
};

}  // namespace qarn
