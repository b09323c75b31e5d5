#pragma once
// The communication extension's UDP functions, one call each, and the notice of each
// received datagram (AndroidUDPEvent "AndroiUDPEvent.RECEIVE", sent on this object).
// There is one, reached through getInstace(); building another raises ScriptError.
//
//   AndroidUDP::getInstace()->addEventListener(AndroidUDPEvent::RECEIVE, onDatagram);
//   AndroidUDP::getInstace()->listen(17478);
#include <string>

#include "rt/ByteArray.h"
#include "rt/EventDispatcher.h"

namespace qarn {

class AndroidUDP : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.ane.android.communicate::AndroidUDP")
    static constexpr const char* SINGLETON_ONLY = "必须以单例方式运行";

    static AndroidUDP* getInstace();
    // Only getInstace may build it; anyone else gets ScriptError SINGLETON_ONLY.
    AndroidUDP();

    // Each gives the extension's result (null without a context).
    rt::Value listen(int port);
    rt::Value unListen();
    rt::Value setReceiveBufferLength(int v);
    rt::Value setReceiveBufferTimeout(int v);
    rt::Value send(const std::string& address, int port, const rt::ByteArrayPtr& bytes);
    rt::Value sendBoardcast(int port, const rt::ByteArrayPtr& bytes);
    rt::Value dispose();

private:
    static inline bool building_ = false;
};

}  // namespace qarn
