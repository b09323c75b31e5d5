#pragma once
// A jester of turned coats who, for nine seconds, lists the opponent in her caller's own
// team: the opponent then takes itself for its target and its blows land on itself, while
// her caller can still strike it and cannot be struck. Then she lists it back.
//
// While the swap holds, a handler on every stage frame keeps the caller in the fight and
// out of reach and its assist gauge empty (the gauge until frame 364); after frame 297 it
// keeps the opponent in the fight while it has HP.
#include "AssistRoot.h"
#include "FighterHandles.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"
#include "rt/Ref.h"

namespace teamSwap {

struct TeamSwapRoot : kit::AssistRoot {
    RT_CLASS("teamSwapAssist::TeamSwapRoot")
    TeamSwapRoot();

    // The owner's target at frame 3, and that opponent's own target then (the owner, one
    // on one): the sprite the swap protects, whose team the opponent joins.
    rt::Ref<qarn::IGameSprite> opponent;
    rt::Ref<qarn::IGameSprite> guarded;

private:
    // The opponent stands in the guarded sprite's team list.
    bool swapped() const;
    // The opponent at the front of that list, choosing its target anew: itself.
    void swapIn();
    // The opponent out of that list, choosing anew: the guarded sprite again.
    void swapOut();
    void holdSides();

    kit::Watch hold{*this, [this] { holdSides(); }};
    // The two by name (their records, their target choice).
    const kit::FighterHandles opponentFighter{kit::EngineRef([this] { return std::dynamic_pointer_cast<rt::Object>(opponent); }, "the opponent")};
    const kit::FighterHandles guardedFighter{kit::EngineRef([this] { return std::dynamic_pointer_cast<rt::Object>(guarded); }, "the guarded")};
};

}  // namespace teamSwap
