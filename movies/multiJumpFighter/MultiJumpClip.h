#pragma once
// The multi-jump fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 1799 frames, which the engine's action machine jumps between labels and steps
// one frame per animation tick. Its frame scripts (frames 72 to 1799) steer each move
// through the root's controllers: the frame that raises the fighter's own jump count to
// seven for the rest of the fight, follow-up chains, four shots and a rising bubble,
// grabs that strip the opponent's armour and carry it at `move_mc`, two attack clips, and
// five super-move dimmings with three portraits, the first armed with a touch check that
// plays "sb". The clip keeps no state of its own.
#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "MachineCalls.h"

namespace multiJumpFighter {

class MultiJumpClip : public kit::CharacterClip {
public:
    RT_CLASS("multiJumpFighter::MultiJumpClip")
    MultiJumpClip();

private:
    // Frames 1 to 471: the engine's poses, movement and the normal moves.
    void basicMoves();
    // Frames 472 to 778: shots, grabs, carries and the attack clips.
    void specials();
    // Frames 779 to 1799: the supers and the late moves.
    void supers();

    // The opponent's armour taken off (its root's action machine), and the opponent held
    // at the carry point.
    kit::Step stripArmour() const;
    kit::Step carry() const;

    // The opponent's action machine, the one of its movie root.
    const kit::MachineCalls targetMachine{kit::EngineRef(fighter.target, "$mc_ctrler")};
    const kit::FightScreenCalls view{*this, fighter};
};

}  // namespace multiJumpFighter
