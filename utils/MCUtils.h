#pragma once
// Helpers for clips: whether a clip has a frame label (the fighter clip and bullets test
// their labels before they play them), the stepping of a clip's animated children that
// the engine moves itself (character clips, assist roots), and a hue rotation filter.
//
//   if (MCUtils::hasFrameLabel(mc, "loop_start")) mc->gotoAndPlay("loop_start");
//   MCUtils::setHUE(*face, 120);     // 0 takes every filter off again
#include <array>
#include <functional>
#include <string_view>

#include "rt/DisplayObject.h"
#include "rt/MovieClip.h"

namespace qarn {

class MCUtils {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.utils::MCUtils";

    // Some frame of the clip carries exactly this label; false for no clip.
    static bool hasFrameLabel(const rt::MovieClipPtr& mc, std::string_view label);
    // Advances every child clip of mc one frame, the last frame going back to frame 1,
    // except a child that `skip` names, one of fewer than 2 frames and one standing on a
    // frame labelled "stop". An error of a child's frame script leaves the call.
    static void stepChildren(const rt::MovieClipPtr& mc, const std::function<bool(std::string_view name)>& skip);
    // hue 0: no filters on d; otherwise one colour-matrix filter turning hues by `hue`
    // degrees, keeping luminance (weights 0.213, 0.715, 0.072), alpha and no offsets.
    static void setHUE(rt::DisplayObject& d, double hue = 0);
    // The 4 × 5 matrix of that hue rotation.
    static std::array<double, 20> hueMatrix(double hue);
};

}  // namespace qarn
