/*
 * Turns the data of one Spell into a clip, setting its labels, frame scripts, hit boxes and marks
 * in the constructor.
 */
#include "SpellClip.h"

namespace coolDownFighter {

SpellClip::SpellClip(Spell s) : AttackClip(s.frames) {
    for (const auto& [frame, name] : s.labels) labels({{frame, name}});
    at(1, attacker.setCrossMap(true));
    for (const auto& m : s.moves) at(m.frame, attacker.move(m.x, m.y));
    if (s.checker) {
        at(s.checker->frame, attacker.setHitTarget(s.checker->name, s.checker->label));
        // The floor check reuses the checker's frame and label, so landing and touching the
        // opponent lead to the same frames.
        if (s.checker->floorToo) at(s.checker->frame, attacker.setTouchFloor(s.checker->label));
    }
    for (const auto& d : s.dampings) at(d.frame, attacker.damping(d.x, d.y));
    for (const auto& p : s.plays) at(p.frame, attacker.gotoAndPlay(p.label));
    for (int f : s.removals) at(f, attacker.removeSelf());
    for (const auto& b : s.boxes) hitBox(b.name, b.from, b.to, b.area);
    for (const auto& m : s.marks) art.mark(m);
}

}  // namespace coolDownFighter
