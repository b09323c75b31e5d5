#pragma once
// The art of the staff fighter's moves, one MoveArt a move of its character clip: key
// poses from StaffLook, the hit boxes of the character clip (each attack id once, struck
// from the staff's tip or a hand) and the ink and jade marks, each counted from the move's
// first frame.
#include "CharacterClip.h"

namespace staffFighter {

struct StaffMoves {
    static kit::MoveArt stand();
    static kit::MoveArt guard();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt jumpStart();
    static kit::MoveArt jump();
    static kit::MoveArt landing();
    static kit::MoveArt airSwing();
    static kit::MoveArt airSkill();
    static kit::MoveArt airSkillLanding();
    static kit::MoveArt airFollowUp();
    static kit::MoveArt firstCut();
    static kit::MoveArt secondCut();
    static kit::MoveArt launcher();
    static kit::MoveArt rush();
    static kit::MoveArt counterStance();
    static kit::MoveArt counterStrike();
    static kit::MoveArt cloneRush();
    static kit::MoveArt hopBack();
    static kit::MoveArt risingSwing();
    static kit::MoveArt groundSlam();
    static kit::MoveArt airDive();
    static kit::MoveArt staffStrike();
    static kit::MoveArt risingSkill();
    static kit::MoveArt firstThrow();
    static kit::MoveArt secondThrow();
    static kit::MoveArt super();
    static kit::MoveArt airSuper();
    static kit::MoveArt airSuperLanding();
    static kit::MoveArt upSuper();
    static kit::MoveArt hiddenUltimate();
    static kit::MoveArt ultimate();
    static kit::MoveArt ultimateLanding();
    static kit::MoveArt beHit();
    static kit::MoveArt knockFlight();
    static kit::MoveArt knockLie();
    static kit::MoveArt wakeUp();
    static kit::MoveArt getUp();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace staffFighter
