#pragma once
// A child a character clip places by instance name whose clip the movie registers under
// that name (CloneSummonFighterMovie::linked): built from the symbol of the movie the
// clip belongs to on every frame it stands on, and absent while the movie has none.
#include <string>

#include "Child.h"
#include "rt/DisplayObject.h"

namespace cloneSummonFighter {

kit::Child linkedChild(const rt::DisplayObject& clip, const std::string& instance);

}  // namespace cloneSummonFighter
