#pragma once
// What the three-form fighter's character clips share: the root's pocket-space flag `xr`
// (absent until the space clip writes it; only 1 counts), the camera and the opponent's
// display (`view`), the carry point `jz` on the moves that carry, the computer's range
// boxes, the clips the first and third forms launch alike (the return timer `bian`, the
// pocket space `地图` and its closing catch `cha`, each where it sits in the clip), and the
// steps the form sheets name: a pocket-space check that plays a move's variant, the
// opponent's gravity switched through its own action machine, the white flash and the
// stage flash.
#include <string>

#include "CharacterClip.h"
#include "Child.h"
#include "FightScreenCalls.h"
#include "Launch.h"
#include "NumberField.h"
#include "ScreenCalls.h"

namespace threeFormFighter {

class FormClip : public kit::CharacterClip {
public:
    FormClip(int totalFrames, kit::Figure figure);

protected:
    // When the fighter is in its pocket space (`xr` is 1), plays `label`; else the move goes on.
    kit::Step spaceCheck(const std::string& label) const;
    // The opponent's own gravity (through its root's `$mc_ctrler`); fails without one.
    kit::Step opponentGravity(bool on) const;
    // A white flash of the screen.
    kit::Step shine() const;
    // The carry point `jz` on frames `from` to `to`: a carry acts only where it stands, so one
    // left armed past its move pulls nobody toward a standing fighter.
    void carryPoint(int from, int to);
    // A move's art with one more mark drawn over it.
    static kit::MoveArt marked(kit::MoveArt art, kit::Mark mark);
    // A blow's box from the hip out `w` px ahead: it meets an opponent at the body's front as
    // well as one the blow before pushed back, where a box at the hand or the tip alone fell
    // short or stood beyond it.
    static kit::Strike reaching(const char* id, int from, int to, double w = 200, double h = 130);

    static const kit::Launch still;
    static const kit::Child bian;
    static const kit::Child space;
    static const kit::Child cha;

    kit::NumberField xr;
    const kit::FightScreenCalls view;
    const kit::ScreenCalls screen;
};

}  // namespace threeFormFighter
