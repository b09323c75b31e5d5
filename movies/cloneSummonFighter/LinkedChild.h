#pragma once
// The clips a character clip places or makes by instance name, which the movie registers
// under that name (CloneSummonFighterMovie::linked): built from the symbol of the movie
// the clip belongs to, and none while the movie has no clip of that name, so a launch of
// it finds no child and a script that makes it stops there.
#include <string>

#include "Child.h"
#include "rt/DisplayObject.h"

namespace cloneSummonFighter {

// A new instance of the clip registered as `instance` in the movie of `clip`, or none.
rt::DisplayObjectPtr makeLinked(const rt::DisplayObject& clip, const std::string& instance);
// The child `instance`, made so on each frame it stands on.
kit::Child linkedChild(const rt::DisplayObject& clip, const std::string& instance);

}  // namespace cloneSummonFighter
