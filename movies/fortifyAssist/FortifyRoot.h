#pragma once
// A granite warden who turns the caller to stone for almost three seconds: super armour
// and the defence buff at once, so a hit takes a thirtieth of its damage.
#include "AssistRoot.h"
#include "Watch.h"

namespace fortify {

struct FortifyRoot : kit::AssistRoot {
    RT_CLASS("fortifyAssist::FortifyRoot")
    FortifyRoot();

private:
    kit::Watch armour;
};

}  // namespace fortify
