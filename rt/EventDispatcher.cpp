/*
 * Keeps listeners in one list sorted by priority and runs them from a copy. Each entry shares an
 * `alive` flag with the copies made of it, and this is how a removal reaches a dispatch already
 * under way. dispatchEvent prepares the event and deliver runs the matching listeners, with the
 * movies they belong to made current.
 */
#include "rt/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "rt/Log.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"

namespace rt {

EventDispatcher::~EventDispatcher() {
    for (auto& e : entries_) *e.alive = false;
}

void EventDispatcher::addEventListener(std::string_view type, Listener listener, bool useCapture, int priority) {
    if (!listener) return;
    // Priority is not compared: adding the same listener again with another priority leaves the
    // first entry where it is.
    for (auto& e : entries_)
        if (e.type == type && e.capture == useCapture && e.listener == listener) return;
    // Inserting before the first lower priority keeps equals in order of adding: with 5, 0, 0 in
    // the list, a new 5 goes second.
    auto pos = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.priority < priority; });
    entries_.insert(pos, Entry{std::string(type), std::move(listener), useCapture, priority, std::make_shared<bool>(true),
                               Movie::current()});
    onListenersChanged(type);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->type == type && it->capture == useCapture && it->listener == listener) {
            *it->alive = false;
            entries_.erase(it);
            onListenersChanged(type);
            return;
        }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::removeAllListeners() {
    // The list is emptied before the hooks run, so a hook that adds a listener does not disturb
    // this loop, and what it adds stays.
    auto old = std::move(entries_);
    entries_.clear();
    for (auto& e : old) {
        *e.alive = false;
        onListenersChanged(e.type);
    }
}

void EventDispatcher::release() {
    removeAllListeners();
    Object::release();
}

bool EventDispatcher::dispatchEvent(const EventPtr& event) {
    if (!event) return true;
    event->target_ = weak_from_this();
    // Cleared so that an event stopped in an earlier dispatch can be sent again.
    event->stopped_ = event->stoppedNow_ = false;
    deliver(*event, Event::Phase::AtTarget);
    event->phase_ = Event::Phase::None;
    return !event->isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, Event::Phase phase) {
    bool wantCapture = phase == Event::Phase::Capturing;
    struct Due {
        Listener listener;
        std::shared_ptr<bool> alive;
        std::shared_ptr<Movie> movie;
    };
    // Listeners may add or remove entries while they run, which would invalidate iterators into
    // entries_. One added now waits for the next dispatch.
    std::vector<Due> run;
    for (auto& e : entries_)
        if (e.type == event.type() && e.capture == wantCapture) run.push_back({e.listener, e.alive, e.movie.lock()});
    if (run.empty()) return;
    // Hold this object while its listeners run: one of them may drop the last owner.
    auto keep = weak_from_this().lock();
    event.currentTarget_ = keep;
    event.phase_ = phase;
    std::optional<Movie::Scope> scope;
    if (auto m = scriptMovie()) scope.emplace(std::move(m));
    for (auto& [listener, alive, movie] : run) {
        if (!*alive) continue;
        std::optional<Movie::Scope> registeredBy;
        if (movie && movie != Movie::current()) registeredBy.emplace(movie);
        // Declared after registeredBy and so destroyed before it, while that movie is still
        // current.
        MovieClip::DeferFirstFrames made;  // clips a listener makes start when it returns
        try {
            listener(event);
        } catch (const std::exception& ex) {
            Log::trace("Error in listener of \"" + event.type() + "\" on " + toString() + ": " + ex.what());
        }
        // stopPropagation alone does not end this loop; the object's remaining listeners still
        // run.
        if (event.stoppedNow_) break;
    }
}

}  // namespace rt
