/*
 * Looks both fighters up afresh on each call and keeps neither, so callers must test for null
 * every time.
 */
#include "OwnedClip.h"

#include "GameSprites.h"
#include "FighterNumbers.h"

namespace teleportFighter {

qarn::GameSpritePtr OwnedClip::ownerSprite() const {
    auto display = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.self.resolve());
    return display ? kit::sprites::asFighter(kit::sprites::of(*display)) : nullptr;
}

qarn::GameSpritePtr OwnedClip::opponentSprite() const { return kit::sprites::of(attacker.ownerFighter.targetSprite); }

// An owner that is not found counts as not done, so a clip waiting on this stays.
bool OwnedClip::ownerDone() const {
    auto owner = ownerSprite();
    if (!owner) return false;
    const int state = owner->get("actionState").toInt();
    return state == kit::state::dead || state == kit::state::won;
}

}  // namespace teleportFighter
