#pragma once
// The one process-wide channel of fighter events. It keeps, per event name, the listener
// last added for that name; the fight's event handling clears it and adds its listeners
// when a fight is set up, so between fights events are dropped.
//
//   FighterEventDispatcher::addEventListener(FighterEvent::DIE, onDie);
//   FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::DIE);   // onDie runs here
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/Value.h"

namespace qarn {

class BaseGameSprite;

class FighterEventDispatcher {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.fighter.events::FighterEventDispatcher";

    // Records listener as the listener of type (replacing the record) and registers it.
    static void addEventListener(std::string_view type, const rt::Listener& listener, bool useCapture = false,
                                 int priority = 0, bool useWeakReference = false);
    // Deletes the record of type and unregisters listener.
    static void removeEventListener(std::string_view type, const rt::Listener& listener, bool useCapture = false);
    // Unregisters the recorded listener of every name, then forgets the records.
    static void removeAllListeners();
    static bool hasEventListener(std::string_view type);
    // Sends a FighterEvent to the listeners of that type before returning.
    static void dispatchEvent(const std::shared_ptr<BaseGameSprite>& fighter, std::string_view event,
                              const rt::Value& params = rt::Value());

    FighterEventDispatcher() = delete;

private:
    static rt::EventDispatcher& dispatcher();
    static std::map<std::string, rt::Listener, std::less<>>& records();
};

}  // namespace qarn
