#pragma once
// One side of a fight: its id, its name (which is also the side's input type, "P1" or
// "P2") and every game sprite fighting for it, in the order added. Movie scripts iterate
// and edit `children` directly. A team does not decide its members' lives; sprites refer
// back to their team weakly.
#include <memory>
#include <string>
#include <vector>

#include "interfaces/IGameSprite.h"
#include "rt/Object.h"

namespace qarn {

class TeamVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::TeamVO")

    explicit TeamVO(int teamId, std::string teamName = {}) : id(teamId), name(std::move(teamName)) {}

    int id;
    std::string name;
    std::vector<GameSpritePtr> children;

    // Members in order, without base sprites that are no longer alive; other sprites
    // (bullets, filter copies) always count.
    std::vector<GameSpritePtr> getAliveChildren() const;
    // Appends sp unless it is already a member.
    void addChild(const GameSpritePtr& sp);
    void removeChild(const GameSpritePtr& sp);
};

using TeamVOPtr = std::shared_ptr<TeamVO>;

}  // namespace qarn
