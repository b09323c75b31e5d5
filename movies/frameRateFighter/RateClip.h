#pragma once
// Sefa, the frame-rate-aware fighter (root frame 2): one long timeline of moves on the
// character-clip template with this movie's own neutral reset (gravity back, trail, hitsUp,
// dimming and shake ended, the counter listener on), its wall crash (`tuong` walls, `xiao`
// sparks, also started by its attack clip `tolvihe` through the member "HitTheWall"), the
// two counter listeners tied to the attack sub-sprite "mis", and the cinematic supers whose
// cut-ins come in a 60 and a 30 frames-per-second version, picked by the fight's rate as
// each is made. The white screen and the cut-ins are kept in the fields `nena`, `vo`, `voo`,
// `bd1`, `bd2`, `hop`, `not`, `thehop`, `nhinha` and `baypho`.
//
// Listeners, each on every stage frame while on:
// - `nechieu` / `nechieu2`: with "mis" on the fighter's side, the hurt action "nea" (and
//   `nechieu2` off) / "跳招" (and `nechieu` off). Both run from one enter-frame handler that
//   keeps their order of turning on and, as listeners of one dispatch do, gives a frame to
//   each that was on as the frame began, even when the other turned it off on that frame;
// - `den`: the stage hidden; `dungngay`: the opponent held in "被打" (its transformation
//   screen, dash, motion, armour and act ended), this fighter passing through;
// - `chien`: with "dcd" on the fighter's side the attack slot opened with "bedau", else a
//   jump to "natoc"; `che`: pushed at speed × 0.02 while the opponent's hurt is `purple`.
#include <string>
#include <vector>

#include "FightScreenCalls.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"
#include "Watch.h"

namespace frameRateFighter {

class RateClip : public kit::TemplateClip {
public:
    RT_CLASS("frameRateFighter::RateClip")
    RateClip();

private:
    kit::Step neutralReset();
    kit::Step teleport(double d) const;
    kit::Step crash(const std::string& hit) const;
    // The own side has an attack sub-sprite of that name.
    kit::Test ownAttacker(const std::string& name) const;
    // The cut-in pair kept under `field`, the 60 version first; `behind` puts it at the
    // fight screen's child index 1 (behind the fighters while the stage is hidden).
    kit::Step cutIn(const std::string& field, int frames, bool behind = false) const;
    // The counter listener `which` (0 `nechieu`, 1 `nechieu2`) on (again: no change) or off.
    kit::Step counter(int which, bool on);
    void runCounters();

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
    const kit::MachineCalls targetMachine{kit::EngineRef(fighter.target, "$mc_ctrler")};
    const kit::EffectCalls targetEffect{kit::EngineRef(fighter.target, "$effect_ctrler")};
    // The counter listeners that are on, in the order they were turned on.
    std::vector<int> counters_;
    kit::Watch counterWatch;
    kit::Watch den;
    kit::Watch dungngay;
    kit::Watch chien;
    kit::Watch che;
};

}  // namespace frameRateFighter
