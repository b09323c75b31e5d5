#pragma once
// The art of the dodge fighter's moves, one MoveArt a move of its character clip: key
// poses from DodgeLook, the throw's catch box and the glows and sparks, each counted from
// the move's first frame.
#include "CharacterClip.h"

namespace dodgeFighter {

struct DodgeMoves {
    static kit::MoveArt stand();
    static kit::MoveArt hover();
    static kit::MoveArt walk();
    static kit::MoveArt fly();
    static kit::MoveArt dash();
    static kit::MoveArt dodge();
    static kit::MoveArt hurt();
    static kit::MoveArt giveUp();
    static kit::MoveArt risingBone();
    static kit::MoveArt nearClip();
    static kit::MoveArt boneRush();
    static kit::MoveArt bonesAtOpponent();
    static kit::MoveArt placedClip();
    static kit::MoveArt nearClipRush();
    static kit::MoveArt downwardFling();
    static kit::MoveArt upwardFling();
    static kit::MoveArt freePlacedClip();
    static kit::MoveArt flingBarrage();
    static kit::MoveArt bigBoneSuper();
    static kit::MoveArt powerUp();
    static kit::MoveArt ultimateCall();
    static kit::MoveArt ultimate();
    static kit::MoveArt guard();
    static kit::MoveArt guardEnd();
    static kit::MoveArt jumpStart();
    static kit::MoveArt jump();
    static kit::MoveArt fall();
    static kit::MoveArt beHit();
    static kit::MoveArt knockFlight();
    static kit::MoveArt knockFall();
    static kit::MoveArt knockBounce();
    static kit::MoveArt knockLie();
    static kit::MoveArt landing();
    static kit::MoveArt getUp();
    static kit::MoveArt knockRise();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace dodgeFighter
