#pragma once
// The art of the bat fighter's moves, one MoveArt a move of its character clip: key poses
// from BatLook, the hit boxes (each struck from the pose within its move's hit window)
// and the trails, each counted from the move's first frame.
#include <string>

#include "CharacterClip.h"

namespace batFighter {

struct BatMoves {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt guard();
    static kit::MoveArt guardEnd();
    static kit::MoveArt jumpStart();
    static kit::MoveArt jump();
    static kit::MoveArt jumpPeak();
    static kit::MoveArt fall();
    static kit::MoveArt beHit();
    static kit::MoveArt knockFlight();
    static kit::MoveArt knockFall();
    static kit::MoveArt knockBounce();
    static kit::MoveArt knockLie();
    static kit::MoveArt landing();
    static kit::MoveArt backstep();
    // The air attack (hit on frames 4 to 7) and the slash follow-up (8 to 13), both forms.
    static kit::MoveArt airCut(const std::string& hitBox);
    static kit::MoveArt airSlash(const std::string& hitBox);
    // The dive: the diving hit in the loop, the landing hit.
    static kit::MoveArt diveSkill(const std::string& diving, const std::string& landing);
    static kit::MoveArt companionDive(const std::string& diving, const std::string& landing);
    static kit::MoveArt risingSlash();
    static kit::MoveArt chain1();
    static kit::MoveArt chain2();
    static kit::MoveArt chain3();
    static kit::MoveArt chain4();
    static kit::MoveArt catchingLunge();
    static kit::MoveArt backstepLunge();
    static kit::MoveArt risingLunge();
    static kit::MoveArt teleportStrike();
    static kit::MoveArt vanish();
    static kit::MoveArt divingStrike();
    static kit::MoveArt rushSpecial();
};

}  // namespace batFighter
