#include "state/GameCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rt/ClassSpace.h"
#include "rt/ScriptError.h"

namespace qarn {

RT_REGISTER_CLASS(GameCamera);

namespace {

// The share of the screen two focus displays may span.
constexpr double kFitShare = 0.8;
// The room a followed display's body takes around its point (its feet): half its width to
// each side, and its height above.
constexpr double kBodyHalfWidth = 50;
constexpr double kBodyHeight = 160;
constexpr double kFootRoom = 10;

// The zoom at which a distance fills the share of the screen; a distance of 0 asks for no
// limit on that axis.
double fitZoom(double screen, double distance) {
    if (distance == 0) return std::numeric_limits<double>::infinity();
    return screen / distance * kFitShare;
}

}  // namespace

GameCamera::GameCamera(rt::DisplayObjectPtr display, rt::Point screenSize, rt::Point stage, bool fixBorder)
    : stageSize(stage),
      display_(std::move(display)),
      screenSize_(screenSize),
      fixBorder_(fixBorder),
      view_{0, 0, screenSize.x, screenSize.y},
      currentView_{0, 0, screenSize.x, screenSize.y} {
    setStageBounds();
}

void GameCamera::setStageBounds(std::optional<rt::Rectangle> rect) {
    if (rect)
        stageBounds_ = *rect;
    else if (display_)
        stageBounds_ = display_->getBounds(display_.get());
    setZoom(zoom_);
}

void GameCamera::setZoom(double value) {
    zoom_ = value;
    view_.width = screenSize_.x / value;
    view_.height = screenSize_.y / value;
    halfView_ = {screenSize_.x / 2 / value, screenSize_.y / 2 / value};
    if (fixBorder_) {
        minX_ = stageBounds_.x * value;
        minY_ = stageBounds_.y * value;
        maxX_ = stageBounds_.width - screenSize_.x / value;
        maxY_ = stageBounds_.height - screenSize_.y / value;
    }
}

double GameCamera::getZoom(bool withTween) const { return withTween ? currentZoom_ : zoom_; }

rt::Rectangle& GameCamera::getScreenRect(bool withTween) { return withTween ? currentView_ : view_; }

void GameCamera::focus(std::vector<rt::DisplayObjectPtr> list, bool notween) {
    // A missing display cannot be followed: it is left out rather than failing every render.
    std::erase(list, nullptr);
    // A new focus is eased onto, not snapped to; the same displays again are no new focus.
    if (list != focusList_) heldAcross_ = heldUpright_ = false;
    focusList_ = std::move(list);
    if (focusList_.size() >= 2)
        focusPoint_ = rt::Point{};
    else
        focusPoint_.reset();
    if (notween) updateNow();
}

double GameCamera::fixed(double v, double min, double max) const {
    if (!fixBorder_) return v;
    return std::min(std::max(v, min), max);
}

double GameCamera::eased(double current, double target) const {
    return tweenSpd > 1 ? current + (target - current) / tweenSpd : target;
}

void GameCamera::setX(double v) {
    v = fixed(v, minX_, maxX_);
    view_.x = v;
    currentView_.x = eased(currentView_.x, v);
}

void GameCamera::setY(double v) {
    v = fixed(v, minY_, maxY_);
    view_.y = v;
    currentView_.y = eased(currentView_.y, v);
}

void GameCamera::updateNow() {
    const int kept = tweenSpd;
    tweenSpd = 0;
    render();
    tweenSpd = kept;
}

void GameCamera::render() {
    if (focusList_.empty()) return;

    if (focusPoint_) {
        const rt::DisplayObject& a = *focusList_.front();
        const rt::DisplayObject& b = *focusList_.back();
        double zx = zoom_, zy = zoom_;
        const rt::Rectangle span = bodies();
        if (focusX) {
            focusPoint_->x = (a.x + b.x) / 2;
            const double dx = std::abs(a.x - b.x);
            // Close together the share's margin is less than a body: the bodies get their
            // room, on the side of the midpoint each stands out to.
            const double reach = 2 * std::max(focusPoint_->x - span.x, span.x + span.width - focusPoint_->x);
            zx = std::min(fitZoom(screenSize_.x, dx), screenSize_.x / reach);
        }
        if (focusY) {
            focusPoint_->y = (a.y + b.y) / 2;
            // The tallest body fits above the floor's share of the window.
            zy = std::min(fitZoom(screenSize_.y, std::abs(a.y - b.y)), screenSize_.y / (span.height + kBodyHeight / 4));
        }
        if (autoZoom) {
            double z = std::min(zx, zy);
            if (z < autoZoomMin) z = autoZoomMin;
            if (z > autoZoomMax) z = autoZoomMax;
            setZoom(z);
        }
    }

    if (focusX) {
        const double fx = focusPoint_ ? focusPoint_->x : focusList_.front()->x;
        setX(fx - (halfView_.x + offsetX));
    }
    if (focusY) {
        const double fy = focusPoint_ ? focusPoint_->y : focusList_.front()->y;
        setY(fy - (halfView_.y + offsetY));
    }

    if (currentZoom_ != zoom_) {
        if (zoom_ <= 0) throw rt::ScriptError("zoom 不能 <= 0 !");
        showAt(eased(currentZoom_, zoom_));
    }

    keepInView(false);
    apply();
}

void GameCamera::showAt(double z) {
    currentZoom_ = z;
    currentView_.width = std::trunc(screenSize_.x / z + 1);
    currentView_.height = std::trunc(screenSize_.y / z + 1);
}

bool GameCamera::hold() {
    if (focusList_.empty()) return false;
    const rt::Rectangle before = currentView_;
    const double zoom = currentZoom_;
    keepInView(true);
    if (currentView_ == before && currentZoom_ == zoom) return false;
    apply();
    return true;
}

void GameCamera::apply() {
    if (!display_) return;
    display_->scrollRect = currentView_;
    display_->scaleX = currentZoom_;
    display_->scaleY = currentZoom_;
}

rt::Rectangle GameCamera::bodies() const {
    double left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (const auto& d : focusList_) {
        std::optional<rt::Rectangle> body = bodyOf ? bodyOf(*d) : std::nullopt;
        if (!body || body->isEmpty()) body = rt::Rectangle{d->x - kBodyHalfWidth, d->y - kBodyHeight, 2 * kBodyHalfWidth, kBodyHeight};
        const double l = std::min(body->x, d->x), r = std::max(body->x + body->width, d->x);
        const double t = std::min(body->y, d->y), b = std::max(body->y + body->height, d->y) + kFootRoom;
        left = first ? l : std::min(left, l);
        right = first ? r : std::max(right, r);
        top = first ? t : std::min(top, t);
        bottom = first ? b : std::max(bottom, b);
        first = false;
    }
    return {left, top, right - left, bottom - top};
}

void GameCamera::keepInView(bool moved) {
    if (focusList_.empty()) return;
    const rt::Rectangle span = bodies();
    const double left = span.x, right = span.x + span.width, top = span.y, bottom = span.y + span.height;
    rt::Rectangle& v = currentView_;
    // The target window is wide enough for the bodies (where it lies, the stage's border
    // may have moved it off one that stands out past it), or is as wide as it goes.
    // Once the sprites have moved, the target is last render's: the bodies where they are now
    // are held.
    const bool targetHolds = moved || right - left <= view_.width || zoom_ <= autoZoomMin;
    if (focusY && heldUpright_ && bottom - top > v.height && zoom_ > 0) {
        // Leaping higher than the zoom eases out: it zooms out at once as far as the bodies
        // need, no farther than the widest view (one thrown higher still leaves the other,
        // on the floor, in view).
        const double z = std::max(screenSize_.y / (bottom - top), std::min(autoZoomMin, currentZoom_));
        if (z < currentZoom_) showAt(z);
    }
    if (focusX && heldAcross_ && targetHolds && right - left > v.width && zoom_ > 0) {
        // Parting faster than the zoom eases out, or farther apart than the widest view
        // holds (a fighter knocked away, lying wider than it stood): it zooms out at once,
        // as far as they need.
        showAt(screenSize_.x / (right - left));
    }
    if (focusX && heldAcross_ && targetHolds && right - left <= v.width) {
        if (left < v.x) v.x = left;
        if (right > v.x + v.width) v.x = right - v.width;
        v.x = fixed(v.x, stageBounds_.x * currentZoom_, stageBounds_.width - v.width);
        // A body standing out past the stage's border is shown beyond it, not cut.
        if (left < v.x) v.x = left;
        if (right > v.x + v.width) v.x = right - v.width;
    }
    if (focusY && heldUpright_) {
        // Upright both, or else the lowest: a fighter thrown high leaves the one on the floor in view.
        if (bottom - top <= v.height && top < v.y && top >= view_.y) v.y = top;
        if (bottom > v.y + v.height) v.y = bottom - v.height;
        v.y = fixed(v.y, stageBounds_.y * currentZoom_, stageBounds_.height - v.height);
    }
    // Once the window shown has caught the bodies after a change of focus, it goes on
    // holding them: a fighter dashing faster than the easing must not lose it for good.
    heldAcross_ = heldAcross_ || (left >= v.x && right <= v.x + v.width);
    heldUpright_ = heldUpright_ || (bottom <= v.y + v.height && (top >= v.y || bottom - top > v.height));
}

}  // namespace qarn
