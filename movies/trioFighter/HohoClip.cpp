#include "HohoClip.h"

#include "TrioLook.h"

namespace trioFighter {

HohoClip::HohoClip() : AttackClip(800) {
    at(1, attacker.move(7.7, 0));
    at(767, attacker.move(0, 0));
    art.mark({.kind = kit::Mark::Kind::Slash, .from = 2, .to = 800, .x = 0, .y = -70, .size = 90, .angle = 90, .color = 0x9A4AE0});
    // It travels on to the opponent and strikes it once: the box goes once it has struck.
    hitBox("purpleatm", 2, 798, {-45, -130, 90, 120});
    during(3, 798, strikesOnce("purpleatm"));
    repeats("purpleatm", 1);
}

}  // namespace trioFighter
