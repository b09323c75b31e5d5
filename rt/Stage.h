#pragma once
// The root of the display list: the logical drawing area, its frame rate and quality, and
// the object holding keyboard focus. The runtime owns the one stage.
#include <memory>
#include <string>
#include <string_view>

#include "rt/DisplayObjectContainer.h"
#include "rt/StageOrientation.h"

namespace rt {

enum class StageQuality { Low, Medium, High, Best };

class Stage : public DisplayObjectContainer {
public:
    RT_CLASS("rt::Stage")
    Stage(int width, int height, double frameRate) : stageWidth(width), stageHeight(height), frameRate_(frameRate) {}

    // Logical size of the drawing area.
    int stageWidth;
    int stageHeight;
    // The device's full-screen size (the window's, on a desktop).
    int fullScreenWidth = 0;
    int fullScreenHeight = 0;
    StageQuality quality = StageQuality::High;

    double frameRate() const { return frameRate_; }
    // Any positive rate; the runtime paces frames by it from the next frame on.
    void setFrameRate(double fps);

    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<DisplayObject>& f) { focus_ = f; }

    // While set, pointer and touch input reaches no object below the stage.
    bool inputBlocked = false;

    // Orientation, on screens that can turn (Capabilities::supportsOrientationChange; the
    // desktop window cannot, and ignores both). With autoOrients the view turns with the
    // device by itself.
    bool autoOrients = true;
    // The orientation the view was last set to (StageOrientation), "default" at first.
    const std::string& orientation() const { return orientation_; }
    // Turns the view and sends "orientationChange" (StageOrientationEvent), each time it is
    // called, also with the orientation it has: the view is laid out again, so callers set
    // only changes.
    void setOrientation(std::string_view orientation);

private:
    double frameRate_;
    std::string orientation_ = StageOrientation::DEFAULT;
    std::weak_ptr<DisplayObject> focus_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
