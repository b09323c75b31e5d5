#pragma once
// The boss's rage flame `fire` over its root: frame n shows the flame for about n per cent
// of HP lost (frames 1 to 100; frame 1 shows none). The root moves it and keeps it stopped.
#include "DrawnClip.h"

namespace bossModeFighter {

class RageFlameClip : public kit::DrawnClip {
public:
    RT_CLASS("bossModeFighter::RageFlameClip")
    RageFlameClip();
};

}  // namespace bossModeFighter
