/*
 * Draws the key set-up page on one frame: the plates first, then a container of ten rows, each
 * with an action's name and a blank cap. One index drives a row: it picks the name, sets the
 * height and forms the cap's child name.
 */
#include "ui/movies/KeysetMC.h"

#include <array>
#include <memory>
#include <string>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// The order must match the meaning of `k0` to `k9`, and the four directions must stay first, since
// indices below 4 get the gold captions.
constexpr std::array<const char*, 10> NAMES = {"UP 上",      "DOWN 下",    "LEFT 左",   "RIGHT 右",        "ATTACK 攻击",
                                               "JUMP 跳跃", "DASH 冲刺", "SKILL 技能", "SUPER SKILL 大招", "SPECIAL 特殊"};

std::shared_ptr<rt::Sprite> keyCaps() {
    auto caps = std::make_shared<rt::Sprite>();
    for (size_t i = 0; i < NAMES.size(); ++i) {
        // y is the middle of the row: row 0 lies at 96 and row 9 at 96 + 47 × 9 = 519, inside the
        // panel that ends at 544.
        const double y = KeysetMC::CAPS_Y + KeysetMC::CAPS_GAP * static_cast<double>(i);
        // The separator lies halfway up to the row above, so the first row has none.
        if (i > 0) caps->addChild(UIArt::box(420, y - KeysetMC::CAPS_GAP / 2, 340, 1, UIArt::RIM, 0.25, 0));
        auto name = UIArt::caption(NAMES[i], 16, i < 4 ? UIArt::GOLD : UIArt::WHITE);
        name->x = 432;
        name->y = y - name->height() / 2;
        caps->addChild(name);
        auto cap = std::make_shared<rt::Sprite>();
        cap->name = "k" + std::to_string(i);
        cap->x = KeysetMC::CAPS_X;
        cap->y = y;
        // A light cap, so that the page's dark captions read on it.
        cap->addChild(UIArt::keyCap(84, 36, 8, 0xFFF8E6, 0xCFC4A2, UIArt::INK, 1.5));
        caps->addChild(cap);
    }
    return caps;
}

// The plates of the page: one under its list on the left, one under the keys on the right
// with its heading.
std::shared_ptr<rt::Sprite> plates() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::plate(58, 12, 312, 318, 12, 0x2A3654, 0x101828, UIArt::GOLD, 2, 0.96));
    art->addChild(UIArt::plate(400, 16, 380, 528, 12, 0x2A3654, 0x101828, UIArt::GOLD, 2, 1));
    art->addChild(UIArt::plate(412, 26, 356, 38, 8, 0x5A2A1A, 0x2A0E08, UIArt::GOLD, 1, 1));
    auto heading = UIArt::heading("KEY CONFIG  按键配置", 20, UIArt::GOLD);
    // 590 is the middle of both the panel (400 + 380 / 2) and the heading's plate (412 + 356 / 2).
    heading->x = 590;
    heading->y = 31;
    art->addChild(heading);
    return art;
}

}  // namespace

KeysetMC::KeysetMC() : MovieClip(1) {
    place(1, 1, "bgart", plates);
    place(1, 1, "keysmc", keyCaps);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
