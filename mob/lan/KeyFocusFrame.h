#pragma once
// The key cursor of the LAN screens: a gold frame a few pixels around the control under
// it, drawn in its holder's space on top of the holder's children; none shows without a
// control.
//
//   auto frame = rt::make<KeyFocusFrame>();
//   frame->around(holder, holder->getChildByName("btn1"));
#include <memory>

#include "rt/DisplayObjectContainer.h"
#include "rt/Shape.h"

namespace qarn {

class KeyFocusFrame : public rt::Shape {
public:
    RT_CLASS("net.korrin.game.qarn.mob.lan::KeyFocusFrame")
    static constexpr uint32_t COLOUR = 0xFFCC00;
    static constexpr double GAP = 5;

    KeyFocusFrame();
    // Frames `control` (none: hides) inside `holder`, to which the frame moves on top.
    void around(const rt::ContainerPtr& holder, const rt::DisplayObjectPtr& control);
};

using KeyFocusFramePtr = std::shared_ptr<KeyFocusFrame>;

}  // namespace qarn
