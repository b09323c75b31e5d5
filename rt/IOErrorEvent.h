#pragma once
// A failed load or connection, with the error's text.
#include <memory>
#include <string>

#include "rt/Event.h"

namespace rt {

class IOErrorEvent : public Event {
public:
    RT_CLASS("rt::IOErrorEvent")
    static constexpr const char* IO_ERROR = Event::IO_ERROR;

    IOErrorEvent(std::string type, std::string errorText) : Event(std::move(type)), text(std::move(errorText)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<IOErrorEvent>(type(), text); }

    std::string text;
};

}  // namespace rt
