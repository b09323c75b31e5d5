#pragma once
// The range clip `AI面_2` (the character clip's "AImain"): the twelve range boxes the
// computer opponent measures on frame 2, which also marks the movie root's flag `AI` true.
// Nothing but that measurement shows frame 2, so only a computer-controlled fighter gets it.
#include "RangeBoxes.h"

namespace teleportFighter {

class TeleportRanges : public kit::RangeBoxes {
public:
    RT_CLASS("teleportFighter::TeleportRanges")
    TeleportRanges();
};

}  // namespace teleportFighter
