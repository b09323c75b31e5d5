#pragma once
// The fixture's grab: an attack clip that holds the opponent at its child `move` from its
// frame 2 to its frame 20, then lets go.
#include "AttackClip.h"
#include "ClipCarry.h"

namespace kitPieces {

class PiecesGrab : public kit::AttackClip {
public:
    RT_CLASS("kitPieces::PiecesGrab")
    PiecesGrab();

private:
    kit::ClipCarry hold{*this};
};

}  // namespace kitPieces
