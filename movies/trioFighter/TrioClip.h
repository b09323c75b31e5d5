#pragma once
// What the trio's three character clips share: the character-clip template with the
// steps each of them takes, the switch that jumps the root to another fighter's
// registration frame, and the dimming that shows the stage again at once.
#include "FightScreenCalls.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"

namespace trioFighter {

class TrioClip : public kit::TemplateClip {
public:
    TrioClip(int totalFrames, kit::Figure figure);

protected:
    // Every sound that plays stops, the fight music included.
    static kit::Step stopSounds();
    // The super-move dimming with no portrait, and the stage shown again.
    kit::Step dims(bool isSuper = false) const;
    // The camera on this fighter alone, at zoom 1.
    kit::Step cameraReset() const;
    // A buff of this fighter (reached as its opponent's target) and a heal, for `seconds`.
    kit::Step powerUp(double attack, double defence, double speed, double seconds, double heal) const;

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
};

}  // namespace trioFighter
