#pragma once
// The opponent-mover's character clip (`mc` of its root): every pose and move of the
// fighter on one timeline of 1587 frames, which the engine's action machine jumps between
// labels and steps one frame per animation tick. Several moves carry the opponent itself:
// they lift, drop and push it by fixed distances through its own fighter controller
// (`moveOnce`), deliver one hit straight to it without a hit test, hide it, and start a
// contact watch (the kit's wall-crash watch in its contact form) that sets an impact on it
// when it reaches a side of the stage or the floor. The clip's first frame lowers the
// shared hit-stop of heavy blows and heavy magic hits (types 3 and 5) to 60 ms for the
// rest of the app's life. It keeps the barrage super's overlay in its field `RaT`.
#include "CharacterClip.h"
#include "FighterHandles.h"
#include "ScreenCalls.h"
#include "WallCrash.h"

namespace moverFighter {

class MoverClip : public kit::CharacterClip {
public:
    RT_CLASS("moverFighter::MoverClip")
    MoverClip();

private:
    // The opponent moved by (x along its own facing, y) at once; nothing without an
    // opponent fighter.
    kit::Step push(double x, double y) const;
    // The same push when the opponent's hurt (or, with none, its guard) comes from `hit`.
    kit::Step pushOn(const char* hit, double x) const;
    // The attack `hit` of the own hit model handed to the opponent's `beHit` with no hit
    // rectangle: no hit test, no spark, no hit-stop, no combo.
    kit::Step directHit(const char* hit) const;
    // The opponent's display hidden until its own next neutral.
    kit::Step hideTarget() const;
    // The first living attack sub-sprite `name` of this fighter to `label`; nothing when
    // none lives.
    kit::Step restart(const char* name, const char* label) const;
    // The opponent drawn to the carry point `move` at 30 px a step until the move ends.
    kit::Step carry() const;
    // The side (or, `floor`, the bottom) contact watch of `hit`.
    kit::Step hitTheWall(const char* hit, int sparks, bool floor = false) const;

    const kit::WallCrash wallCrash{*this, fighter, machine};
    // The opponent's own controllers, quiet while it has none.
    const kit::FighterHandles rival{kit::EngineRef(fighter.targetSprite), true};
    const kit::ScreenCalls screen{*this, machine};
};

}  // namespace moverFighter
