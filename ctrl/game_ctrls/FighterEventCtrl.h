#pragma once
// The fight's handler of fighter events: bullets, attack sub-sprites and assists enter
// the fight, combos are counted, a death ends the round.
#include <memory>
#include <string>

#include "rt/Object.h"

namespace qarn {

class FighterAttacker;

class FighterEventCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::FighterEventCtrl")

    // Registers the handlers on the fighter-event dispatcher.
    void initlize();
    // Removes every listener from the dispatcher.
    void destory();
    // The first live attack sub-sprite of that clip name and team id; none without one.
    std::shared_ptr<FighterAttacker> getAttacker(const std::string& name, int team) const;
};

}  // namespace qarn
