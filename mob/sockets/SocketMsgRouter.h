#pragma once
// Hands each value received on the match connection to the handler it belongs to, in
// this order: null is ignored; while `select` is set, an array led by "SELECT" goes to it;
// while `sync` is set (the guest), an array led by "SYNC" is consumed, reaching `sync` only
// when its fields are sound; JSON text is parsed and an object with a text `type` goes to
// `json` (a JSON array does nothing); anything else is ignored, with a trace line that
// goes through `ignoredTrace` (bounded) when it is set.
//
//   SocketMsgRouter router;
//   router.json = [this](const rt::ObjectPtr& msg, const std::string& type) { onJson(msg, type); };
//   client->addEventListener(SocketEvent::RECEIVE_DATA, [&](rt::Event& e) {
//       router.dispatch(e.as<SocketEvent>()->getDataObject());
//   });
#include <functional>
#include <memory>
#include <string>

#include "mob/sockets/SocketMsgReader.h"
#include "mob/sockets/TraceLimit.h"
#include "rt/Array.h"
#include "rt/Object.h"

namespace qarn {

class SocketMsgRouter {
public:
    std::function<void(const std::shared_ptr<rt::Array>&)> select;
    std::function<void(const SocketMsgReader::Sync&)> sync;
    std::function<void(const rt::ObjectPtr&, const std::string& type)> json;
    // Where the owner bounds the trace lines of the messages it ignores; not owned.
    TraceLimit* ignoredTrace = nullptr;

    void dispatch(const rt::Value& msg) const;
};

}  // namespace qarn
