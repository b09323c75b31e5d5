#pragma once
// The water sword fighter's character clip (`mc` of its root): one timeline of 1693 frames
// holding every move, with no state of its own. Its scripts move the fighter, open the
// follow-ups, send out the water clips, carry the opponent to the point `xxx1atm` when a
// hit of a given id holds it (snapped there, or pulled at 6), dim the screen for supers,
// point the camera at the fighter with a zoom, and buff the fighter. The moves are written
// in three files: the basic moves and the closing spans, the skills and specials, the
// supers with the ultimate chain.
#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "MoveSketch.h"
#include "StrikeSet.h"

namespace waterSwordFighter {

class WaterSwordClip : public kit::CharacterClip {
public:
    RT_CLASS("waterSwordFighter::WaterSwordClip")
    WaterSwordClip();

    static constexpr int totalFrames = 1693;

private:
    void basicMoves();
    void skills();
    void supers();
    void ultimate();

    // Carries the opponent to the carry point when its hurt comes from `id` (also a guarded
    // `id` with `guard`): snapped there, or pulled at `speed`.
    kit::Step carry(const char* id, bool guard = false, double speed = 0) const;
    // An attack clip of the movie added, without gravity.
    kit::Step add(const kit::Child& clip) const;
    // The afterimage trail in the water's tint.
    kit::Step trail() const;
    // The pale cyan flash.
    kit::Step cyan() const;

    const kit::FightScreenCalls view;
    // The hit boxes of the sword and of the whole figure, at the fighter's sizes.
    static const kit::StrikeSet box;
    // The move art sketched from the fighter's look.
    static const kit::MoveSketch M;
};

}  // namespace waterSwordFighter
