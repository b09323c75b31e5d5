#pragma once
// A guest's connection to a room on this machine: it joins as soon as it is connected and
// keeps every array it gets and the number of texts (JOIN_BACK, START_GAME).
#include <memory>
#include <vector>

#include "mob/sockets/SocketClient.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "rt/Array.h"

namespace lantest {

struct GuestPeer {
    explicit GuestPeer(int port) {
        client->addEventListener(qarn::SocketEvent::CLIENT_CONNECT,
                                 [this] { client->sendJSON(rt::Value(qarn::SocketMsgFactory::createJoinMsg())); });
        client->addEventListener(qarn::SocketEvent::RECEIVE_DATA, [this](rt::Event& e) {
            rt::Value v = e.as<qarn::SocketEvent>()->getDataObject();
            if (auto a = v.as<rt::Array>()) arrays.push_back(a->items);
            if (v.isString()) ++texts;
        });
        client->connect("127.0.0.1", port);
    }
    std::shared_ptr<qarn::SocketClient> client = std::make_shared<qarn::SocketClient>();
    std::vector<std::vector<rt::Value>> arrays;
    int texts = 0;
};

}  // namespace lantest
