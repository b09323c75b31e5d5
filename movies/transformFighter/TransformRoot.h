#pragma once
// The storm duellist's root: the three hooks, a stop on frame 1 and two form frames. Frame
// 2 registers the sword form (29 attacks, three super-move faces, its voices and
// statistics) and hands over SwordFormClip; frame 3, reached by the transformation's
// doWanKai, registers the storm form's 21 attacks over them and hands over StormFormClip.
// The engine keeps every id once registered, so an id of both tables takes the storm
// form's values and an id of the sword form alone keeps its own; the faces add up, the
// voices and statistics are replaced.
#include "FighterRoot.h"

namespace transformFighter {

struct TransformRoot : kit::FighterRoot {
    RT_CLASS("transformFighter::TransformRoot")
    TransformRoot();
};

}  // namespace transformFighter
