#pragma once
// Touch-point events sent through the display list by the input service, one touch point
// at a time (no gestures). Every touch point keeps its id from begin to end; a tap fires
// when a touch ends on the object it began on. All of them bubble.
//
//   stage->addEventListener(rt::TouchEvent::TOUCH_BEGIN, [](rt::Event& e) {
//       auto& t = static_cast<rt::TouchEvent&>(e);
//       pad.press(t.touchPointID, t.stageX, t.stageY);
//   });
#include <memory>

#include "rt/Event.h"

namespace rt {

class TouchEvent : public Event {
public:
    RT_CLASS("rt::TouchEvent")
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";

    TouchEvent(std::string type, int id, double sx, double sy, double lx, double ly)
        : Event(std::move(type), true), touchPointID(id), stageX(sx), stageY(sy), localX(lx), localY(ly) {}
    std::shared_ptr<Event> clone() const override {
        auto e = std::make_shared<TouchEvent>(type(), touchPointID, stageX, stageY, localX, localY);
        e->isPrimaryTouchPoint = isPrimaryTouchPoint;
        return e;
    }

    int touchPointID;
    double stageX;
    double stageY;
    double localX;
    double localY;
    // The first touch point of a gesture: no other point was down when it began.
    bool isPrimaryTouchPoint = false;
};

}  // namespace rt
