/*
 * Turns the stage between the two landscape orientations from accelerometer readings. init drops
 * any earlier subscription, checks what the platform can do and sets the starting orientation.
 * After that each update event passes through onTilt to apply, the one place that sets an
 * orientation on the stage.
 */
#include "mob/utils/ScreenRotater.h"

#include "rt/AccelerometerEvent.h"
#include "rt/Capabilities.h"
#include "rt/InputService.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/StageOrientation.h"

namespace qarn {

const std::shared_ptr<ScreenRotater>& ScreenRotater::I() {
    static const auto instance = rt::make<ScreenRotater>();
    return instance;
}

void ScreenRotater::init(const rt::StagePtr& stage) {
    // Must happen before onUpdate_ is reassigned below, since removal needs the listener that was
    // added.
    if (auto old = accelerometer_.lock()) old->removeEventListener(rt::AccelerometerEvent::UPDATE, onUpdate_);
    accelerometer_.reset();
    // Without this, apply would skip a new stage when the orientation equals the last one.
    orientation_.clear();
    stage_ = stage;

    auto* runtime = rt::Runtime::current();
    if (!runtime || !runtime->service<rt::Capabilities>().supportsOrientationChange) {
        rt::Log::trace("ScreenRotater.init : the screen does not turn");
        return;
    }
    const auto& accelerometer = runtime->service<rt::InputService>().accelerometer();
    if (!accelerometer->isSupported()) {
        stage->autoOrients = true;
        apply(rt::StageOrientation::ROTATED_RIGHT);
        return;
    }
    stage->autoOrients = false;
    apply(rt::StageOrientation::ROTATED_RIGHT);
    accelerometer_ = accelerometer;
    // The listener is stored in this object's own member, so a strong link would keep the object
    // alive forever.
    std::weak_ptr<ScreenRotater> weak = self<ScreenRotater>();
    onUpdate_ = [weak](rt::Event& e) {
        if (auto rotater = weak.lock()) rotater->onTilt(static_cast<rt::AccelerometerEvent&>(e).accelerationY);
    };
    accelerometer->addEventListener(rt::AccelerometerEvent::UPDATE, onUpdate_);
}

void ScreenRotater::onTilt(double accelerationY) {
    // With sensitivity 0.8, a reading of 0.9 turns right, -0.9 turns left and 0.5 changes nothing.
    if (accelerationY > sensitivity)
        apply(rt::StageOrientation::ROTATED_RIGHT);
    else if (accelerationY < -sensitivity)
        apply(rt::StageOrientation::ROTATED_LEFT);
}

void ScreenRotater::apply(std::string_view orientation) {
    if (orientation_ == orientation) return;
    auto stage = stage_.lock();
    if (!stage) return;
    // Recorded only once the stage is locked, so a call without a stage does not block a later
    // one.
    orientation_ = orientation;
    stage->setOrientation(orientation);
}

}  // namespace qarn
