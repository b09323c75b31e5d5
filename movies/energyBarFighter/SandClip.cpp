/*
 * Builds a 22-frame clip whose stone-coloured smoke takes its size from the constructor argument.
 */
#include "SandClip.h"

#include "EnergyLook.h"

namespace energyBarFighter {

SandClip::SandClip(double size) : AttackClip(22) {
    at(1, registerSelf());
    art.mark({.kind = kit::Mark::Kind::Smoke, .from = 2, .to = 21, .x = 0, .y = -10, .size = size, .color = EnergyLook::stone});
}

}  // namespace energyBarFighter
