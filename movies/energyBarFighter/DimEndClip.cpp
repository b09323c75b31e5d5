/*
 * Schedules a single controller step and draws no art.
 */
#include "DimEndClip.h"

namespace energyBarFighter {

DimEndClip::DimEndClip() : AttackClip(2) { at(1, attacker.effect.endBisha()); }

}  // namespace energyBarFighter
