#pragma once
// The art of the knockout-blow fighter's moves, one MoveArt a move of his character clip:
// key poses from KnockoutLook, the hit boxes struck from the pose (the checker of the
// first super among them) and the sparks, each counted from the move's first frame.
#include "CharacterClip.h"

namespace knockoutFighter {

struct KnockoutMoves {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt guard();
    static kit::MoveArt landing();
    static kit::MoveArt dash();
    static kit::MoveArt airborne();
    static kit::MoveArt getUp();
    static kit::MoveArt airStrike();
    static kit::MoveArt airSkill();
    static kit::MoveArt beHit();
    static kit::MoveArt knockFlight();
    static kit::MoveArt knockLie();
    static kit::MoveArt jab();
    static kit::MoveArt cross();
    static kit::MoveArt hook();
    static kit::MoveArt body();
    static kit::MoveArt uppercut();
    static kit::MoveArt shoulder();
    static kit::MoveArt stampede();
    static kit::MoveArt stamp();
    static kit::MoveArt warp();
    static kit::MoveArt ambush();
    static kit::MoveArt blink();
    static kit::MoveArt lungeEntry();
    static kit::MoveArt lunge();
    static kit::MoveArt throwOver();
    static kit::MoveArt deathStance();
    static kit::MoveArt passThrough();
    static kit::MoveArt spinUp();
    static kit::MoveArt rushSuper();
    static kit::MoveArt shakeSuper();
    static kit::MoveArt farJump();
    static kit::MoveArt rushFollow();
    static kit::MoveArt airSuper();
    static kit::MoveArt rise();
    static kit::MoveArt twinScreen();
    static kit::MoveArt intro();
    static kit::MoveArt counterReply();
    static kit::MoveArt settle();
    static kit::MoveArt win();
    static kit::MoveArt lose();
    static kit::MoveArt knockout();
    static kit::MoveArt abyss();
    static kit::MoveArt counter();
    static kit::MoveArt whirl();
    static kit::MoveArt headHunt();
    static kit::MoveArt threeRushes();
    static kit::MoveArt fall();
    static kit::MoveArt ascent();
    static kit::MoveArt finisher();
};

}  // namespace knockoutFighter
