#include "OwnedClip.h"

#include "GameSprites.h"
#include "fighter/FighterActionState.h"

namespace teleportFighter {

std::shared_ptr<qarn::FighterMain> OwnedClip::ownerSprite() const {
    auto display = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.self.resolve());
    return display ? std::dynamic_pointer_cast<qarn::FighterMain>(kit::sprites::of(*display)) : nullptr;
}

qarn::GameSpritePtr OwnedClip::opponentSprite() const { return kit::sprites::of(attacker.ownerFighter.targetSprite); }

bool OwnedClip::ownerDone() const {
    auto owner = ownerSprite();
    return owner && (owner->actionState == qarn::FighterActionState::DEAD || owner->actionState == qarn::FighterActionState::WIN);
}

}  // namespace teleportFighter
