/*
 * Holds one process-wide wrapper whose context is made by init, not by the constructor. Statuses
 * pass through the listener to the receiver and come back as events on this object, while the
 * static callFunc reaches the same context through getInstance.
 */
#include "ane/android/communicate/AndroidCommunicateANE.h"

#include <string>

#include "ane/android/communicate/AndroidCommunicateEvent.h"
#include "rt/Log.h"
#include "rt/StatusEvent.h"

namespace qarn {

AndroidCommunicateANE* AndroidCommunicateANE::getInstance() {
    static const std::shared_ptr<AndroidCommunicateANE> instance(new AndroidCommunicateANE());
    return instance.get();
}

AndroidCommunicateANE::AndroidCommunicateANE() {
    rt::Log::trace(std::string("AndroidCommunicateANE version ") + VERSION);
}

AndroidCommunicateANE::~AndroidCommunicateANE() { dropContext(); }

void AndroidCommunicateANE::dropContext() {
    // The listener goes first, because a caller of context() may still hold the context after the
    // reset. The stored onStatus_ must be the one that init added.
    if (context_) context_->removeEventListener(rt::StatusEvent::STATUS, onStatus_);
    context_.reset();
    receiver_.reset();
}

void AndroidCommunicateANE::init() {
    dropContext();
    context_ = rt::ExtensionContext::create(EXTENSION_ID);
    if (!context_) {
        rt::Log::trace(INIT_FAILED);
        dispatchEvent(std::make_shared<AndroidCommunicateEvent>(AndroidCommunicateEvent::INIT_FAIL));
        return;
    }
    receiver_ = std::make_shared<AneEventReceiver>(this, DEBUG_LEVEL);
    onStatus_ = [receiver = receiver_](rt::Event& e) {
        if (auto* status = e.as<rt::StatusEvent>()) receiver->contextStatusHandler(*status);
    };
    context_->addEventListener(rt::StatusEvent::STATUS, onStatus_);
}

rt::Value AndroidCommunicateANE::callFunc(std::string_view funcName, const rt::Args& params) {
    // The local copy keeps the context in being during the call, even if init replaces the member
    // meanwhile.
    auto ctx = context();
    if (!ctx) return rt::Value(nullptr);
    return ctx->call(funcName, params);
}

rt::ExtensionContextPtr AndroidCommunicateANE::context() { return getInstance()->context_; }

}  // namespace qarn
