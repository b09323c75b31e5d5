/*
 * Decodes the packet anew on each call; a null result can also be an encoded null.
 */
#include "mob/sockets/SocketEvent.h"

#include "rt/Amf3.h"
#include "rt/ScriptError.h"

namespace qarn {

rt::Value SocketEvent::getDataObject() const {
    if (!data) return rt::Value(nullptr);
    data->setPosition(0);
    try {
        return rt::Amf3::read(*data);
    } catch (const rt::ScriptError&) {
        return rt::Value(nullptr);
    }
}

}  // namespace qarn
