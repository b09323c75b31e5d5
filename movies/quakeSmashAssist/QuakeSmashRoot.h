#pragma once
// A stocky smith who brings his hammer down at once: a quake, then a second, heavier blow.
#include "AssistRoot.h"

namespace quakeSmash {

struct QuakeSmashRoot : kit::AssistRoot {
    RT_CLASS("quakeSmashAssist::QuakeSmashRoot")
    QuakeSmashRoot();
};

}  // namespace quakeSmash
