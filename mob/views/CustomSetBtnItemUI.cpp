/*
 * Zooms one pad button at a time: show() keeps the target and moves the clip to it, and a tap on
 * either clip button goes through onTap() to zoom(), which changes the picture's scale and then
 * its hit area. The press listeners are kept in taps_ so that destory() can remove the very ones
 * that were added. zoom() is static and also serves the editor's zooming of all buttons.
 */
#include "mob/views/CustomSetBtnItemUI.h"

#include <algorithm>

#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/UIAssetUtil.h"
#include "mob/views/TapLook.h"
#include "rt/ScriptError.h"

namespace qarn {

namespace {

constexpr const char* ZOOM_IN = "zoomin2";
constexpr const char* ZOOM_OUT = "zoomout2";

}  // namespace

CustomSetBtnItemUI::CustomSetBtnItemUI(double scale) {
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(UIAssetUtil::I()->createDisplayObject("item_set_btns_mc"));
    if (!clip_) throw rt::ScriptError("CustomSetBtnItemUI : item_set_btns_mc is not a clip");
    clip_->scaleX = clip_->scaleY = scale;
    clip_->visible = false;
    for (const char* name : {ZOOM_IN, ZOOM_OUT}) {
        auto button = clip_->getChildByName(name);
        if (!button) continue;
        designY_[name] = button->y;
        // Holds a bare `this`, so the listener must be off the button before the tool dies; the
        // destructor sees to that.
        rt::Listener press = [this, n = std::string(name)](rt::Event& e) {
            if (TapLook::isPress(e)) onTap(n);
        };
        taps_[name] = press;
        for (const char* type : TapLook::PRESS_EVENTS) button->addEventListener(type, press);
    }
}

CustomSetBtnItemUI::~CustomSetBtnItemUI() { destory(); }

void CustomSetBtnItemUI::destory() {
    if (!clip_) return;
    for (const auto& [name, press] : taps_)
        if (auto button = clip_->getChildByName(name))
            for (const char* type : TapLook::PRESS_EVENTS) button->removeEventListener(type, press);
    taps_.clear();
    target_ = nullptr;
}

void CustomSetBtnItemUI::show(const ScreenPadBtnBasePtr& button) {
    if (!button) return;
    target_ = button;
    const auto& picture = *button->display;
    // Lines up the right edges: a picture at x 100, 80 wide, with a tool 50 wide puts the tool at
    // 130.
    clip_->x = picture.x + picture.width() - clip_->width();
    clip_->y = picture.y;
    clip_->visible = true;
}

void CustomSetBtnItemUI::onTap(std::string name) {
    TapLook::play(clip_->getChildByName(name), designY_[name]);
    if (!target_) return;
    zoom(*target_, name == ZOOM_IN ? ZOOM_STEP : -ZOOM_STEP);
}

void CustomSetBtnItemUI::zoom(ScreenPadBtnBase& button, double delta) {
    auto& picture = *button.display;
    // The step is added, not multiplied: 1.0 goes to 1.1, then 1.2, as far as the bounds allow.
    picture.scaleX = picture.scaleY = ScreenPadUtils::boundScale(picture.scaleX + delta);
    // The button is picked where it now shows.
    button.initArea();
}

}  // namespace qarn
