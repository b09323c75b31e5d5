/*
 * Builds one 36-frame clip whose kind, fixed at construction, picks its layer, its removal, its
 * hit box and its marks, while the shake is common to all kinds.
 */
#include "LaunchClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

LaunchClip::LaunchClip(LaunchKind kind) : AttackClip(36) {
    if (kind != LaunchKind::InPlace) at(1, toBack());
    at(2, attacker.effect.shake(3, 3));
    if (kind != LaunchKind::InPlace) at(33, attacker.removeSelf());
    if (kind == LaunchKind::BehindWithHit) hitBox("zh3bs1atm", 2, 12, {-120, -140, 240, 140});

    // The in-place kind draws over its sprites; the others draw underneath, and their marks end by
    // frame 32, just before the removal.
    if (kind == LaunchKind::InPlace) {
        art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 20, .x = 0, .y = -60, .size = 120, .color = IntangibleLook::warpColor});
        art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 14, .x = 0, .y = 0, .size = 90, .color = IntangibleLook::veilColor});
    } else {
        art.underMark({.kind = Mark::Kind::Crack, .from = 2, .to = 32, .x = 0, .y = 0, .size = 160, .color = Ink::ink});
        art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 30, .x = 0, .y = 0, .size = 140, .color = IntangibleLook::veilColor});
    }
}

}  // namespace intangibleFighter
