#pragma once
// An attack clip of the teleport fighter that reads its owner and the opponent as sprites:
// the owner is the sprite whose display is the owner fighter's root, the opponent the
// owner's current target; each none when not found.
#include "AttackClip.h"
#include "interfaces/IGameSprite.h"

namespace teleportFighter {

class OwnedClip : public kit::AttackClip {
public:
    explicit OwnedClip(int totalFrames) : AttackClip(totalFrames) {}

protected:
    qarn::GameSpritePtr ownerSprite() const;
    qarn::GameSpritePtr opponentSprite() const;
    // The owner is dead (30) or has won (61).
    bool ownerDone() const;
};

}  // namespace teleportFighter
