#pragma once
// The multi-jump fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which registers the fighter's attack table of 103 ids (one of them twice), its
// three super-move portraits and four statistics, and hands the character clip `mc` to the
// engine. It keeps no state of its own: no flags, listeners or voices; HP, energy and the
// jump count stay the engine's until the clip raises the jump count.
#include "FighterRoot.h"

namespace multiJumpFighter {

struct MultiJumpRoot : kit::FighterRoot {
    RT_CLASS("multiJumpFighter::MultiJumpRoot")
    MultiJumpRoot();
};

}  // namespace multiJumpFighter
