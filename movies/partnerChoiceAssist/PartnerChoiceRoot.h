#pragma once
// A band of five partners, one of whom answers each call: the direction the caller's side
// last held, from the end of the call before (in a fight's first call, from its start) to
// the sixteenth frame of this one, picks up "pimo", down "tamrik", left "vosari" and right
// "Qingyu"; with none held the herald plays the default part. Left and right are the
// screen's, and within one frame right beats left, left down, down up.
//
// An owner whose root carries `IS_GATE_FIGHTER` gets the flags `pairA` (the default part,
// "Qingyu") or `pairB` ("tamrik", "vosari") set on its root, never reset; "pimo" sets
// neither.
#include <string>

#include "AssistRoot.h"
#include "OwnKeys.h"
#include "Watch.h"

namespace partnerChoice {

struct PartnerChoiceRoot : kit::AssistRoot {
    RT_CLASS("partnerChoiceAssist::PartnerChoiceRoot")
    PartnerChoiceRoot();

private:
    // The sprite of the caller's side that the opponent targets (normally the caller),
    // whose team names the input read; none before the first call or without a target.
    qarn::GameSpritePtr ownSide() const;
    // The direction held on the caller's side (mode 999 reads as held).
    bool getControl(const std::string& direction) const;
    void readInput();
    void choose(int which);
    // On the owner's root, only for the gate fighter.
    kit::Step pair(const char* flag) const;

    // "pimo", "tamrik", "vosari", "Qingyu": at most one is 1.
    int markers[4] = {0, 0, 0, 0};
    // The opponent's own target: the side whose keys choose.
    const kit::EngineRef ownSide_{ctrl.ownerFighter.targetSprite, "getCurrentTarget"};
    kit::OwnKeys keys{[this] { return ownSide(); }};
    kit::Watch skillInput{*this, [this] { readInput(); }};
};

}  // namespace partnerChoice
