/*
 * Fits the shared cool-down to skill 1's slot and frames, adding one late script.
 */
#include "SkillOneCoolDown.h"

namespace waterSwordFighter {

SkillOneCoolDown::SkillOneCoolDown()
    : CoolDownClip({.slots = {kit::Slot::skill1}, .from = 2, .until = 100, .reopenOn = {"站立"}, .frames = 103}) {
    at(101, attacker.endAct());
}

}  // namespace waterSwordFighter
