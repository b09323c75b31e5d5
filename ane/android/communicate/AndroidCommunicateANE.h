#pragma once
// The wrapper of the communication extension (UDP datagrams for LAN play): makes the
// extension's context once the game has started, calls its functions by name and passes
// its status reports on as AndroidCommunicateEvent (and received datagrams as
// AndroidUDPEvent on AndroidUDP). Without a context every call does nothing.
//
//   AndroidCommunicateANE::DEBUG_LEVEL = AneDeubgLevel::NONE;
//   AndroidCommunicateANE::getInstance()->init();
//   AndroidCommunicateANE::callFunc("udpListen", {17478});
#include <memory>
#include <string_view>

#include "ane/android/communicate/AneEventReceiver.h"
#include "rt/EventDispatcher.h"
#include "rt/ExtensionContext.h"
#include "rt/Listener.h"

namespace qarn {

class AndroidCommunicateANE : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.ane.android.communicate::AndroidCommunicateANE")
    static constexpr const char* EXTENSION_ID = "net.korrin.ane.android.communicate.Extension";
    static constexpr const char* VERSION = "1.02";
    static constexpr const char* INIT_FAILED = "init communicate ane failed!";

    // The trace level the status receiver gets at `init` (AneDeubgLevel).
    static inline int DEBUG_LEVEL = 0;

    static AndroidCommunicateANE* getInstance();
    ~AndroidCommunicateANE() override;

    // Makes the context (a context made before is let go). Without one: the failure line,
    // INIT_FAIL on this wrapper, and no context.
    void init();

    // Calls the extension's function of that name; null without a context.
    static rt::Value callFunc(std::string_view funcName, const rt::Args& params = {});
    // The context, or none.
    static rt::ExtensionContextPtr context();

private:
    AndroidCommunicateANE();
    void dropContext();

    rt::ExtensionContextPtr context_;
    std::shared_ptr<AneEventReceiver> receiver_;
    rt::Listener onStatus_;
};

}  // namespace qarn
