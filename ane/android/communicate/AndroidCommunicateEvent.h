#pragma once
// A status report of the communication extension passed on by its wrapper: the status
// code is the event type, its level text the parameter (none when the level was empty).
#include <memory>
#include <optional>
#include <string>

#include "rt/Event.h"

namespace qarn {

class AndroidCommunicateEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.ane.android.communicate::AndroidCommunicateEvent")
    static constexpr const char* INIT_OK = "INIT_OK";
    static constexpr const char* INIT_FAIL = "INIT_FAIL";
    static constexpr const char* UDP_RECEIVE_MESSAGE = "UDP_RECEIVE_MESSAGE";

    explicit AndroidCommunicateEvent(std::string type, std::optional<std::string> parameter = std::nullopt)
        : Event(std::move(type)), param(std::move(parameter)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<AndroidCommunicateEvent>(type(), param); }

    std::optional<std::string> param;
};

}  // namespace qarn
