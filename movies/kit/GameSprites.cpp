#include "GameSprites.h"

#include <algorithm>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "state/GameState.h"

namespace kit::sprites {

std::vector<qarn::GameSpritePtr>* list() {
    auto* ctrl = qarn::GameCtrl::I();
    auto screen = ctrl ? ctrl->gameState : nullptr;
    return screen ? &screen->getGameSprites() : nullptr;
}

qarn::GameSpritePtr of(const rt::DisplayObject& display) {
    auto* all = list();
    if (!all) return nullptr;
    for (const auto& sp : *all)
        if (sp && sp->getDisplay().get() == &display) return sp;
    return nullptr;
}

qarn::GameSpritePtr own(const rt::DisplayObject& clip) {
    if (auto sp = of(clip)) return sp;
    auto up = clip.parent();
    return up ? of(*up) : nullptr;
}

int indexOf(const qarn::GameSpritePtr& sprite) {
    auto* all = list();
    if (!all || !sprite) return -1;
    auto it = std::find(all->begin(), all->end(), sprite);
    return it == all->end() ? -1 : static_cast<int>(it - all->begin());
}

void moveToIndex(int from, int to) {
    auto* all = list();
    const int n = all ? static_cast<int>(all->size()) : 0;
    if (from == to || from < 0 || to < 0 || from >= n || to >= n) return;
    auto& v = *all;
    if (from < to)
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

void placeBeside(const qarn::GameSpritePtr& sprite, const qarn::GameSpritePtr& reference, bool after, bool adjacent) {
    const int i = indexOf(sprite), r = indexOf(reference);
    if (i < 0 || r < 0) return;
    const bool inPlace = adjacent ? (after ? i == r + 1 : i == r - 1) : (after ? i > r : i < r);
    if (inPlace) return;
    if (after)
        moveToIndex(i, i < r ? r : r + 1);
    else
        moveToIndex(i, i > r ? r : r - 1);
}

qarn::GameSpritePtr attackerNamed(const qarn::GameSpritePtr& sprite, std::string_view name) {
    auto team = sprite ? sprite->team() : rt::Ref<qarn::TeamVO>();
    if (!team.get()) return nullptr;
    for (const auto& member : team->children) {
        if (!std::dynamic_pointer_cast<qarn::FighterAttacker>(member)) continue;
        auto display = member->getDisplay();
        if (display.get() && display->name == name) return member;
    }
    return nullptr;
}

qarn::GameSpritePtr takeOverBullet(const qarn::GameSpritePtr& bullet, const qarn::GameSpritePtr& owner) {
    auto shot = std::dynamic_pointer_cast<qarn::Bullet>(bullet);
    if (!shot || !owner) return nullptr;
    qarn::GameSpritePtr previous(shot->owner());
    if (auto team = shot->team().get()) team->removeChild(bullet);
    shot->owner(owner);
    auto team = std::shared_ptr<qarn::TeamVO>(owner->team());
    shot->team(team);
    if (team) team->addChild(bullet);
    return previous;
}

}  // namespace kit::sprites
