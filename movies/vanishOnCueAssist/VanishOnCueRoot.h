#pragma once
// A night-shade who signals the caller (`yecha` on its root) and vanishes in smoke if the
// caller answers (`yewang`) within half a second; unanswered, she opens the super screen
// and throws a fan of blades.
#include "AssistRoot.h"
#include "NumberField.h"

namespace vanishOnCue {

struct VanishOnCueRoot : kit::AssistRoot {
    RT_CLASS("vanishOnCueAssist::VanishOnCueRoot")
    VanishOnCueRoot();

private:
    kit::NumberField yecha{ctrl.ownerFighter.self, "yecha"};
    kit::NumberField yewang{ctrl.ownerFighter.self, "yewang"};
};

}  // namespace vanishOnCue
