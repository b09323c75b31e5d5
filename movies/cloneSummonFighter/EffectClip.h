#pragma once
// The first form's and the golem's small effect clips that no other piece of the movie
// scripts: a mark or two played out where they are launched (dust, leaves, trails,
// smoke, the transformation's burst), a few of them with one hit box of the owner's
// attack (the dive's landing "tz", the counter super's thorn "gdi"). Each ends, as every
// attack clip does, on its second-to-last frame.
#include <string>
#include <vector>

#include "AttackClip.h"
#include "Mark.h"
#include "rt/Rectangle.h"

namespace cloneSummonFighter {

struct EffectLook {
    int frames = 12;
    std::vector<kit::Mark> marks{};
    // A hit box `<hit>atm` over `area` on frames 2 to `hitTo`, when named.
    std::string hit{};
    rt::Rectangle area{};
    int hitTo = 5;
    // Behind the fighters from its first frame (a mark on the ground).
    bool behind = false;
};

class EffectClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::EffectClip")
    explicit EffectClip(EffectLook look);

    // The looks of the instances the character clips launch, by instance name.
    static std::vector<std::pair<std::string, EffectLook>> looks();
};

}  // namespace cloneSummonFighter
