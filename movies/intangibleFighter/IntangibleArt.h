#pragma once
// The art of the intangible fighter's moves, one MoveArt a move of its character clip: key
// poses from IntangibleLook, the hit boxes (struck from the pose, each counted from the
// move's first frame) and the marks of the fan, the warp and the wood.
#include <string>

#include "Mark.h"

#include "CharacterClip.h"

namespace intangibleFighter {

struct IntangibleArt {
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt warp();
    static kit::MoveArt held(kit::Pose pose);
    static kit::MoveArt landing();
    static kit::MoveArt airAttack();
    static kit::MoveArt leap();
    // A fan cut with the hit box `box` from `from` to `to`.
    static kit::MoveArt cut(const std::string& box, int from, int to);
    static kit::MoveArt backLeap(const std::string& box, int from, int to);
    static kit::MoveArt dive(const std::string& box, int from, int to);
    static kit::MoveArt thrust(const std::string& box, int from, int to, uint32_t color);
    // "砍6": the stone sweep "kkbsatm" and the carrying final cut "k6atm".
    static kit::MoveArt rushThrough();
    static kit::MoveArt sweep(const std::string& box, int from, int to);
    static kit::MoveArt summon(int length, uint32_t color);
    static kit::MoveArt rise();
    static kit::MoveArt fall(const std::string& box, int from, int to);
    static kit::MoveArt slam(const std::string& box, int from, int to);
    static kit::MoveArt seize();
    // `art` with one more hit box, shown by `mark` over its frames.
    static kit::MoveArt plus(kit::MoveArt art, kit::Strike strike, kit::Mark mark);
};

}  // namespace intangibleFighter
