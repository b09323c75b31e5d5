#pragma once
// The art of the golem form's moves and of the summoned puppet's: key poses from
// SummonLook drawn on the stone giant and the wooden puppet, their hit boxes struck from
// the pose and the dust, embers and leaves of their blows.
#include "CharacterClip.h"

namespace cloneSummonFighter {

struct GolemMoves {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt intro();
    static kit::MoveArt punch1();
    static kit::MoveArt punch2();
    static kit::MoveArt dragon();
    static kit::MoveArt volley();
    static kit::MoveArt charge();
    static kit::MoveArt grasp();
    static kit::MoveArt hurt();
    static kit::MoveArt fall();
    static kit::MoveArt lie();
    static kit::MoveArt getUp();
    static kit::MoveArt guard();
    static kit::MoveArt crouch();
    static kit::MoveArt jump();
    static kit::MoveArt win();
    static kit::MoveArt lose();
    static kit::MoveArt end();
};

struct PuppetMoves {
    static kit::MoveArt stand();
    static kit::MoveArt guard();
    static kit::MoveArt crouch();
    static kit::MoveArt jump();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt slash();
    static kit::MoveArt hop();
    static kit::MoveArt flurry();
    static kit::MoveArt sweep();
    static kit::MoveArt landing();
    static kit::MoveArt getUp();
    static kit::MoveArt hurt();
    static kit::MoveArt lie();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace cloneSummonFighter
