#pragma once
// A status report of a native extension: a code naming what happened and a level text
// with its details ("UDP_RECEIVE_MESSAGE" with "127.0.0.1,17478", "AdSdkEvent_AD_CLOSE"
// with "ADTYPE_VIDEO").
#include <memory>
#include <string>

#include "rt/Event.h"

namespace rt {

class StatusEvent : public Event {
public:
    RT_CLASS("rt::StatusEvent")
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string type, std::string statusCode, std::string statusLevel)
        : Event(std::move(type)), code(std::move(statusCode)), level(std::move(statusLevel)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<StatusEvent>(type(), code, level); }

    std::string code;
    std::string level;
};

}  // namespace rt
