#pragma once
// An event: a type text, flags, the object it was sent to and the one whose listener runs.
// Custom events subclass it (extra fields as members, or dynamic fields as on any
// Object) and override `clone` so that a listener can send a copy on.
#include <memory>
#include <string>

#include "rt/Object.h"

namespace rt {

class Event : public Object {
public:
    RT_CLASS("rt::Event")

    // Event types of the platform.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* OPEN = "open";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* PROGRESS = "progress";

    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    ObjectPtr target() const { return target_.lock(); }
    ObjectPtr currentTarget() const { return currentTarget_.lock(); }
    Phase phase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    // A fresh copy, not yet sent, for sending on.
    virtual std::shared_ptr<Event> clone() const { return std::make_shared<Event>(type_, bubbles_, cancelable_); }

    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    std::weak_ptr<Object> target_;
    std::weak_ptr<Object> currentTarget_;
    Phase phase_ = Phase::None;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

using EventPtr = std::shared_ptr<Event>;

// An event that carries one text: the stage's notice event "kr_message" and the like.
class DataEvent : public Event {
public:
    RT_CLASS("rt::DataEvent")
    static constexpr const char* DATA = "data";
    DataEvent(std::string type, std::string text, bool bubbles = false)
        : Event(std::move(type), bubbles), data(std::move(text)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<DataEvent>(type(), data, bubbles()); }
    std::string data;
};

}  // namespace rt
