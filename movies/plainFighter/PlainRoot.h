#pragma once
// The plain fighter's root: the three hooks, a stop on frame 1 and one form frame, frame 2,
// which registers the fighter's 30 attacks, its three super-move faces, its three voices
// and four statistics, and hands the character clip `mc` to the engine. It sets neither
// HP nor energy, arms no listeners and reads no load parameters.
#include "FighterRoot.h"

namespace plainFighter {

struct PlainRoot : kit::FighterRoot {
    RT_CLASS("plainFighter::PlainRoot")
    PlainRoot();
};

}  // namespace plainFighter
