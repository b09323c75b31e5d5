/*
 * Gives each UDP operation a method that forwards its arguments to the communication wrapper under
 * a fixed function name, so init must have run on that wrapper for a call to have effect. The
 * single object also serves as the dispatcher for received datagrams.
 */
#include "ane/android/communicate/AndroidUDP.h"

#include <memory>

#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "rt/ScriptError.h"

namespace qarn {

AndroidUDP* AndroidUDP::getInstace() {
    static const std::shared_ptr<AndroidUDP> instance = [] {
        // make_shared needs a public constructor, so this flag is what tells the permitted
        // construction from others. It is true only while the static is being initialised, which
        // happens once.
        building_ = true;
        auto made = std::make_shared<AndroidUDP>();
        building_ = false;
        return made;
    }();
    return instance.get();
}

AndroidUDP::AndroidUDP() {
    if (!building_) throw rt::ScriptError(SINGLETON_ONLY);
}

rt::Value AndroidUDP::listen(int port) { return AndroidCommunicateANE::callFunc("udpListen", {port}); }

rt::Value AndroidUDP::unListen() { return AndroidCommunicateANE::callFunc("udpUnListen"); }

rt::Value AndroidUDP::setReceiveBufferLength(int v) {
    return AndroidCommunicateANE::callFunc("setUdpReceiveBufferLength", {v});
}

rt::Value AndroidUDP::setReceiveBufferTimeout(int v) {
    return AndroidCommunicateANE::callFunc("setUdpReceiveTimeout", {v});
}

rt::Value AndroidUDP::send(const std::string& address, int port, const rt::ByteArrayPtr& bytes) {
    return AndroidCommunicateANE::callFunc("udpSend", {address, port, bytes});
}

rt::Value AndroidUDP::sendBoardcast(int port, const rt::ByteArrayPtr& bytes) {
    return AndroidCommunicateANE::callFunc("udpSendBoardcast", {port, bytes});
}

rt::Value AndroidUDP::dispose() { return AndroidCommunicateANE::callFunc("udpDispose"); }

}  // namespace qarn
