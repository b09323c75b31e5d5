#pragma once
// The overlay of an advert pause: the whole screen dimmed to half and, in its middle, a
// "continue" sign sized with the screen (800 pixels wide at scale 1). Built once.
#include <memory>

#include "rt/Point.h"
#include "rt/Sprite.h"

namespace qarn {

class AdPauseView : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views::AdPauseView")

    explicit AdPauseView(const rt::Point& screenSize);
};

using AdPauseViewPtr = std::shared_ptr<AdPauseView>;

}  // namespace qarn
