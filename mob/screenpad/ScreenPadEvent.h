#pragma once
// What the fight pad in edit mode reports about the button being laid out: it is being
// dragged (CUSTOM_MOVING) or a touch ended while it was selected (CUSTOM_SELECT).
#include <memory>
#include <utility>

#include "mob/screenpad/ScreenPadBtnBase.h"
#include "rt/Event.h"

namespace qarn {

class ScreenPadEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.game.qarn.mob.screenpad::ScreenPadEvent")
    static constexpr const char* CUSTOM_SELECT = "ScreenPadEvent_CUSTOM_SELECT";
    static constexpr const char* CUSTOM_MOVING = "ScreenPadEvent_CUSTOM_MOVING";

    ScreenPadEvent(std::string type, ScreenPadBtnBasePtr btn)
        : rt::Event(std::move(type)), screenPadBtn(std::move(btn)) {}
    std::shared_ptr<rt::Event> clone() const override {
        return std::make_shared<ScreenPadEvent>(type(), screenPadBtn);
    }

    ScreenPadBtnBasePtr screenPadBtn;
};

}  // namespace qarn
