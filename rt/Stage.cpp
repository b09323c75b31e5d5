/*
 * Guards the frame rate and sends an event for each orientation set.
 */
#include "rt/Stage.h"

#include <utility>

#include "rt/StageOrientationEvent.h"

namespace rt {

void Stage::setFrameRate(double fps) {
    // Zero, negative and NaN rates leave the current one.
    if (fps > 0) frameRate_ = fps;
}

void Stage::setOrientation(std::string_view orientation) {
    std::string before = std::exchange(orientation_, std::string(orientation));
    dispatchEvent(
        std::make_shared<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGE, before, orientation_));
}

}  // namespace rt
