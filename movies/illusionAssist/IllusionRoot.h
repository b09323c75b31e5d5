#pragma once
// A veiled dancer whose touch sets an illusion on the target; the caller then fades out
// of sight for over three seconds and back in (it stays in the fight, only unseen). A
// dance that touches nobody ends in a bow.
#include "AssistRoot.h"
#include "Watch.h"

namespace illusion {

struct IllusionRoot : kit::AssistRoot {
    RT_CLASS("illusionAssist::IllusionRoot")
    IllusionRoot();

private:
    // The owner's display (`owner_fighter_ctrler.self`), whose alpha the fade moves.
    rt::DisplayObject& ownerDisplay() const;

    bool illusion = false;
    kit::Watch noTrail;
};

}  // namespace illusion
