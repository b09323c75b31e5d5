#pragma once
// Kelvo's attack clips whose scripts go beyond an EffectClip's options: a slot of the owner
// kept closed for a stretch (`ban`, reopened at its end when the owner stands), continuous
// screen shakes started on a frame (once, or renewed on every frame of a span, since the
// owner's own return to neutral ends them) and ended on another, the clip's stepping
// stopped on a frame while the sprite flies on, and a label of the owner's character clip
// played through the owner root's `$mc_ctrler`.
//
//   KelvoEffectClip({.look = {.frames = 175, ...}, .quakes = {{25, 90, 0, 6, true}}})
#include <optional>
#include <string>
#include <vector>

#include "CoolDownClip.h"
#include "Effect.h"
#include "EngineRef.h"
#include "MachineCalls.h"

namespace twoFormStopFighter {

struct KelvoEffect {
    // A continuous shake (x, y) started on `from` (and on every later frame up to `to` when
    // `renewed`) and ended on `to + 1` (when renewed) or on `to`.
    struct Quake {
        int from;
        int to;
        double x;
        double y;
        bool renewed = false;
    };
    kit::Effect look{};
    kit::CoolDown ban{};
    std::vector<Quake> quakes{};
    std::optional<int> stopOn{};
    // The owner's label played on a frame.
    std::optional<std::pair<int, std::string>> ownerPlays{};
};

class KelvoEffectClip : public kit::CoolDownClip {
public:
    RT_CLASS("twoFormStopFighter::KelvoEffectClip")
    KelvoEffectClip() : KelvoEffectClip(KelvoEffect{}) {}
    explicit KelvoEffectClip(const KelvoEffect& options);

private:
    static kit::CoolDown lengthened(kit::CoolDown ban, int frames);

    // The owner's action machine as the owner root keeps it.
    const kit::MachineCalls ownerRootMachine_{kit::EngineRef(attacker.ownerFighter.self, "$mc_ctrler")};
};

}  // namespace twoFormStopFighter
