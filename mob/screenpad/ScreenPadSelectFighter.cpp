/*
 * Shows a back button and turns touches on it into a held key at once, without waiting for a frame
 * update. A touch begin over the button records a press under the touch's id and sets the key on
 * each device; the end of that touch looks the press up and releases the key. Hiding the pad drops
 * the open presses and clears the devices.
 */
#include "mob/screenpad/ScreenPadSelectFighter.h"

#include "mob/screenpad/ScreenPadAsset.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "rt/TouchEvent.h"

namespace qarn {

ScreenPadSelectFighter::ScreenPadSelectFighter(const rt::StagePtr& stage,
                                               std::vector<std::shared_ptr<ScreenPadInput>> inputers)
    : stage_(stage), inputers_(std::move(inputers)) {
    build();
}

ScreenPadSelectFighter::~ScreenPadSelectFighter() { removePictures(); }

void ScreenPadSelectFighter::build() {
    btns_.clear();
    presses_.clear();
    auto back = ScreenPadUtils::getButton(ScreenPadAsset::CANCEL);
    // Without the picture the pad has no buttons, and the loops over btns_ simply do nothing.
    if (!back) return;
    back->keyId = "back";
    // No distances given puts the picture at x 0, y 0 with no extra margin. initArea follows
    // because the hit area depends on that place.
    ScreenPadUtils::placeByCm(*back, {});
    back->initArea();
    btns_.push_back(back);
}

void ScreenPadSelectFighter::reBuild() {
    removePictures();
    build();
}

void ScreenPadSelectFighter::removePictures() {
    for (const auto& btn : btns_) {
        // Only a picture that is on a parent gets onRemove, so this can be called on a pad that
        // was never shown or is already hidden.
        if (auto parent = btn->display->parent()) {
            parent->removeChild(btn->display);
            btn->onRemove();
        }
    }
}

void ScreenPadSelectFighter::show() {
    auto stage = stage_.lock();
    if (!stage) return;
    for (const auto& btn : btns_) {
        stage->addChild(btn->display);
        btn->onAdd();
    }
}

void ScreenPadSelectFighter::hide() {
    removePictures();
    // Buttons still held are let up before their presses are forgotten; a touch end arriving later
    // then finds nothing to release.
    for (const auto& [id, press] : presses_) press.btn->touchUP();
    presses_.clear();
    for (const auto& device : inputers_) device->clear();
}

void ScreenPadSelectFighter::touchHandler(rt::Event& event) {
    auto* touch = event.as<rt::TouchEvent>();
    if (!touch) return;
    if (event.type() == rt::TouchEvent::TOUCH_BEGIN) {
        for (const auto& btn : btns_) {
            if (!btn->checkArea(touch->stageX, touch->stageY)) continue;
            btn->touchDown(touch->stageX, touch->stageY);
            std::string key = btn->keyId.toString();
            presses_.insert({touch->touchPointID, {btn, key}});
            setKey(key, true);
        }
    } else if (event.type() == rt::TouchEvent::TOUCH_END) {
        // The release goes by touch id and not by position, so a finger that slid off the button
        // still lets its key go. An id that pressed nothing gives an empty range.
        auto [from, to] = presses_.equal_range(touch->touchPointID);
        for (auto it = from; it != to; ++it) {
            it->second.btn->touchUP();
            setKey(it->second.key, false);
        }
        presses_.erase(from, to);
    }
}

void ScreenPadSelectFighter::setKey(const std::string& key, bool down) {
    for (const auto& device : inputers_) device->setDown(key, down);
}

}  // namespace qarn
