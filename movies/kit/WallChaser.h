#pragma once
// The wall chaser: an attack clip launched on the opponent with the follow options
// (`following()` on both axes, gravity off) that rides on the opponent until it is pushed
// against a side of the stage, then crashes there. Frame 1 keeps the clip inside the map
// and starts the wall watch (a clip standing on the character clip without having been
// launched has no controller and does nothing). The watch, on every stage frame: once the
// opponent touches a side, the watch ends, the follow stops and the clip plays "hit".
// Frame 38 ends the watch and removes the clip (no side was reached); "hit" stands on frame 39 and frame 40
// plays the impact through the controller's `effect`, then the clip plays to its engine
// end, its hit box standing 4 frames (the hit gap) so that the crash strikes once.
//
// One symbol that several movies carry under names of their own:
//   symbol<kit::WallChaser>("batWallChaserCzh3bs20");   // shake(10, 0), two flashes, 0.5 s
//   symbol<kit::WallChaser>("aaa");
//   symbol<kit::WallChaser>("Timeline_51");
// and the bat fighter's other two, with their own hit box and impact:
//   WallChaser({.hitBox = "czh3bs2atm", .impact = {.shakeX = 5, .shakeY = 0, .slow = 0.3}})
// and, for a fighter whose table lacks the chaser's attack, one without a box:
//   WallChaser({.hitBox = std::nullopt})
#include <cstdint>
#include <optional>
#include <string>

#include "AttackClip.h"
#include "Impact.h"
#include "Watch.h"

namespace kit {

struct Chase {
    // None: no hit box.
    std::optional<std::string> hitBox = std::string("czh3bs20atm");
    Impact impact{.shakeX = 10, .shakeY = 0, .flashes = 2, .slow = 0.5};
    int frames = 52;
    uint32_t color = 0xB04CE0;
};

class WallChaser : public AttackClip {
public:
    RT_CLASS("kit::WallChaser")
    WallChaser() : WallChaser(Chase{}) {}
    explicit WallChaser(Chase options);

private:
    Watch wallWatch_;
};

}  // namespace kit
