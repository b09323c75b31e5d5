#pragma once
// A connection that a listening ServerSocket accepted, sent as "connect" with the new,
// already connected Socket. Keep the socket: nobody else does.
#include <memory>
#include <string>

#include "rt/Event.h"

namespace rt {

class Socket;

class ServerSocketConnectEvent : public Event {
public:
    RT_CLASS("rt::ServerSocketConnectEvent")
    static constexpr const char* CONNECT = Event::CONNECT;

    ServerSocketConnectEvent(std::string type, std::shared_ptr<Socket> accepted)
        : Event(std::move(type)), socket(std::move(accepted)) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<ServerSocketConnectEvent>(type(), socket);
    }

    std::shared_ptr<Socket> socket;
};

}  // namespace rt
