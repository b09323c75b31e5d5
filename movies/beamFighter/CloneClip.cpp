/*
 * Turns a list of blows into a tinted double of the fighter: one pass keys the poses, a second
 * adds the boxes on the same frames, so picture and hit stay together.
 */
#include "CloneClip.h"

#include <algorithm>

#include "BeamLook.h"
#include "PoseTrack.h"

namespace beamFighter {

CloneClip::CloneClip(CloneMoves moves) : AttackClip(moves.frames) {
    const kit::SketchLook look = BeamLook::look();
    const kit::Figure clone(look.figure.build(), look.figure.palette().tinted(BeamLook::cloneColor, 0.6));
    kit::PoseTrack poses{{2, look.stance}};
    int lastBlow = 2;
    for (const auto& b : moves.blows) {
        // Held to frame 2, where the track starts: a blow from frame 3 would otherwise wind up at
        // 1.
        poses.key(std::max(2, b.box.from - 2), look.windup);
        poses.key(b.box.from, b.thrust ? look.thrust : look.strike);
        poses.key(b.box.to, b.thrust ? look.thrust : look.strike);
        lastBlow = std::max(lastBlow, b.box.to);
    }
    poses.key(moves.frames, look.stance);
    art.actor(clone, poses);
    for (const auto& b : moves.blows) strike(b.box.id, b.box.from, b.box.to, b.box.w, b.box.h, b.box.joint, 0, b.box.dx, b.box.dy);
    art.mark({.kind = kit::Mark::Kind::Aura, .from = 2, .to = moves.frames, .y = -66, .size = 60, .color = BeamLook::cloneColor});
    at(1, attacker.setCrossMap(true));
    if (moves.glide != 0) at(2, attacker.move(moves.glide, 0));
    // Capped at the second-to-last frame, where the clip ends: in 20 frames, a blow ending at 19
    // gives 19, not 20. With no blows it falls on frame 3.
    at(std::min(lastBlow + 1, moves.frames - 1), attacker.endAct());
}

}  // namespace beamFighter
