#pragma once
// The wall-crash fighter's effect clips: attack clips that the character clip adds by
// instance name and that only end their act on one frame (none with `endActOn` 0),
// some after moving behind their parent's other children on frame 2, some holding a hit
// box of one of the owner's attacks. Their art is one storm mark over their frames.
//
//   kit::child<EffectClip>("TT", Effect{.endActOn = 8, .mark = Mark::Kind::Wind})
//   kit::child<EffectClip>("Blue_Net", Effect{.endActOn = 17, .hitBox = "sh2atm", .mark = Mark::Kind::Ring})
#include <cstdint>
#include <optional>
#include <string>

#include "AttackClip.h"
#include "Mark.h"

namespace wallCrashFighter {

struct Effect {
    int endActOn = 0;
    bool toBack = false;
    std::optional<std::string> hitBox{};
    kit::Mark::Kind mark = kit::Mark::Kind::Blast;
    uint32_t color = 0;
    double size = 60;
    // Frames of the clip; 0: three past `endActOn` (at least 12), so that the engine,
    // which ends an attack clip on its second-to-last frame, lets it reach that frame.
    int frames = 0;
};

class EffectClip : public kit::AttackClip {
public:
    RT_CLASS("wallCrashFighter::EffectClip")
    EffectClip() : EffectClip(Effect{}) {}
    explicit EffectClip(Effect options);

private:
    static int lengthOf(const Effect& o);
};

}  // namespace wallCrashFighter
