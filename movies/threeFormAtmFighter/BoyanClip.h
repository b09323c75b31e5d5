#pragma once
// What Boyan's three character clips share: the figure and move sketch of their form, the
// computer's range boxes, the stand, the walk, the dash and the jump attack (the same
// frames in every form), the launches without gravity, the projectile shot of "招1", and
// the engine's guard, jump, hurt, knock-down and get-up labels laid out past the clip's
// own moves.
#include <cstdint>

#include "CharacterClip.h"
#include "Child.h"
#include "Launch.h"
#include "MoveSketch.h"

namespace threeFormAtmFighter {

class BoyanClip : public kit::CharacterClip {
public:
    BoyanClip(int totalFrames, const kit::SketchLook& look, uint32_t color);

protected:
    // The stand (1), the walk "走" (14 to 25, footsteps on 14 and 22 when `footsteps`) and
    // the dash "瞬步" (26 to 54, its afterimage in the form's colour offsets); `onStand` runs
    // on frame 1, on every return to neutral.
    void standWalkDash(bool footsteps, int r, int g, int b, kit::Step onStand = {});
    // The jump attack "跳砍" from 93, ending its act on `endActOn` and in neutral on `idleOn`.
    void jumpAttack(int endActOn, int idleOn, bool airSuper);
    // The air-super slot opened with its default label "空中必杀": a clip without the air
    // super (the ram's, the runner's) asks all the same, and the engine refuses and logs it.
    kit::Step opensAirSuper(bool airSuper) const;

    // An attack clip handed to the fight without gravity.
    kit::Step launch(const kit::Child& child) const;
    // The bullet of "招1" (id "zh1").
    kit::Step shoot() const;

    const kit::MoveSketch M;
};

}  // namespace threeFormAtmFighter
