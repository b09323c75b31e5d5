/*
 * Sorts a received value by its shape. A branch that recognises a value returns even when the
 * content is then rejected, so the trace at the end is reached only by values that no branch
 * claimed. Without a `sync` handler a "SYNC" array is not claimed by its branch and falls through
 * to the later tests.
 */
#include "mob/sockets/SocketMsgRouter.h"

#include "mob/sockets/MsgType.h"
#include "mob/utils/JsonUtils.h"
#include "rt/Log.h"

namespace qarn {

void SocketMsgRouter::dispatch(const rt::Value& msg) const {
    if (msg.isNone()) return;
    if (select && SocketMsgReader::isTagged(msg, MsgType::SELECT)) {
        select(msg.as<rt::Array>());
        return;
    }
    if (sync && SocketMsgReader::isTagged(msg, MsgType::SYNC)) {
        if (auto s = SocketMsgReader::readSync(*msg.as<rt::Array>())) sync(*s);
        return;
    }
    if (JsonUtils::isJsonString(msg)) {
        rt::Value parsed = JsonUtils::str2json(msg);
        if (parsed.isNull() || parsed.as<rt::Array>()) return;
        auto type = SocketMsgReader::readType(parsed);
        if (type && json) json(parsed.toObject(), *type);
        return;
    }
    const std::string line = "SocketMsgRouter : message ignored: " + SocketMsgReader::describe(msg);
    if (ignoredTrace)
        ignoredTrace->trace(line);
    else
        rt::Log::trace(line);
}

}  // namespace qarn
