#pragma once
// The fight camera: it moves and scales one display (the fight screen's game layer) so
// that a window of the world follows one display, or the midpoint of two with a zoom that
// keeps both in view. The window is kept inside the stage bounds when built with border
// fixing, and every change of position and zoom is eased by `tweenSpd`. The window shown
// never loses a followed display to its easing: once the window shown holds the followed
// displays' bodies, it keeps holding them while the target window does, and when two cannot
// both be held upright, it keeps the lower one (on or nearer the floor). The fit of two
// displays leaves room for their bodies (each display's own body where `bodyOf` gives
// one: a giant's is wider and taller than the room kept for a body), and a body that
// stands out past the stage's border is shown rather than cut at it.
//
//   auto camera = rt::make<GameCamera>(gameLayer, rt::Point{800, 600}, rt::Point{1600, 600}, true);
//   camera->autoZoom = true;
//   camera->focus({p1->getDisplay(), p2->getDisplay()});
//   camera->render();                                   // every frame
//   camera->getScreenRect(true);                        // the window shown now
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace qarn {

class GameCamera : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.state::GameCamera")

    GameCamera(rt::DisplayObjectPtr display, rt::Point screenSize, rt::Point stage, bool fixBorder = false);

    // Easing divisor: above 1 every render covers 1/tweenSpd of the way to the target;
    // 1 or less jumps.
    int tweenSpd = 0;
    rt::Point stageSize;
    bool focusX = true;
    bool focusY = false;
    // Taken off the target position on that axis.
    double offsetX = 0;
    double offsetY = 0;
    // With two or more focus displays, zoom so that both fit.
    bool autoZoom = false;
    double autoZoomMin = 1;
    double autoZoomMax = 3;
    // The body a followed display stands for (a fighter's body box), in the world's units;
    // unset, or none: the room kept for a body around the display's point.
    std::function<std::optional<rt::Rectangle>(const rt::DisplayObject&)> bodyOf;

    // None: the moved display's own bounds. The target zoom is applied again.
    void setStageBounds(std::optional<rt::Rectangle> rect = std::nullopt);
    // The target zoom; a value of 0 or less is refused at the next render that eases to it.
    void setZoom(double value);
    // withTween: the zoom shown now; else the target.
    double getZoom(bool withTween = false) const;
    // withTween: the window shown now; else the target window. Both are the live rectangles.
    rt::Rectangle& getScreenRect(bool withTween = false);
    // Follows the displays: one alone, or the midpoint of the first and the last; missing
    // ones are left out. With notween one render runs at once without easing.
    void focus(std::vector<rt::DisplayObjectPtr> list, bool notween = false);
    // The window's left (top) edge, within the borders, eased.
    void setX(double v);
    void setY(double v);
    // One render without easing.
    void updateNow();
    void render();
    // Once the sprites have moved in a frame (after `render`): the window shown moved, at
    // once, as far as it must to go on holding the followed bodies, and applied; true when
    // it moved.
    bool hold();
    // The displays followed now.
    const std::vector<rt::DisplayObjectPtr>& focused() const { return focusList_; }

private:
    // Within the border limits of the axis; the maximum wins when they cross.
    double fixed(double v, double min, double max) const;
    double eased(double current, double target) const;
    // The window shown at zoom `z`: its size, its place kept.
    void showAt(double z);
    // Moves the window shown, within the borders for its own size, so that it goes on holding the followed
    // displays' bodies where the target window does (or the lowest, when they do not fit
    // upright); then notes whether it holds them.
    // `moved`: called once the sprites have moved, after the target was last set.
    void keepInView(bool moved);
    // The window shown and its zoom given to the moved display.
    void apply();
    // The bodies of the followed displays, all in one rectangle.
    rt::Rectangle bodies() const;

    rt::DisplayObjectPtr display_;
    rt::Point screenSize_;
    bool fixBorder_;
    rt::Rectangle stageBounds_;
    double zoom_ = 1;
    double currentZoom_ = 1;
    rt::Rectangle view_;
    rt::Rectangle currentView_;
    // Half the window at the target zoom.
    rt::Point halfView_;
    std::vector<rt::DisplayObjectPtr> focusList_;
    // Made for two or more focus displays.
    std::optional<rt::Point> focusPoint_;
    // The window shown has held the followed bodies across, and upright, since the focus
    // was last set.
    bool heldAcross_ = false;
    bool heldUpright_ = false;
    double minX_ = 0;
    double minY_ = 0;
    double maxX_ = 0;
    double maxY_ = 0;
};

using GameCameraPtr = std::shared_ptr<GameCamera>;

}  // namespace qarn
