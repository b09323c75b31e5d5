/*
 * Builds one timeline for both cracks; `first` adds the placing at the back, the shake and the
 * flash, and draws the crack at -40 instead of 40.
 */
#include "CrackClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

CrackClip::CrackClip(bool first) : AttackClip(30) {
    label(3, "touchFloor");
    at(1, attacker.setCrossMap(true));
    if (first) at(1, toBack());
    at(2, attacker.stop());
    if (first) at(5, attacker.effect.shake(10, 0), attacker.effect.shine(0xFFFFFF));
    at(5, attacker.move(0, 0));
    art.mark({.kind = Mark::Kind::Crack, .from = 3, .to = 28, .x = first ? -40.0 : 40.0, .y = 0, .size = 90, .color = L::warpColor});
}

}  // namespace teleportFighter
