#pragma once
// An event that carries a text: "link" when a link of a text field is clicked (its text is
// the link's address, or what follows "event:" for a script link).
//
//   field->addEventListener(rt::TextEvent::LINK, [](rt::Event& e) {
//       rt::Log::trace(e.as<rt::TextEvent>()->text);
//   });
#include <string>

#include "rt/Event.h"

namespace rt {

class TextEvent : public Event {
public:
    RT_CLASS("rt::TextEvent")
    static constexpr const char* LINK = "link";

    TextEvent(std::string type, std::string value, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), text(std::move(value)) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<TextEvent>(type(), text, bubbles(), cancelable());
    }

    std::string text;
};

}  // namespace rt
