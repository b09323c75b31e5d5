#include "PillarClip.h"

#include "ThreeFormLook.h"

namespace threeFormFighter {

using kit::Mark;

PillarClip::PillarClip() : AttackClip(40) {
    labels({{8, "luo"}, {20, "di"}});
    at(2, attacker.move(0, 80), attacker.setTouchFloor("di"));
    at(7, attacker.gotoAndPlay("luo"));
    at(19, attacker.gotoAndPlay("luo"));
    // It falls 50 px short of the opponent: the pillar's head leans over it as it comes down,
    // striking once as it meets the opponent's head (it falls 80 px a frame from 500 px above).
    hitBox("zhuatm", 5, 8, {-30, -160, 110, 160});
    hitBox("zhu1atm", 20, 23, {-80, -120, 160, 120});
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 19, .x = 0, .y = -200, .size = 40, .color = ThreeFormLook::stormColor,
              .toX = 0, .toY = 0});
    art.mark({.kind = Mark::Kind::Blast, .from = 20, .to = 30, .x = 0, .y = -40, .size = 120, .color = ThreeFormLook::silverColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 20, .to = 38, .x = 0, .y = 0, .size = 140, .color = ThreeFormLook::inkColor});
}

}  // namespace threeFormFighter
