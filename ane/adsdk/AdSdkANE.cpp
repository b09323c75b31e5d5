/*
 * Creates the native context in the constructor, hooks a receiver to its status events and
 * forwards the public calls by name through callFunc. A status goes from the context through the
 * listener to the receiver, which dispatches it on this object. The receiver points back here with
 * a raw pointer, which the destructor has to clear.
 */
#include "ane/adsdk/AdSdkANE.h"

#include "ane/adsdk/AdSdkEvent.h"
#include "rt/Log.h"
#include "rt/StatusEvent.h"

namespace qarn {

AdSdkANE::AdSdkANE() {
    rt::Log::trace(std::string("AdSdkANE version ") + VERSION);
    context_ = rt::ExtensionContext::create(EXTENSION_ID);
    if (!context_) {
        rt::Log::trace(INIT_FAILED);
        // Nobody can listen yet; sent for the record, as the wrapper always does.
        dispatchEvent(std::make_shared<AdSdkEvent>(AdSdkEvent::INIT_FAIL));
        return;
    }
    receiver_ = std::make_shared<AdSdkEventReceiver>(this, DEBUG_LEVEL);
    // The listener shares ownership of the receiver and does not capture the wrapper. A copy that
    // outlives the wrapper therefore reaches a detached receiver, which returns early.
    onStatus_ = [receiver = receiver_](rt::Event& e) {
        if (auto* status = e.as<rt::StatusEvent>()) receiver->contextStatusHandler(*status);
    };
    context_->addEventListener(rt::StatusEvent::STATUS, onStatus_);
}

AdSdkANE::~AdSdkANE() {
    // Without a context the constructor returned before making the receiver, so receiver_ is null
    // and must not be used here.
    if (!context_) return;
    receiver_->detach();
    context_->removeEventListener(rt::StatusEvent::STATUS, onStatus_);
}

rt::Value AdSdkANE::callFunc(const char* name, const rt::Args& args) {
    if (!context_) return rt::Value(nullptr);
    return context_->call(name, args);
}

rt::Value AdSdkANE::init(const std::string& channelID, const std::string& appID) {
    return callFunc("init", {channelID, appID});
}
rt::Value AdSdkANE::getSdkVersion() { return callFunc("getSdkVersion"); }
rt::Value AdSdkANE::pause() { return callFunc("pause"); }
rt::Value AdSdkANE::resume() { return callFunc("resume"); }
rt::Value AdSdkANE::checkAndRequestPremission() { return callFunc("checkAndRequestPremission"); }
rt::Value AdSdkANE::showOpen() { return callFunc("showOpen"); }
rt::Value AdSdkANE::showInter() { return callFunc("showInter"); }
rt::Value AdSdkANE::showVideo() { return callFunc("showVideo"); }
rt::Value AdSdkANE::setAutoShowInter(bool value) { return callFunc("setAutoShowInter", {value}); }
rt::Value AdSdkANE::setAutoShowOpen(bool value) { return callFunc("setAutoShowOpen", {value}); }
rt::Value AdSdkANE::setAutoShowVideo(bool value) { return callFunc("setAutoShowVideo", {value}); }

}  // namespace qarn
