#pragma once
// The pinning fighter's character clip (`mc` of its root): one timeline of 1760 frames
// holding every move, with no state of its own. Its scripts move the fighter (teleports
// beside, past or onto the opponent), open the follow-ups, lay the hold clip under the
// opponent, call the double and send it away, carry the opponent on the anchor `wuyong`
// while the third special's spin holds it, and dim the screen for the supers. The moves
// are written in three files: movement and the attack chain with the closing spans, the
// skills and specials, the dimmed moves and the super.
#include "CharacterClip.h"
#include "MoveSketch.h"

namespace pinningFighter {

class PinningClip : public kit::CharacterClip {
public:
    RT_CLASS("pinningFighter::PinningClip")
    PinningClip();

    static constexpr int totalFrames = 1760;

private:
    void basicMoves();
    void skills();
    void supers();

    // The yellow afterimage trail and its end; the yellow screen flash.
    kit::Step trail() const;
    kit::Step endTrail() const;
    kit::Step shine() const;
    // The fighter's gravity switch.
    kit::Step gravity(bool on) const;
    // Placed at the opponent, x along the own facing, y below it, turned to it.
    kit::Step placeAt(double px, double py) const;
    // The hold clip laid under the opponent; the double called beside it.
    kit::Step launchHold() const;
    kit::Step launchTwin() const;
    // The double of this fighter stands in the fight.
    kit::Test twinPresent() const;

    // The move art sketched from the fighter's look.
    static const kit::MoveSketch M;
};

}  // namespace pinningFighter
