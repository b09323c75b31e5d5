#pragma once
// The tiger's character clip. From its frame 1 a handler runs on every stage frame while
// the tiger stands in the fight: it keeps the tiger's own assist gauge and its summoner's
// (`$owner_main`) empty, turns the opponent onto the tiger whenever it aims elsewhere,
// clears the tiger's jump, dash and guard slots, and, once the tiger has lost enough HP
// (`isDie`, tested as it flinches), sends it to its exit "退场" as soon as it is out of
// hurt. The exit ends by taking the tiger out of the fight.
#include "CharacterClip.h"
#include "EngineRef.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace tigerSummon {

class TigerClip : public kit::CharacterClip {
public:
    RT_CLASS("tigerSummonAssist::TigerClip")
    TigerClip();

    // HP at or below which the tiger leaves (500 lost of its 1,000,000).
    static constexpr double leavesAtHp = 999500;
    // The tiger is to leave.
    bool isDie = false;

private:
    void tigerHandler();
    // Lets the tiger be hit again 0.4 s of logic ticks from now, after its hurt has ended.
    void resume();
    // Stops its action machine and takes it out of the fight (not disposed of).
    void leaveFight();

    // The tiger's own fighter sprite; none while it stands in no fight.
    qarn::GameSpritePtr tiger() const;

    kit::Watch handler{*this, [this] { tigerHandler(); }};
    // The tiger and its summoner (`$owner_main`) by name: their records.
    const kit::EngineRef tigerRecord{[this] { return std::dynamic_pointer_cast<rt::Object>(tiger()); }, "the tiger"};
    const kit::EngineRef ownerMain{*this, "$owner_main"};
};

}  // namespace tigerSummon
