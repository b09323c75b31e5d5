/*
 * Keeps a control's pressed flag and its rest geometry, and wraps the subclass hooks around them.
 * Subclasses alter the picture while it is held, and upState() restores it from the rest scale and
 * rectangle. Code that moves the picture must therefore refresh that rectangle with initArea() or
 * updateBounds(), or the next release puts the picture back.
 */
#include "mob/screenpad/ScreenPadBtnBase.h"

#include "rt/Array.h"

namespace qarn {

ScreenPadBtnBase::ScreenPadBtnBase(rt::BitmapPtr picture) : display(std::move(picture)) {}

void ScreenPadBtnBase::init() { restScale_ = display->scaleX; }

void ScreenPadBtnBase::setScale(double v) {
    restScale_ = v;
    display->scaleX = display->scaleY = v;
}

void ScreenPadBtnBase::setVisible(bool v) {
    usable_ = v;
    display->visible = v;
}

rt::Rectangle ScreenPadBtnBase::pictureRect() const {
    return {display->x, display->y, display->width(), display->height()};
}

void ScreenPadBtnBase::initArea() {
    rest_ = pictureRect();
    hit_ = rest_;
    hit_.inflate(areaAdd, areaAdd);
}

void ScreenPadBtnBase::updateBounds() { rest_ = pictureRect(); }

bool ScreenPadBtnBase::checkArea(double x, double y) const { return usable_ && hit_.contains(x, y); }

void ScreenPadBtnBase::touchDown(double x, double y) {
    if (pressed_) return;
    // The flag changes before the hooks run, so isDown() already gives the new state inside them;
    // touchUP() does the same.
    pressed_ = true;
    onTouchDown(x, y);
    downState();
}

void ScreenPadBtnBase::touchMove(double x, double y) {
    onTouchMove(x, y);
    moveState();
}

void ScreenPadBtnBase::touchUP() {
    if (!pressed_) return;
    pressed_ = false;
    onTouchUp();
    upState();
}

void ScreenPadBtnBase::upState() {
    display->scaleX = display->scaleY = restScale_;
    display->x = rest_.x;
    display->y = rest_.y;
}

// Leaves the rest rectangle and the hit area as they were, so initArea() has to follow.
void ScreenPadBtnBase::setPosData(const rt::ObjectPtr& data) {
    if (!data) return;
    if (auto x = data->get("x"); x.isNumber()) display->x = x.toNumber();
    if (auto y = data->get("y"); y.isNumber()) display->y = y.toNumber();
    if (auto scale = data->get("scale"); scale.isNumber()) setScale(scale.toNumber());
}

rt::ObjectPtr ScreenPadBtnBase::getPosData() const {
    auto data = rt::make<rt::Object>();
    data->set("x", display->x);
    data->set("y", display->y);
    data->set("scale", display->scaleX);
    return data;
}

std::vector<std::string> ScreenPadBtnBase::downKeys() const {
    if (!pressed_) return {};
    if (keyId.isString()) return {keyId.toString()};
    std::vector<std::string> keys;
    // A direction pair may hold null for an axis that is not pressed; only its strings count.
    if (auto pair = keyId.as<rt::Array>())
        for (const auto& key : pair->items)
            if (key.isString()) keys.push_back(key.toString());
    return keys;
}

}  // namespace qarn
