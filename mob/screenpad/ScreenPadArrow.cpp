/*
 * Turns a finger position on the pad into at most one vertical and one horizontal key, so two can
 * be held for a diagonal. zone_ is the neutral middle box inside rest_, and downV_ and downH_ hold
 * the result, with an empty string for no direction. The state methods show that result with two
 * lights on the pad's edges. A pad with moveAble set also trails a finger that leaves it, and a
 * timer started on release brings it back to home_.
 */
#include "mob/screenpad/ScreenPadArrow.h"

#include <cmath>

#include "mob/screenpad/ScreenPadAsset.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "rt/Array.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/TimerEvent.h"

namespace qarn {

namespace {

rt::Value keyOrNull(const std::string& key) { return key.empty() ? rt::Value(nullptr) : rt::Value(key); }

void takeOff(const rt::BitmapPtr& light) {
    if (!light) return;
    if (auto holder = light->parent()) holder->removeChild(light);
}

}  // namespace

ScreenPadArrow::ScreenPadArrow(rt::BitmapPtr picture) : ScreenPadBtnBase(std::move(picture)) { keyId = "arrow"; }

ScreenPadArrow::~ScreenPadArrow() {
    if (returnTimer_) returnTimer_->stop();
}

void ScreenPadArrow::setKeyIds(std::string up, std::string down, std::string left, std::string right) {
    up_ = std::move(up);
    down_ = std::move(down);
    left_ = std::move(left);
    right_ = std::move(right);
}

std::vector<std::string> ScreenPadArrow::getAllKeyIds() const { return {up_, down_, left_, right_}; }

// With up and left held this gives down and right. A direction whose id is empty is left out while
// its axis is free, since it equals the empty held key.
std::vector<std::string> ScreenPadArrow::getNotDownKeyIds() const {
    std::vector<std::string> keys;
    for (const auto& key : getAllKeyIds())
        if (key != downV_ && key != downH_) keys.push_back(key);
    return keys;
}

// Drops the keys and lights only; the pad's position and any follow in progress stay as they are.
void ScreenPadArrow::clearKey() {
    setKeys("", "");
    hideLights();
}

// Once keyId is an array it is replaced on each change, release included: up alone gives [up,
// null], and letting go gives [null, null].
void ScreenPadArrow::setKeys(std::string vertical, std::string horizontal) {
    downV_ = std::move(vertical);
    downH_ = std::move(horizontal);
    // keyId stays "arrow" until the first press.
    if (isDown() || keyId.isObject())
        keyId = rt::make<rt::Array>(std::vector<rt::Value>{keyOrNull(downV_), keyOrNull(downH_)});
}

// The comparisons are strict, so a point on the box's edge is still neutral. With a box from 30 to
// 70 both ways, (80, 20) gives up and right, and (50, 20) gives up alone.
void ScreenPadArrow::applyZones(double x, double y) {
    std::string vertical = y < zone_.top ? up_ : y > zone_.bottom ? down_ : "";
    std::string horizontal = x < zone_.left ? left_ : x > zone_.right ? right_ : "";
    setKeys(std::move(vertical), std::move(horizontal));
}

// Called from both onAdd() and initArea(), so either may come first; lights that exist are reused.
void ScreenPadArrow::makeLights() {
    for (auto* light : {&lightH_, &lightV_}) {
        if (*light) continue;
        *light = rt::make<rt::Bitmap>(ScreenPadAsset::picture(ScreenPadAsset::LIGHT), rt::PixelSnapping::Auto, true);
        (*light)->visible = false;
    }
}

void ScreenPadArrow::hideLights() {
    if (lightH_) lightH_->visible = false;
    if (lightV_) lightV_->visible = false;
}

void ScreenPadArrow::centre(rt::Bitmap& light, double x, double y) {
    light.x = x - light.width() / 2;
    light.y = y - light.height() / 2;
}

void ScreenPadArrow::onAdd() {
    auto holder = display->parent();
    if (!holder) return;
    makeLights();
    // Both lights go in at the same index, so the second pushes the first up: the order becomes
    // pad, lightH_, lightV_.
    int above = holder->getChildIndex(display) + 1;
    holder->addChildAt(lightV_, above);
    holder->addChildAt(lightH_, above);
}

void ScreenPadArrow::onRemove() {
    takeOff(lightH_);
    takeOff(lightV_);
    // Otherwise a return still pending would move the pad after it was taken off.
    if (returnTimer_) returnTimer_->stop();
}

void ScreenPadArrow::initArea() {
    ScreenPadBtnBase::initArea();
    zone_ = {rest_.x + 0.3 * rest_.width, rest_.y + 0.3 * rest_.height, rest_.x + 0.7 * rest_.width,
             rest_.y + 0.7 * rest_.height};
    // The resting place goHome() returns to; follow() moves the display but never this point.
    home_ = {rest_.x, rest_.y};
    makeLights();
    for (const auto& light : {lightH_, lightV_}) {
        light->scaleX = light->scaleY = restScale_;
        light->alpha = display->alpha;
        light->visible = false;
    }
    // moveAble must be set before this runs, or there is no timer and the pad stays where the
    // finger left it. The timer is made once, however often the area is set up.
    if (moveAble && !returnTimer_) {
        returnTimer_ = std::make_shared<rt::Timer>(RETURN_DELAY, 1);
        std::weak_ptr<ScreenPadArrow> weak = self<ScreenPadArrow>();
        onReturn_ = [weak] {
            if (auto arrow = weak.lock()) arrow->goHome();
        };
        returnTimer_->addEventListener(rt::TimerEvent::TIMER, onReturn_);
    }
}

void ScreenPadArrow::updateBounds() {
    ScreenPadBtnBase::updateBounds();
    // The neutral column here is narrower than the one initArea() sets: on a pad 100 wide it runs
    // from 40 to 60, not 30 to 70. It applies from the first shift of the pad on.
    zone_ = {rest_.x + 0.4 * rest_.width, rest_.y + 0.3 * rest_.height, rest_.x + 0.6 * rest_.width,
             rest_.y + 0.7 * rest_.height};
}

void ScreenPadArrow::goHome() {
    display->x = home_.x;
    display->y = home_.y;
    updateBounds();
}

void ScreenPadArrow::onTouchDown(double x, double y) { applyZones(x, y); }

void ScreenPadArrow::onTouchUp() { setKeys("", ""); }

void ScreenPadArrow::onTouchMove(double x, double y) {
    if (!isDown()) return;
    // Follow first: it may shift zone_, and the direction has to be judged against the pad's new
    // place.
    if (moveAble) follow(x, y);
    setKeys("", "");
    applyZones(x, y);
}

// The first move only records where the finger was. Travel is the sum of both axes, so 30 across
// and 40 down count as 70 pixels, and once past the threshold following_ holds until release.
void ScreenPadArrow::follow(double x, double y) {
    if (!followStart_) {
        followStart_ = rt::Point{x, y};
        return;
    }
    if (!following_)
        following_ =
            std::abs(x - followStart_->x) + std::abs(y - followStart_->y) > ScreenPadUtils::cm2pixel(FOLLOW_START_CM);
    if (!following_) return;
    bool moved = false;
    if (x > rest_.right()) {
        // Brings the edge to the finger: a pad from 0 to 100 with the finger at 120 moves to x 20.
        // The finger is then on the right edge, outside the neutral box, so right stays held.
        display->x = x - rest_.width;
        moved = true;
    } else if (x < rest_.left()) {
        display->x = x;
        moved = true;
    }
    if (y > rest_.bottom()) {
        display->y = y - rest_.height;
        moved = true;
    } else if (y < rest_.top()) {
        display->y = y;
        moved = true;
    }
    if (moved) updateBounds();
}

void ScreenPadArrow::downState() {
    if (lightH_ && !downH_.empty()) {
        centre(*lightH_, downH_ == left_ ? rest_.left() : rest_.right(), rest_.y + rest_.height / 2);
        lightH_->visible = true;
    }
    if (lightV_ && !downV_.empty()) {
        centre(*lightV_, rest_.x + rest_.width / 2, downV_ == up_ ? rest_.top() : rest_.bottom());
        lightV_->visible = true;
    }
    // A new touch within the delay keeps the pad from jumping home under the finger.
    if (returnTimer_) returnTimer_->stop();
}

void ScreenPadArrow::moveState() {
    if (!isDown()) return;
    // downState() only switches lights on, so those of the previous direction must go out first.
    hideLights();
    downState();
}

void ScreenPadArrow::upState() {
    ScreenPadBtnBase::upState();
    hideLights();
    followStart_.reset();
    following_ = false;
    if (returnTimer_) {
        // Each release starts the full delay afresh.
        returnTimer_->reset();
        returnTimer_->start();
    }
}

}  // namespace qarn
