/*
 * Passes start, pause and resume to the analytics extension through `call`, which does nothing
 * without a context and turns a standard exception into a trace line, so that a failed report does
 * not reach the app's own flow.
 */
#include "mob/ctrls/AnalyticsAneManager.h"

#include <exception>

#include "rt/Log.h"

namespace qarn {

const std::shared_ptr<AnalyticsAneManager>& AnalyticsAneManager::I() {
    static const auto instance = rt::make<AnalyticsAneManager>();
    return instance;
}

void AnalyticsAneManager::initlize() {
    context_ = rt::ExtensionContext::create(EXTENSION_ID);
    if (!context_) rt::Log::trace("AnalyticsAneManager : no analytics extension");
    // Without the extension this call simply returns.
    call("init", {true});
}

void AnalyticsAneManager::onDeactive() { call("pause"); }

void AnalyticsAneManager::onActive() { call("resume"); }

void AnalyticsAneManager::call(const char* function, const rt::Args& args) {
    if (!context_) return;
    try {
        context_->call(function, args);
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("AnalyticsAneManager.") + function + " " + e.what());
    }
}

}  // namespace qarn
