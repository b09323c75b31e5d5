#pragma once
// What the host controller tells the LAN screen: a guest has been admitted to the room, or
// the admitted guest has left it before the match.
#include <memory>
#include <string>

#include "rt/Event.h"

namespace qarn {

class LanEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.game.qarn.mob.ctrls::LanEvent")
    static constexpr const char* CLIENT_JOIN_SUCCESS = "CLIENT_JOIN_SUCCESS";
    static constexpr const char* CLIENT_LEAVE = "CLIENT_LEAVE";

    explicit LanEvent(std::string type) : Event(std::move(type)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<LanEvent>(type()); }
};

}  // namespace qarn
