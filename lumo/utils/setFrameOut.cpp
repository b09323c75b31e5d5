#include "lumo/utils/setFrameOut.h"

#include <memory>

#include "rt/Event.h"
#include "rt/Sprite.h"

namespace lumo {

void setFrameOut(std::function<void()> fun, int frame, const rt::DisplayObjectPtr& mc) {
    rt::DisplayObjectPtr counter = mc ? mc : rt::make<rt::Sprite>();
    struct State {
        int seen = 0;
        rt::Listener listener;
    };
    auto state = std::make_shared<State>();
    std::weak_ptr<rt::DisplayObject> weakCounter = counter;
    // The state holds the listener so that it can remove itself; it lets go of it when it
    // fires (the dispatch holds its own copy while it runs). The counting object is held
    // by the runtime's frame list while it listens.
    state->listener = [state, weakCounter, frame, fun = std::move(fun)](rt::Event&) {
        if (++state->seen < frame + 1) return;
        if (auto c = weakCounter.lock()) c->removeEventListener(rt::Event::ENTER_FRAME, state->listener);
        state->listener = {};
        fun();
    };
    counter->addEventListener(rt::Event::ENTER_FRAME, state->listener);
}

}  // namespace lumo
