/*
 * Passes fighter events through a single shared dispatcher and keeps a map of listeners by event
 * type beside it. Adding and removing a listener change both; dispatching uses only the
 * dispatcher, and hasEventListener asks only the map.
 */
#include "fighter/events/FighterEventDispatcher.h"

#include "fighter/events/FighterEvent.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(FighterEventDispatcher);

// Created on the first call, so code running during static initialisation can already use it.
rt::EventDispatcher& FighterEventDispatcher::dispatcher() {
    static const auto channel = rt::make<rt::EventDispatcher>();
    return *channel;
}

std::map<std::string, rt::Listener, std::less<>>& FighterEventDispatcher::records() {
    static std::map<std::string, rt::Listener, std::less<>> byName;
    return byName;
}

// The unnamed last argument, useWeakReference, has no effect: the map stores its own copy of the
// listener.
void FighterEventDispatcher::addEventListener(std::string_view type, const rt::Listener& listener, bool useCapture,
                                              int priority, bool) {
    records().insert_or_assign(std::string(type), listener);
    dispatcher().addEventListener(type, listener, useCapture, priority);
}

void FighterEventDispatcher::removeEventListener(std::string_view type, const rt::Listener& listener,
                                                 bool useCapture) {
    if (auto it = records().find(type); it != records().end()) records().erase(it);
    dispatcher().removeEventListener(type, listener, useCapture);
}

void FighterEventDispatcher::removeAllListeners() {
    // The records supply the listeners to unregister, so they can be cleared only after this loop.
    for (const auto& [type, listener] : records()) dispatcher().removeEventListener(type, listener);
    records().clear();
}

bool FighterEventDispatcher::hasEventListener(std::string_view type) { return records().contains(type); }

void FighterEventDispatcher::dispatchEvent(const std::shared_ptr<BaseGameSprite>& fighter, std::string_view event,
                                           const rt::Value& params) {
    // Each dispatch builds a fresh event, so nothing set on one carries over to the next.
    auto e = std::make_shared<FighterEvent>(std::string(event));
    e->fighter = fighter;
    e->params = params;
    dispatcher().dispatchEvent(e);
}

}  // namespace qarn
