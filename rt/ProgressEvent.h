/*
 * An event carrying two byte counts beside its type; clone rebuilds the same class with both.
 */
#pragma once
// How much of a load has arrived.
#include <cstddef>
#include <memory>
#include <string>

#include "rt/Event.h"

namespace rt {

class ProgressEvent : public Event {
public:
    RT_CLASS("rt::ProgressEvent")
    static constexpr const char* PROGRESS = Event::PROGRESS;

    ProgressEvent(std::string type, size_t loaded, size_t total)
        : Event(std::move(type)), bytesLoaded(loaded), bytesTotal(total) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<ProgressEvent>(type(), bytesLoaded, bytesTotal);
    }

    size_t bytesLoaded;
    // Stored unchecked, so a total of 0 is possible: test it before dividing.
    size_t bytesTotal;
};

}  // namespace rt
