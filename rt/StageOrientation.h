#pragma once
// The names of the ways the view can stand on the device's screen, as Stage::orientation
// gives them and Stage::setOrientation takes them. A phone held in landscape has its view
// rotated right or left; "default" is the screen's own upright position.
//
//   if (caps.supportsOrientationChange) stage->setOrientation(rt::StageOrientation::ROTATED_RIGHT);
namespace rt {

struct StageOrientation {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* UPSIDE_DOWN = "upsideDown";
    static constexpr const char* UNKNOWN = "unknown";
};

}  // namespace rt
