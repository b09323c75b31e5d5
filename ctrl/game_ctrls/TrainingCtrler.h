#pragma once
// Training mode's refills: HP, super gauge and stamina of both fighters.
#include <vector>

#include "fighter/FighterMain.h"
#include "rt/Object.h"

namespace qarn {

class TrainingCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::TrainingCtrler")

    void initlize(std::vector<FighterMainPtr> fighters);
    // Once per frame in which the game logic runs, the frame's last step.
    void render();
    void destory();

private:
    std::vector<FighterMainPtr> fighters_;
};

}  // namespace qarn
