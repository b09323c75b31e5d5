#pragma once
// The advertising extension on the desktop: a stand-in that shows no adverts but answers
// as the SDK does, so the game's start-up and its advert pauses flow on. Extension id
// "net.korrin.ane.adsdk.Extension".
//
// Functions and what the stand-in reports (status code, level), always on a later frame:
//   "init" (channel id, app id)   "AdSdkEvent_AD_INIT_OK" (""); "AdSdkEvent_AD_INIT_FAIL"
//                                  when either id is empty. The ids are the caller's
//                                  settings and are not kept.
//   "showOpen" / "showInter" / "showVideo"
//                                  "AdSdkEvent_AD_SHOW" with the advert type ("ADTYPE_OPEN",
//                                  "ADTYPE_INTER", "ADTYPE_VIDEO") on the next frame, then
//                                  "AdSdkEvent_AD_CLOSE" with the type once `adDuration`
//                                  milliseconds of runtime clock have passed (at least one
//                                  frame later). Before init, or while another advert
//                                  shows, "AdSdkEvent_AD_ERROR" with the type instead.
//   "getSdkVersion"                the stand-in's version text
//   "pause", "resume", "checkAndRequestPremission", "setAutoShowInter", "setAutoShowOpen",
//   "setAutoShowVideo" (Boolean)   accepted; an advert in progress still closes on time
//
//   auto ads = rt::ExtensionContext::create(rt::AdSdkExtension::ID);
//   std::static_pointer_cast<rt::AdSdkExtension>(ads)->setAdDuration(0);   // tests
#include <string>
#include <vector>

#include "rt/ExtensionContext.h"
#include "rt/IoService.h"

namespace rt {

class AdSdkExtension : public ExtensionContext, private IoService::Client {
public:
    static constexpr const char* ID = "net.korrin.ane.adsdk.Extension";
    static constexpr const char* SDK_VERSION = "desktop-stand-in-1.0";
    static constexpr double kDefaultAdDurationMs = 500;

    // Needs a running runtime (ScriptError otherwise).
    AdSdkExtension();
    ~AdSdkExtension() override;

    double adDuration() const { return adDurationMs_; }
    void setAdDuration(double ms) { adDurationMs_ = ms; }

private:
    struct Report {
        long frame;      // sent on this frame or later
        double due;      // and once the runtime clock has reached this
        std::string code;
        std::string level;
    };

    void ioFrame() override;
    void ioShutdown() override;
    void onDispose() override;

    void later(std::string code, std::string level, double delayMs = 0, long frames = 1);
    void show(const char* type);

    IoService* io_;
    long frame_ = 0;
    double adDurationMs_ = kDefaultAdDurationMs;
    bool initialised_ = false;
    // The type of the advert between its request and its close, or "".
    std::string showing_;
    std::vector<Report> reports_;
};

}  // namespace rt
