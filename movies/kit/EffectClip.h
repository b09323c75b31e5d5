#pragma once
// The template fighters' effect clips: attack clips that the character clip adds by
// instance name and that only end their act on one frame (none with `endActOn` 0),
// some after moving behind their parent's other children on frame 2, some holding a hit
// box of one of the owner's attacks. Their art is one mark over their frames, in the
// effect's colour or, without one, in the fighter's tint.
//
//   kit::child<kit::EffectClip>("TT", kit::Effect{.endActOn = 8, .mark = Mark::Kind::Wind}, stormColor)
//   kit::child<kit::EffectClip>("Blue_Net", kit::Effect{.endActOn = 17, .hitBox = "sh2atm", .mark = Mark::Kind::Ring}, tint)
#include <cstdint>
#include <optional>
#include <string>

#include "AttackClip.h"
#include "Mark.h"

namespace kit {

struct Effect {
    int endActOn = 0;
    bool toBack = false;
    std::optional<std::string> hitBox{};
    Mark::Kind mark = Mark::Kind::Blast;
    uint32_t color = 0;
    double size = 60;
    // Frames of the clip; 0: three past `endActOn` (at least 12), so that the engine,
    // which ends an attack clip on its second-to-last frame, lets it reach that frame.
    int frames = 0;
};

class EffectClip : public AttackClip {
public:
    RT_CLASS("kit::EffectClip")
    EffectClip() : EffectClip(Effect{}, 0xFFFFFF) {}
    EffectClip(Effect options, uint32_t tint);

private:
    static int lengthOf(const Effect& o);
};

}  // namespace kit
