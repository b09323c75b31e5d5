#pragma once
// Sent by the screen controller on every accepted switch, with the screen switched to.
//
//   ctrl->addEventListener(lumo::LumoStageEvent::CHANGE_STATE,
//                          [](rt::Event& e) { showPadsFor(e.as<lumo::LumoStageEvent>()->stage); });
#include <string>

#include "lumo/stage/Istage.h"
#include "rt/Event.h"

namespace lumo {

class LumoStageEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.lumo.stage.events::LumoStageEvent")
    static constexpr const char* CHANGE_STATE = "CHANGE_STATE";

    LumoStageEvent(std::string type, IstagePtr switchedTo, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), stage(std::move(switchedTo)) {}
    std::shared_ptr<rt::Event> clone() const override {
        return std::make_shared<LumoStageEvent>(type(), stage, bubbles(), cancelable());
    }

    IstagePtr stage;
};

}  // namespace lumo
