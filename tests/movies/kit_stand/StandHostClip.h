#pragma once
// The fixture fighter's character clip: "招1" summons the stand and sends it nowhere, "招2"
// sends it to its rush, "招3" to its dash, "招4" stands with two launchable clips, "glint"
// and "shine". Frame 1 starts the stand handlers over the ring `vary` (600 wide), the
// stances `idle1`/`idle2` and the walks `walk`/`run`. The rival's form also carries the
// wrappers on the clip itself, with the launch flash and the dash written into its slot.
// `mark(text)` writes the root's `mark`. The clip carries the kit's landed-blow operations
// (`hitE`, `hitFly`, `TouWall`) and measures the stage from its frame 1.
#include <memory>

#include "ControllerWrappers.h"
#include "StandHandlers.h"
#include "StandLink.h"
#include "StandStrikes.h"
#include "../kit_pieces/LabelledClip.h"

namespace kitStand {

class StandHostClip : public kitPieces::LabelledClip {
public:
    RT_CLASS("kitStand::StandHostClip")
    explicit StandHostClip(bool rival = false);

private:
    kit::StandLink stand{home, machine};
    kit::StandHandlers handlers{*this, home};
    kit::StandStrikes strikes;
    std::unique_ptr<kit::ControllerWrappers> wrappers;
};

}  // namespace kitStand
