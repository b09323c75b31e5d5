#pragma once
// Keeps the view in landscape. On a screen that can turn it starts rotated right; on a
// device with an accelerometer it then turns between the two landscape orientations as the
// device is tilted, and otherwise leaves turning to the platform's automatic orientation.
// It never turns the view to portrait, and it sets an orientation only when it changes.
// Where the view cannot turn (Capabilities::supportsOrientationChange false, the desktop
// window) it does nothing.
//
// The tilt rule reads the acceleration along the device's own y axis: beyond +sensitivity
// the view turns rotated right, below −sensitivity rotated left; readings in between keep
// the orientation, so a device lying flat or held level never flips.
//
//   ScreenRotater::I()->init(stage);
#include <memory>
#include <string>
#include <string_view>

#include "rt/Accelerometer.h"
#include "rt/Listener.h"
#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class ScreenRotater : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.utils::ScreenRotater")

    static const std::shared_ptr<ScreenRotater>& I();

    // In g.
    double sensitivity = 0.8;

    // Arms the orientation on the display root (again, when called again: the current
    // orientation is forgotten and the previous accelerometer no longer followed).
    void init(const rt::StagePtr& stage);
    // The orientation set last (StageOrientation), empty until one is set.
    const std::string& orientation() const { return orientation_; }

private:
    void onTilt(double accelerationY);
    void apply(std::string_view orientation);

    std::string orientation_;
    std::weak_ptr<rt::Stage> stage_;
    std::weak_ptr<rt::Accelerometer> accelerometer_;
    rt::Listener onUpdate_;
};

}  // namespace qarn
