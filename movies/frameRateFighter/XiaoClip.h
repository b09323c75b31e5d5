#pragma once
// This movie's spark (`xiao`), added by the wall-crash watch: a red glint holding a child
// `daplai`. Its frame 1 asks its attacker controller to put it onto the opponent; the watch
// adds it as a plain child of the character clip, never handed to the fight, so it has no
// controller and stays a picture where it was placed (and its `daplai` never hits).
#include "AttackClip.h"

namespace frameRateFighter {

class XiaoClip : public kit::AttackClip {
public:
    RT_CLASS("frameRateFighter::XiaoClip")
    XiaoClip();
};

}  // namespace frameRateFighter
