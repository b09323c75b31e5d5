#pragma once
// Turns the advertising extension's status reports into AdSdkEvent on the wrapper. Every
// report is traced as "receive"; "JAVA_LOG" and "JAVA_ERROR" are lines of the native side,
// traced by level and not passed on; every other code is an event.
#include <string>

#include "rt/StatusEvent.h"

namespace qarn {

class AdSdkANE;

class AdSdkEventReceiver : public rt::Object {
public:
    RT_CLASS("net.korrin.ane.adsdk::AdSdkEventReceiver")

    // `owner` owns the receiver and detaches it before it goes.
    AdSdkEventReceiver(AdSdkANE* owner, int debugLevel) : owner_(owner), debugLevel_(debugLevel) {}

    void contextStatusHandler(const rt::StatusEvent& event);
    void detach() { owner_ = nullptr; }

private:
    AdSdkANE* owner_;
    int debugLevel_;
};

}  // namespace qarn
