#pragma once
// Where to put a finger on the fight touch pad: a button by its key, the middle of a
// rectangle, a point that only one button's area holds (the presets' areas overlap), and
// the arrow's right edge; and whether any two buttons' discs overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Two buttons whose discs overlap ("attack on jump"), or nothing when every pair stands
// apart so that each can be told apart and pressed alone (a 4 % touch of the rims is let
// pass).
inline std::string overlapping(const std::vector<qarn::ScreenPadBtnBasePtr>& btns) {
    for (size_t i = 0; i < btns.size(); ++i)
        for (size_t j = i + 1; j < btns.size(); ++j) {
            const rt::Rectangle a = btns[i]->restRect(), b = btns[j]->restRect();
            const double dx = (a.x + a.width / 2) - (b.x + b.width / 2);
            const double dy = (a.y + a.height / 2) - (b.y + b.height / 2);
            if (std::hypot(dx, dy) < (a.width + b.width) / 2 * 0.96)
                return btns[i]->keyId.toString() + " on " + btns[j]->keyId.toString();
        }
    return "";
}

// Near the right end of the direction pad: right alone is held.
inline rt::Point arrowRight() {
    const rt::Rectangle pad = qarn::ScreenPadManager::gamePad()->getBtns().front()->restRect();
    return {pad.x + pad.width * 0.95, pad.y + pad.height / 2};
}

}  // namespace testsupport
