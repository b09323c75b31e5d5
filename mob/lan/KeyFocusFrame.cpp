/*
 * Redraws the frame around a control on each call, and hides it when there is no visible control
 * to frame.
 */
#include "mob/lan/KeyFocusFrame.h"

namespace qarn {

KeyFocusFrame::KeyFocusFrame() { mouseEnabled = false; }

void KeyFocusFrame::around(const rt::ContainerPtr& holder, const rt::DisplayObjectPtr& control) {
    graphics.clear();
    visible = holder && control && control->visible;
    if (!visible) return;
    const rt::Rectangle b = control->getBounds(holder.get());
    graphics.lineStyle(3, COLOUR);
    // A 100 by 40 control at (20, 30) gets a 110 by 50 frame at (15, 25).
    graphics.drawRect(b.x - GAP, b.y - GAP, b.width + 2 * GAP, b.height + 2 * GAP);
    const int n = holder->numChildren();
    // Re-adds the frame only when another child lies above it, so repeated calls leave the child
    // list alone.
    if (n == 0 || holder->getChildAt(n - 1).get() != this) holder->addChild(self<KeyFocusFrame>());
}

}  // namespace qarn
