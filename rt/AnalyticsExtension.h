#pragma once
// The usage-analytics extension on the desktop: nothing is reported anywhere, each call
// only leaves a trace line. Extension id "net.korrin.ane.analytics.Extension".
//
// Functions:
//   "init" (Boolean)   starts reporting when true ("Analytics: init on" / "... off")
//   "pause" ()         the app paused ("Analytics: pause")
//   "resume" ()        the app resumed ("Analytics: resume")
//
//   auto analytics = rt::ExtensionContext::create(rt::AnalyticsExtension::ID);
//   analytics->call("init", {true});
#include "rt/ExtensionContext.h"

namespace rt {

class AnalyticsExtension : public ExtensionContext {
public:
    static constexpr const char* ID = "net.korrin.ane.analytics.Extension";

    AnalyticsExtension();
};

}  // namespace rt
