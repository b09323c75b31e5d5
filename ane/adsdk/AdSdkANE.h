#pragma once
// The wrapper of the advertising extension (the ad SDK behind the advert manager): makes
// the extension's context when it is built, calls the SDK's functions by name and passes
// the SDK's reports on as AdSdkEvent. Without a context every call does nothing and gives
// null, and no report ever arrives.
//
//   auto ads = rt::make<AdSdkANE>();
//   ads->addEventListener(AdSdkEvent::SDK_INIT_OK, onReady);
//   ads->init(account, appKey);
#include <memory>
#include <string>

#include "ane/adsdk/AdSdkEventReceiver.h"
#include "rt/EventDispatcher.h"
#include "rt/ExtensionContext.h"
#include "rt/Listener.h"

namespace qarn {

class AdSdkANE : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.ane.adsdk::AdSdkANE")
    static constexpr const char* EXTENSION_ID = "net.korrin.ane.adsdk.Extension";
    static constexpr const char* VERSION = "4.2.2";
    static constexpr const char* INIT_FAILED = "init adsdk ane failed!";

    // The trace level a new wrapper's receiver gets (AdSdkDeubgLevel).
    static inline int DEBUG_LEVEL = 0;

    AdSdkANE();
    ~AdSdkANE() override;

    rt::Value init(const std::string& channelID, const std::string& appID);
    rt::Value getSdkVersion();
    rt::Value pause();
    rt::Value resume();
    rt::Value checkAndRequestPremission();
    rt::Value showOpen();
    rt::Value showInter();
    rt::Value showVideo();
    rt::Value setAutoShowInter(bool value);
    rt::Value setAutoShowOpen(bool value);
    rt::Value setAutoShowVideo(bool value);

    bool hasContext() const { return context_ != nullptr; }

private:
    rt::Value callFunc(const char* name, const rt::Args& args = {});

    rt::ExtensionContextPtr context_;
    std::shared_ptr<AdSdkEventReceiver> receiver_;
    rt::Listener onStatus_;
};

}  // namespace qarn
