#pragma once
// The fixture fighter's character clip: "招1" summons an ally from its child `ally`, "招2"
// hooks code into its own sprite's update and onto the per-frame dispatcher, and a watch
// from frame 1 on writes the own side's keys into the root's `keys`.
#include <memory>

#include "LabelledClip.h"
#include "GameSprites.h"
#include "NestedFighter.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "RenderCall.h"
#include "SpriteHooks.h"
#include "Watch.h"

namespace kitPieces {

class PiecesClip : public LabelledClip {
public:
    RT_CLASS("kitPieces::PiecesClip")
    PiecesClip();

private:
    void hookOwnSprite();
    void readKeys();

    kit::NestedFighter ally{*this, {.ownerField = "$owner_main"}};
    kit::OwnKeys keys{[this] { return kit::sprites::own(*this); }};
    kit::NumberField ticks{home, "ticks"};
    kit::NumberField animates{home, "animates"};
    kit::NumberField renders{home, "renders"};
    kit::NumberField keysHeld{home, "keys"};
    std::unique_ptr<kit::SpriteHooks> hooks;
    kit::RenderCall render{[this] { renders += 1; }};
    kit::Watch keyWatch{*this, [this] { readKeys(); }};
};

}  // namespace kitPieces
