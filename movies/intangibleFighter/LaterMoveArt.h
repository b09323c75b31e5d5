#pragma once
// The art of the intangible fighter's moves from frame 600 on, one MoveArt a move: key
// poses of IntangibleLook, the hit boxes (counted from the move's first frame) and the
// marks of the pocket space, the wood and the supers.
#include <string>

#include "CharacterClip.h"

namespace intangibleFighter {

struct LaterMoveArt {
    static kit::MoveArt seize();
    // The swallow into the pocket space, its capture hit `shift` frames in.
    static kit::MoveArt swallow(int shift);
    static kit::MoveArt sweep(const std::string& box, int from, int to);
    static kit::MoveArt storm();
    static kit::MoveArt clap();
    static kit::MoveArt stakeLeap();
    static kit::MoveArt woodDrop();
    static kit::MoveArt throwing();
    static kit::MoveArt blast();
    static kit::MoveArt grab();
    static kit::MoveArt drag();
    // The rushing super, its checker and hit "bs1atm" from `from` to `to`.
    static kit::MoveArt rush(int from, int to);
    static kit::MoveArt flurry();
    static kit::MoveArt hammerThrow();
    static kit::MoveArt airFlurry();
    static kit::MoveArt pull();
    static kit::MoveArt summon();
    static kit::MoveArt throwOne();
    static kit::MoveArt throwTwo();
    static kit::MoveArt intro();
};

}  // namespace intangibleFighter
