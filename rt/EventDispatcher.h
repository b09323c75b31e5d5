#pragma once
// An event source. Listeners run synchronously, by priority (higher first), then in the
// order they were added. Adding a listener that is already there does nothing; removing
// one that is absent does nothing; both are safe while an event is being sent (a listener
// removed during a dispatch does not run in it). A listener that throws is logged and the
// others still run; it stays registered. Listeners of an object that belongs to a movie run
// with that movie current (Movie::Scope).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Event.h"
#include "rt/Listener.h"
#include "rt/Object.h"

namespace rt {

class Movie;

class EventDispatcher : public Object {
public:
    RT_CLASS("rt::EventDispatcher")
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    virtual void addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                  int priority = 0);
    virtual void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;
    // Sends the event to this object's listeners. Returns false when a listener prevented
    // its default action.
    virtual bool dispatchEvent(const EventPtr& event);
    bool dispatchEvent(std::string type) { return dispatchEvent(std::make_shared<Event>(std::move(type))); }
    // Drops every listener (part of an object's teardown).
    void removeAllListeners();
    void release() override;

protected:
    // Runs this object's listeners of the event's type for one phase.
    void deliver(Event& event, Event::Phase phase);
    virtual void onListenersChanged(std::string_view type) {}
    // The movie whose code this object's listeners are, if any.
    virtual std::shared_ptr<Movie> scriptMovie() const { return nullptr; }

private:
    struct Entry {
        std::string type;
        Listener listener;
        bool capture;
        int priority;
        std::shared_ptr<bool> alive;
        // The movie whose code added the listener, if any: the listener runs with it current.
        std::weak_ptr<Movie> movie;
    };
    std::vector<Entry> entries_;
};

}  // namespace rt
