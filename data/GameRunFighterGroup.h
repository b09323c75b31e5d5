#pragma once
// One side of the running fight: up to three fighters in team order, the side's assist
// (one object for the whole fight, added to the fight on each call) and the fighter now
// fighting. The group owns its fighters and its assist and destroys them.
//
// The fighter slots hold fighters, the assist slot the side's Assister. The slots are also
// reached by name (the loading screen sets "fuzhu" so):
//
//   lumo::LumoUtils::putByName(*group, "fuzhu", rt::Value(assist));
#include <memory>
#include <vector>

#include "data/FighterVO.h"
#include "fighter/Assister.h"
#include "fighter/FighterMain.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"
#include "rt/Ref.h"

namespace qarn {

class GameRunFighterGroup : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::GameRunFighterGroup")

    rt::Ref<FighterMain> fighter1;
    rt::Ref<FighterMain> fighter2;
    rt::Ref<FighterMain> fighter3;
    rt::Ref<Assister> fuzhu;
    rt::Ref<FighterMain> currentFighter;

    // The configuration records of the fighters in the slots, in slot order; empty slots
    // and fighters without a record are left out.
    std::vector<std::shared_ptr<FighterVO>> getFighterDatas() const;
    // The content of the slot after the one that holds the current fighter, by identity
    // (an empty current fighter matches an empty slot); none after fighter3.
    rt::Ref<FighterMain> getNextFighter() const;
    // Destroys every fighter but expect, then the assist.
    void destoryFighters(const FighterMainPtr& expect = nullptr);
    void removeCurrentFighter();

    std::vector<lumo::RecordField> recordFields() override;

private:
    void destoryFighter(FighterMainPtr& slot);
};

using GameRunFighterGroupPtr = std::shared_ptr<GameRunFighterGroup>;

}  // namespace qarn
