#pragma once
// The space clip `地图`: opens the pocket space. Frame 1 lets it leave the stage and puts
// it behind every sprite; frames 2 and 15 raise the owner root's flag `xr` to 1; frame 14
// sends the owner to "站立1" once, where its clip has that label (the third form has none
// and plays on); from frame 29 it loops back to its label "loop1" (16)
// until a script removes it. Removing it leaves `xr` as it is.
#include "AttackClip.h"

namespace threeFormFighter {

class SpaceClip : public kit::AttackClip {
public:
    RT_CLASS("threeFormFighter::SpaceClip")
    SpaceClip();

private:
    kit::Step raiseFlag() const;
    kit::Step standAside() const;
};

}  // namespace threeFormFighter
