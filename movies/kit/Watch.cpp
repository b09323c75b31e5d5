/*
 * Switches one stored listener on and off the clip's enter-frame event; start and stop return
 * steps that capture the Watch itself, so it must outlive them.
 */
#include "Watch.h"

#include "rt/Event.h"

namespace kit {

Watch::Watch(rt::DisplayObject& clip, std::function<void()> each) : clip_(clip), listener_(std::move(each)) {}

void Watch::on(bool running) {
    if (running)
        clip_.addEventListener(rt::Event::ENTER_FRAME, listener_);
    else
        clip_.removeEventListener(rt::Event::ENTER_FRAME, listener_);
}

Step Watch::start() {
    return [this] { on(true); };
}

Step Watch::stop() {
    return [this] { on(false); };
}

}  // namespace kit
