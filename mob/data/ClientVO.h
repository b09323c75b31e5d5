#pragma once
// A guest the host has admitted to its room: the address of its connection, the name it
// joined with, and the connection itself.
#include <string>

#include "rt/Object.h"
#include "rt/Socket.h"

namespace qarn {

class ClientVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.data::ClientVO")

    std::string ip;
    // Not filled: the guest's datagrams are told apart by address alone.
    int port = 0;
    std::string name;
    rt::SocketPtr socket;

    const std::string& id() const { return ip; }
};

using ClientPtr = std::shared_ptr<ClientVO>;

}  // namespace qarn
