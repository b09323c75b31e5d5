/*
 * Keeps a side's members in the order they joined and filters out the dead on request.
 */
#include "data/TeamVO.h"

#include <algorithm>

#include "interfaces/BaseGameSprite.h"

namespace qarn {

std::vector<GameSpritePtr> TeamVO::getAliveChildren() const {
    std::vector<GameSpritePtr> alive;
    for (const auto& sp : children) {
        // A sprite that is no base sprite has no isAlive to ask, so a failed cast counts as
        // living.
        auto base = std::dynamic_pointer_cast<BaseGameSprite>(sp);
        if (!base || base->isAlive) alive.push_back(sp);
    }
    return alive;
}

void TeamVO::addChild(const GameSpritePtr& sp) {
    if (std::find(children.begin(), children.end(), sp) == children.end()) children.push_back(sp);
}

// Compares by pointer and closes the gap, keeping the others in order; a sprite that is no member
// is ignored.
void TeamVO::removeChild(const GameSpritePtr& sp) {
    if (auto it = std::find(children.begin(), children.end(), sp); it != children.end()) children.erase(it);
}

}  // namespace qarn
