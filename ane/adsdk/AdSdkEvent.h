#pragma once
// A report of the ad SDK passed on by the advertising wrapper: the status code is the
// event type, the level text the parameter (an advert type, or none).
#include <memory>
#include <optional>
#include <string>

#include "rt/Event.h"

namespace qarn {

class AdSdkEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.ane.adsdk::AdSdkEvent")
    static constexpr const char* SDK_INIT_OK = "AdSdkEvent_AD_INIT_OK";
    static constexpr const char* SDK_INIT_FAIL = "AdSdkEvent_AD_INIT_FAIL";
    static constexpr const char* AD_SHOW = "AdSdkEvent_AD_SHOW";
    static constexpr const char* AD_CLOSE = "AdSdkEvent_AD_CLOSE";
    static constexpr const char* AD_CLICK = "AdSdkEvent_AD_CLICK";
    static constexpr const char* AD_ERROR = "AdSdkEvent_AD_ERROR";
    // Wrapper-level: INIT_OK is never sent by the wrapper; INIT_FAIL when it has no context.
    static constexpr const char* INIT_OK = "INIT_OK";
    static constexpr const char* INIT_FAIL = "INIT_FAIL";

    static constexpr const char* ADTYPE_OPEN = "ADTYPE_OPEN";
    static constexpr const char* ADTYPE_INTER = "ADTYPE_INTER";
    static constexpr const char* ADTYPE_VIDEO = "ADTYPE_VIDEO";

    explicit AdSdkEvent(std::string type, std::optional<std::string> parameter = std::nullopt)
        : Event(std::move(type)), param(std::move(parameter)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<AdSdkEvent>(type(), param); }

    std::optional<std::string> param;
};

}  // namespace qarn
