#pragma once
// What the LAN connection's server and client report: connections coming and going, one
// whole packet (`data`, read position at its start), the listening socket or the
// connection closing, and connection errors.
#include <memory>
#include <string>

#include "rt/ByteArray.h"
#include "rt/Event.h"
#include "rt/Socket.h"

namespace qarn {

class SocketEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::SocketEvent")
    // Server: a connection was accepted (`clientSocket`); client: its connection is up.
    static constexpr const char* CLIENT_CONNECT = "SocketEvent_CLIENT_CONNECT";
    // Server: an accepted connection ended (`clientSocket`).
    static constexpr const char* CLIENT_DIS_CONNECT = "SocketEvent_CLIENT_DIS_CONNECT";
    // One whole packet (`data`; on the server also `clientSocket`).
    static constexpr const char* RECEIVE_DATA = "SocketEvent_RECEIVE_DATA";
    // Server: the listening socket closed; client: the connection to the host ended.
    static constexpr const char* CLOSE = "SocketEvent_CLOSE";
    // Client: the connection failed (`error`).
    static constexpr const char* ERROR = "SocketEvent_ERROR";

    explicit SocketEvent(std::string type, rt::SocketPtr client = nullptr, rt::ByteArrayPtr body = nullptr,
                         std::string errorText = "")
        : Event(std::move(type)), clientSocket(std::move(client)), data(std::move(body)), error(std::move(errorText)) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<SocketEvent>(type(), clientSocket, data, error);
    }

    // The packet's value: `data` rewound and decoded as AMF3; null when there is no data
    // or it does not decode.
    rt::Value getDataObject() const;

    rt::SocketPtr clientSocket;
    rt::ByteArrayPtr data;
    std::string error;
};

}  // namespace qarn
