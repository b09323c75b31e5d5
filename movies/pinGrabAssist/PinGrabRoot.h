#pragma once
// A chain-hung jailer who charges in. If his grasp (`qc1atm`) touches the opponent he
// plants his feet where he stands and, on every stage frame of his long hold, puts the
// opponent back on that spot: no hit or knock-back carries it away until he lets go.
// A miss plays his stumble and the other ending.
//
// The owner's root flags, read and never written: `backdamage` 1 pins the sprite the
// opponent targets instead of the opponent; `IS_SD` gives the other shackles, a longer
// hold and the opponent held in its hurt pose.
#include <memory>

#include "AssistRoot.h"
#include "FighterHandles.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace pinGrab {

struct PinGrabRoot : kit::AssistRoot {
    RT_CLASS("pinGrabAssist::PinGrabRoot")
    PinGrabRoot();

private:
    // The owner's root carries the flag (an absent one reads as not set).
    bool carries(const char* name) const;
    // The opponent (the owner's target), and the sprite that opponent targets.
    qarn::GameSpritePtr opponent() const;
    void pin();

    int caught = 0;
    double pointX = 0;
    double pointY = 0;
    // The owner's `backdamage` was 1 at the catch.
    bool backdamage = false;
    kit::Watch pinHandler{*this, [this] { pin(); }};
    // The one held on the spot: the opponent, or its own target under backdamage.
    std::weak_ptr<qarn::IGameSprite> pinned_;
    const kit::FighterHandles pinned{kit::EngineRef([this] { return std::dynamic_pointer_cast<rt::Object>(pinned_.lock()); }, "the pinned")};
};

}  // namespace pinGrab
