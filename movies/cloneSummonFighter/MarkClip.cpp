/*
 * Turns a plain set of options into a clip without hit boxes. The static functions only return
 * options, so the caller picks one and passes it to the constructor, which adds just the steps,
 * labels and marks that the options ask for.
 */
#include "MarkClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

MarkClip::MarkClip(MarkClipOptions o) : AttackClip(o.frames) {
    if (o.toBack) at(1, toBack());
    if (o.shakes) at(1, attacker.effect.shake(3, 3));
    // Without a value no removal step is added, as for the ground mark, the footprint and the
    // flower.
    if (o.leavesOn) at(*o.leavesOn, attacker.removeSelf());
    for (const auto& [f, text] : o.labels) label(f, text);
    for (const auto& m : o.marks) art.mark(m);
}

MarkClipOptions MarkClip::groundMark() {
    return {.frames = 24, .toBack = true,
            .marks = {{.kind = Mark::Kind::Crack, .from = 2, .to = 22, .x = 30, .y = -2, .size = 120, .color = colours::wood}}};
}

// The slash is over by 12 while the petals, begun on 6, carry on to 31, the frame before the clip
// leaves.
MarkClipOptions MarkClip::thirdCut() {
    return {.frames = 34, .leavesOn = 32,
            .marks = {{.kind = Mark::Kind::Slash, .from = 2, .to = 12, .x = 40, .y = -70, .size = 160, .angle = -30, .color = colours::jade},
                      {.kind = Mark::Kind::Petals, .from = 6, .to = 31, .x = 60, .y = -60, .size = 120, .color = colours::leaf}}};
}

// Sent to the back like the ground mark, but it removes itself on 35, one frame after the crack
// ends.
MarkClipOptions MarkClip::fourthCutGround() {
    return {.frames = 37, .toBack = true, .leavesOn = 35,
            .marks = {{.kind = Mark::Kind::Crack, .from = 2, .to = 34, .x = 60, .y = -2, .size = 200, .color = colours::stone},
                      {.kind = Mark::Kind::Rock, .from = 3, .to = 20, .x = 70, .y = 0, .size = 90, .color = colours::wood}}};
}

// The blast and shards are finished by 20; the wind starts exactly on "fly" (24), so a jump to
// that label shows the wind alone until the clip leaves on 34. Move the label and the mark
// together.
MarkClipOptions MarkClip::fourthCutEffect() {
    return {.frames = 36, .leavesOn = 34, .labels = {{24, "fly"}},
            .marks = {{.kind = Mark::Kind::Blast, .from = 2, .to = 14, .x = 70, .y = -60, .size = 150, .color = colours::jade},
                      {.kind = Mark::Kind::Shards, .from = 4, .to = 20, .x = 70, .y = -60, .size = 120, .color = colours::leaf},
                      {.kind = Mark::Kind::Wind, .from = 24, .to = 34, .x = 90, .y = -120, .size = 160, .angle = -60, .color = colours::leaf}}};
}

// The one set of options here that asks for the shake.
MarkClipOptions MarkClip::footprint() {
    return {.frames = 30, .toBack = true, .shakes = true,
            .marks = {{.kind = Mark::Kind::Crack, .from = 2, .to = 28, .x = 0, .y = -2, .size = 110, .color = colours::stone}}};
}

MarkClipOptions MarkClip::flower() {
    return {.frames = 60,
            .marks = {{.kind = Mark::Kind::Petals, .from = 2, .to = 58, .x = 0, .y = -80, .size = 200, .color = colours::leaf},
                      {.kind = Mark::Kind::Aura, .from = 2, .to = 40, .x = 0, .y = -60, .size = 120, .color = colours::jade}}};
}

}  // namespace cloneSummonFighter
