#pragma once
// The English-label fighter's root: the three hooks, a stop on frame 1 and its one form
// frame, frame 2, which registers the fighter's 64 attacks, its four super-move faces (the
// last two never shown), one voice for hurt, knock-down and death, and four statistics,
// and hands the character clip `mc` to the engine. HP and energy keep the engine's values.
// The character clip keeps its walk counter `run` on this root; the time stop writes
// `timeHalted`, `fd` and `shiting` here.
#include "FighterRoot.h"

namespace englishLabelFighter {

struct EnglishRoot : kit::FighterRoot {
    RT_CLASS("englishLabelFighter::EnglishRoot")
    EnglishRoot();
};

}  // namespace englishLabelFighter
