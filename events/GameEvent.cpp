/*
 * Forwards the static calls to one shared dispatcher, so senders and listeners need not know each
 * other. Each dispatch wraps its type and parameter in a new event.
 */
#include "events/GameEvent.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(GameEvent);

// The function's static is built at the first call, so code that runs during static initialisation
// can already use the bus.
rt::EventDispatcher& GameEvent::bus() {
    static const std::shared_ptr<rt::EventDispatcher> dispatcher = rt::make<rt::EventDispatcher>();
    return *dispatcher;
}

void GameEvent::dispatchEvent(const std::string& type, const rt::Value& param, bool bubbles, bool cancelable) {
    bus().dispatchEvent(std::make_shared<GameEvent>(type, param, bubbles, cancelable));
}

// useWeakReference stops here and is not passed on.
void GameEvent::addEventListener(std::string_view type, const rt::Listener& listener, bool useCapture, int priority,
                                 bool useWeakReference) {
    bus().addEventListener(type, listener, useCapture, priority);
}

void GameEvent::removeEventListener(std::string_view type, const rt::Listener& listener, bool useCapture) {
    bus().removeEventListener(type, listener, useCapture);
}

}  // namespace qarn
