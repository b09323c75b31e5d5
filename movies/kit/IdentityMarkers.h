#pragma once
// Identity markers: a character clip may declare true constants named "IS_..." by which
// other movies recognise it on their opponent (also by name on the clip). The test reads
// one on the opponent's character clip (the child `mc` of the fighter controller's target):
// only a marker declared true counts; one the clip does not declare, one declared as
// anything else, or an opponent without a clip reads as unmarked.
//
//   const kit::Test mirrored = kit::opponentMarked(fighter, "IS_WALLBOUNCER");
#include <string>

#include "FighterCalls.h"

namespace kit {

Test opponentMarked(const FighterCalls& fighter, std::string marker);

}  // namespace kit
