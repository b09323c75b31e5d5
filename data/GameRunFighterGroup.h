#pragma once
// One side of the running fight: up to three fighters in team order, the side's assist
// (one object for the whole fight, added to the fight on each call) and the fighter now
// fighting. The group owns its fighters and its assist and destroys them.
//
// The slots hold the sprites through their common base; fighters and assists are base
// sprites. The slots are also reached by name (the loading screen sets "fuzhu" so):
//
//   lumo::LumoUtils::putByName(*group, "fuzhu", rt::Value(assist));
#include <memory>
#include <vector>

#include "interfaces/BaseGameSprite.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"

namespace qarn {

class GameRunFighterGroup : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::GameRunFighterGroup")

    BaseGameSpritePtr fighter1;
    BaseGameSpritePtr fighter2;
    BaseGameSpritePtr fighter3;
    BaseGameSpritePtr fuzhu;
    BaseGameSpritePtr currentFighter;

    // The content of the slot after the one that holds the current fighter, by identity
    // (an empty current fighter matches an empty slot); none after fighter3.
    BaseGameSpritePtr getNextFighter() const;
    // Destroys every fighter but expect, then the assist.
    void destoryFighters(const BaseGameSpritePtr& expect = nullptr);
    void removeCurrentFighter();

    std::vector<lumo::RecordField> recordFields() override;

private:
    void destoryFighter(BaseGameSpritePtr& slot);
};

using GameRunFighterGroupPtr = std::shared_ptr<GameRunFighterGroup>;

}  // namespace qarn
