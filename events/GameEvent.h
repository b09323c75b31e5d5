#pragma once
// The engine's global event bus: one static dispatcher, made on first use, and the event
// type it carries, with one optional parameter. Delivery is synchronous.
//
//   GameEvent::addEventListener(GameEvent::SELECT_FIGHTER_STEP, onStep);
//   GameEvent::dispatchEvent(GameEvent::SELECT_FIGHTER_STEP, rt::Value(selection));
//   // onStep(rt::Event& e): e.as<GameEvent>()->param
#include <memory>
#include <string>
#include <string_view>

#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"

namespace qarn {

class GameEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.game.qarn.events::GameEvent")

    static constexpr const char* GAME_START = "GAME_START";
    static constexpr const char* ROUND_START = "ROUND_START";
    // A round's introduction is over: the fighters may act and the round clock runs.
    static constexpr const char* FIGHT_BEGIN = "FIGHT_BEGIN";
    static constexpr const char* ROUND_END = "ROUND_END";
    static constexpr const char* GAME_END = "GAME_END";
    static constexpr const char* PAUSE_GAME = "PAUSE_GAME";
    static constexpr const char* RESUME_GAME = "RESUME_GAME";
    static constexpr const char* SCORE_UPDATE = "SCORE_UPDATE";
    static constexpr const char* GAME_OVER = "GAME_OVER";
    static constexpr const char* GAME_PASS_ALL = "GAME_PASS_ALL";
    static constexpr const char* SELECT_FIGHTER_STEP = "SELECT_FIGHTER_STEP";
    static constexpr const char* SELECT_FIGHTER_FINISH = "SELECT_FIGHTER_FINISH";
    static constexpr const char* SELECT_FIGHTER_INDEX = "SELECT_FIGHTER_INDEX";
    static constexpr const char* LOAD_GAME_COMPLETE = "LOAD_GAME_COMPLETE";

    GameEvent(std::string type, rt::Value value = rt::Value(), bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), param(std::move(value)) {}
    std::shared_ptr<rt::Event> clone() const override {
        return std::make_shared<GameEvent>(type(), param, bubbles(), cancelable());
    }

    rt::Value param;

    static void dispatchEvent(const std::string& type, const rt::Value& param = rt::Value(), bool bubbles = false,
                              bool cancelable = false);
    // useWeakReference is accepted for the platform's signature; listeners are held
    // until removed.
    static void addEventListener(std::string_view type, const rt::Listener& listener, bool useCapture = false,
                                 int priority = 0, bool useWeakReference = false);
    static void removeEventListener(std::string_view type, const rt::Listener& listener, bool useCapture = false);

private:
    static rt::EventDispatcher& bus();
};

}  // namespace qarn
