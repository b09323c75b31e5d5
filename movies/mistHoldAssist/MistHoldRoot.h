#pragma once
// A cloud-walker who rises over the opponent in a mist and, while her veil (`tatm`) covers
// it, holds a reeling opponent under her feet. She lends her caller strength as she comes
// (+0.3 attack rate for 15 seconds) and, when the one she serves is named for 苍岳, her
// first touch of a call drains 100 of the opponent's super gauge. A pass that touches
// nobody is flown once more, facing the opponent.
//
// The owner's root flag `backdamage` (read, never written) 1 holds the sprite the opponent
// targets instead of the opponent.
#include <string>

#include "AssistRoot.h"
#include "FighterHandles.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace mistHold {

struct MistHoldRoot : kit::AssistRoot {
    RT_CLASS("mistHoldAssist::MistHoldRoot")
    MistHoldRoot();

    // The name a drain needs, and the mark read out of the opponent's name on frame 3 (its
    // place and two characters from there into the root's `xiaAt` and `xiaPart`).
    static constexpr const char* DRAIN_NAME = "苍岳";
    static constexpr const char* MARK = "匣";

private:
    // The opponent (the owner's target) and the sprite it targets (normally the owner).
    qarn::GameSpritePtr opponent() const;
    qarn::GameSpritePtr opponentTarget() const;
    bool backdamageSet() const;
    void readMark();
    void hold();

    int hitMarker = 0;
    int drainMarker = 0;
    double pointX = 0;
    double pointY = 0;
    bool backdamage = false;
    kit::Watch handler{*this, [this] { hold(); }};
    // The opponent's own target: the caller, or whoever it turned on.
    const kit::FighterHandles served{kit::EngineRef(ctrl.ownerFighter.targetSprite, "getCurrentTarget")};
};

}  // namespace mistHold
