#pragma once
// Sent by the stage as "orientationChange" after the view was turned by setOrientation,
// with the orientation before and after (StageOrientation names).
//
//   stage->addEventListener(rt::StageOrientationEvent::ORIENTATION_CHANGE, [](rt::Event& e) {
//       auto& o = static_cast<rt::StageOrientationEvent&>(e);
//       relayout(o.afterOrientation);
//   });
#include <memory>
#include <string>

#include "rt/Event.h"

namespace rt {

class StageOrientationEvent : public Event {
public:
    RT_CLASS("rt::StageOrientationEvent")
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    StageOrientationEvent(std::string type, std::string before, std::string after)
        : Event(std::move(type)), beforeOrientation(std::move(before)), afterOrientation(std::move(after)) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<StageOrientationEvent>(type(), beforeOrientation, afterOrientation);
    }

    std::string beforeOrientation;
    std::string afterOrientation;
};

}  // namespace rt
