#pragma once
// The storm duellist's sword form (`mc` of root frame 2): one timeline of 1775 frames. The
// basic moves (stand, walk, the dash, the engine's jump and guard labels, the two air moves
// and the five-blow chain), the skills and specials (the checked lunge and its follow-up,
// the flicker strikes, the rush, the bullet, the pursuit and its air follow-up, the counter
// stance and its counter, the two throws), the three supers, the get-up, the wake-up jump,
// the intro, win and lose, and last the transformation "万解", whose final frame moves the
// root on to the storm form. It carries the identity marker `IS_VEXAR` (true, also by
// name), which no script reads. The moves are written in three files.
#include "CharacterClip.h"
#include "Child.h"
#include "MoveSketch.h"
#include "StrikeSet.h"

namespace transformFighter {

class SwordFormClip : public kit::CharacterClip {
public:
    RT_CLASS("transformFighter::SwordFormClip")
    SwordFormClip();

    static constexpr int totalFrames = 1775;
    static constexpr bool IS_VEXAR = true;

private:
    void basicMoves();
    void skills();
    void supers();

    // The blue after-image of the dash and the dive.
    kit::Step blueTrail() const;
    // A white flash.
    kit::Step white() const;

    // The bullet of "招1" and the two attack clips kept on the opponent.
    static const kit::Child zh1atm;
    static const kit::Child fanzhi;
    static const kit::Child shuai1;

    static const kit::MoveSketch M;
    // The sword's cuts reach from the body's front to past the blade's tip, so that a blow
    // lands at every gap the blade covers, not only at its tip.
    static const kit::StrikeSet S;
};

}  // namespace transformFighter
