#pragma once
// A bare-fisted boxer who dashes in, jabs, drives a flurry into the opponent and leaps into an uppercut.
#include "AssistRoot.h"

namespace rushUppercut {

struct RushUppercutRoot : kit::AssistRoot {
    RT_CLASS("rushUppercutAssist::RushUppercutRoot")
    RushUppercutRoot();
};

}  // namespace rushUppercut
