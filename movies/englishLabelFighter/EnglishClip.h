#pragma once
// The English-label fighter's character clip (`mc` of its root, class `Timeline_1`), built
// on the character-clip template: every pose and move on one timeline of 4876 frames,
// which the engine's action machine jumps between labels and steps one frame per animation
// tick. Frames 1 to 2243 (this file) hold the stand, the walk that turns into a run when a
// walk broken off early is followed by another, the dash step, the intros and win poses
// (each with a second variant half the time), the air moves, the normal-attack chain
// "砍1" to "砍7" and the skill-1 chain that grabs and slams the opponent; the special
// moves and supers from frame 2244 on are `laterMoves` (EnglishLaterMoves.cpp).
//
// The clip launches its attack and effect clips by instance name (`add`), built from the
// clips the movie registers under those names (kit::LinkedMovie). Listeners: the speed pin
// (`SpeedFigtherMove`, the speed held at 8 from every stand until a run starts) and the
// template's hits-up. It keeps the walk counter `run` on the root: unset until a walk sets
// it, and while unset, adding to it leaves it unset and comparing it fails.
#include <string>

#include "FightScreenCalls.h"
#include "LinkedMovie.h"
#include "TemplateClip.h"

namespace englishLabelFighter {

class EnglishClip : public kit::TemplateClip {
public:
    RT_CLASS("englishLabelFighter::Timeline_1")
    EnglishClip();

    static constexpr int totalFrames = 4876;

protected:
    // The child `instance`, made from the clip the movie registers under that name.
    kit::Child part(const std::string& instance) const { return kit::linkedChild(*this, instance); }
    // Launches `instance` without gravity where it stands in the clip, `times` of it.
    kit::Step add(const std::string& instance, int times = 1) const;
    // Launches `instance` on the opponent, and on the opponent's x at the child's own height.
    kit::Step addOnTarget(const std::string& instance) const;
    kit::Step addOnTargetX(const std::string& instance) const;
    // The lunge of a blow: `a` times the speed forward and `b` down.
    kit::Step lunge(double a = 1, double b = 0) const;
    // The opponent held at the child `point` of the clip.
    kit::Step carry(const char* point) const;
    // Draws `stand`, 1 (a uniform number below 0.5) or 2, and whether it drew 1.
    kit::Step drawStand();
    kit::Test drewOne() const;
    // The speed pin on or off (`Speed(true)`, `Speed(false)`).
    kit::Step pin(bool on);
    // The own root and, with one, the opponent's root shown.
    kit::Step fightersShown() const;

    const kit::FightScreenCalls view{*this, fighter};
    // `SpeedFigtherMove`: the fighter's speed is 8.
    kit::Watch speedWatch;

private:
    // The special moves and supers, frames 2244 to 4876.
    void laterMoves();
    // The walk counter `run` on the root, with its unset state.
    kit::Step runAdd(double v) const;
    kit::Step runSet(double v) const;
    kit::Test runAtLeast(double v) const;

    int stand_ = 0;
};

}  // namespace englishLabelFighter
