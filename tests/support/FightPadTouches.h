#pragma once
// Where to put a finger on the fight touch pad: a button by its key, the middle of a
// rectangle, a point that only one button's area holds (the presets' areas overlap), and
// the arrow's right edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mob/screenpad/ScreenPadManager.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace testsupport {

inline qarn::ScreenPadBtnBasePtr padButton(const std::string& key) {
    for (const auto& b : qarn::ScreenPadManager::gamePad()->getBtns())
        if (b->keyId.toString() == key) return b;
    return nullptr;
}

inline rt::Point centre(const rt::Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// A point of `on`'s hit area outside every other button's.
inline rt::Point apart(const qarn::ScreenPadBtnBasePtr& on) {
    const rt::Rectangle r = on->hitArea();
    const auto& all = qarn::ScreenPadManager::gamePad()->getBtns();
    for (double y = r.bottom() - 1; y > r.y; y -= 2)
        for (double x = r.right() - 1; x > r.x; x -= 2)
            if (on->checkArea(x, y) &&
                std::none_of(all.begin(), all.end(), [&](auto& b) { return b != on && b->checkArea(x, y); }))
                return {x, y};
    ADD_FAILURE() << "the buttons' areas coincide";
    return {};
}

// Near the right end of the direction pad: right alone is held.
inline rt::Point arrowRight() {
    const rt::Rectangle pad = qarn::ScreenPadManager::gamePad()->getBtns().front()->restRect();
    return {pad.x + pad.width * 0.95, pad.y + pad.height / 2};
}

}  // namespace testsupport
