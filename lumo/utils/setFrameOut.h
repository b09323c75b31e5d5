#pragma once
// Calls `fun` once, `frame` enter-frame events after the next one: frame 0 calls on the
// next enter-frame event, 1 on the one after it. Counts the events of `mc`, or of a fresh
// display object that belongs to no display list when none is given. Not cancellable.
//
//   lumo::setFrameOut([this] { addScore(); }, 1);
#include <functional>

#include "rt/DisplayObject.h"

namespace lumo {

void setFrameOut(std::function<void()> fun, int frame, const rt::DisplayObjectPtr& mc = nullptr);

}  // namespace lumo
