#pragma once
// The dimming-end clip the plain super shows: on its frame 1 it starts `ban`, which would
// end the owner's super-move screen through an attacker controller of its own and stop.
// The clip is never handed to the fight and has no such controller, so `ban` finds none
// and does nothing on any stage frame: the screen is not ended by it.
#include "KitClip.h"
#include "Watch.h"

namespace cloneSummonFighter {

class DimEndClip : public kit::KitClip {
public:
    RT_CLASS("cloneSummonFighter::DimEndClip")
    DimEndClip();

private:
    void ban();

    kit::Watch banWatch{*this, [this] { ban(); }};
};

}  // namespace cloneSummonFighter
