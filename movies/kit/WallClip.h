#pragma once
// A wall-impact clip: an attack clip whose frame 1 (or `impactOn`) plays an impact (a
// shake, a white flash and half a second of slow motion by default) through the effect
// controller of its owner's root (`owner_fighter_ctrler.self.$effect_ctrler`), then
// plays to its engine end showing a crack. A clip whose owner is no fighter, or that was
// never handed to the fight, plays without the impact.
//
// `registersItself`: frame 1 first hands the clip to the fight (AttackClip::registerSelf),
// for a clip the character clip's art places. `hitBox`: a hit box of that id on frames 2
// to the end (or on `hitFrames`), delivering the owner's attack of that id.
//
//   symbol<kit::WallClip>("wall1");                                    // launched by class
//   struct CloneWall : kit::WallClip {
//       RT_CLASS("bat::cloneWall")
//       CloneWall() : WallClip({.registersItself = true}) {}
//   };
//   struct Wall2 : kit::WallClip {
//       RT_CLASS("bat::wall2")
//       Wall2() : WallClip({.impact = {.shakeX = 5, .shakeY = 0}, .hitBox = "bs4atm"}) {}
//   };
//   WallClip({.impact = {.shakeX = 5, .shakeY = 5}, .impactOn = 2, .frames = 62})   // a frame late
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "AttackClip.h"
#include "Impact.h"

namespace kit {

struct WallImpact {
    Impact impact{};
    int impactOn = 1;
    bool registersItself = false;
    std::optional<std::string> hitBox{};
    // The hit box's first and last frames; {} for 2 to the end.
    std::optional<std::pair<int, int>> hitFrames{};
    int frames = 24;
    uint32_t color = 0xE8E0D0;
};

class WallClip : public AttackClip {
public:
    RT_CLASS("kit::WallClip")
    WallClip() : WallClip(WallImpact{}) {}
    explicit WallClip(WallImpact options);

protected:
    // The owner's root's effect controller.
    const EffectCalls ownerEffect;
};

}  // namespace kit
