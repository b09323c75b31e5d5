#pragma once
// The fixture fighter's character clip: "招1" summons an ally from its child `ally`, "招2"
// hooks code into its own sprite's update and onto the per-frame dispatcher, and a watch
// from frame 1 on writes the own side's keys into the root's `keys`; "招4" shows a bar over
// the HP bar in its 60 or 30 frames per second form and "招5" takes it off; "招6" lays a
// cut-scene with a copy of the opponent over the fight screen; "招7" launches a grab that
// carries the opponent by itself.
#include <memory>

#include "LabelledClip.h"
#include "GameSprites.h"
#include "HudBar.h"
#include "NestedFighter.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "RenderCall.h"
#include "SpriteHooks.h"
#include "Watch.h"

namespace kitPieces {

// A bar that leaves the HUD on its second-to-last frame.
class PiecesBar : public kit::HudBarClip {
public:
    RT_CLASS("kitPieces::PiecesBar")
    explicit PiecesBar(int totalFrames) : HudBarClip(totalFrames, totalFrames - 1, totalFrames) {}
};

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
    const std::vector<std::string> controllers{"$fighter_ctrler", "$mc_ctrler", "$effect_ctrler"};
    kit::HudBar bar30{*this, [] { return rt::make<PiecesBar>(35); }, {.copies = controllers}};
    kit::HudBar bar60{*this, [] { return rt::make<PiecesBar>(67); }, {.kept = "$Fighter_Ui2", .copies = controllers}};
};

}  // namespace kitPieces
