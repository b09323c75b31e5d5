#pragma once
// Reports the app's start, pauses and resumes to the usage-analytics extension. Nothing is
// reported before `initlize` (called once the engine has started) or without the
// extension.
#include <memory>

#include "rt/ExtensionContext.h"
#include "rt/Object.h"

namespace qarn {

class AnalyticsAneManager : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.ctrls::AnalyticsAneManager")
    static constexpr const char* EXTENSION_ID = "net.korrin.ane.analytics.Extension";

    static const std::shared_ptr<AnalyticsAneManager>& I();

    void initlize();
    void onDeactive();
    void onActive();

private:
    void call(const char* function, const rt::Args& args = {});

    rt::ExtensionContextPtr context_;
};

}  // namespace qarn
