#include "ui/movies/KeysetMC.h"

#include <array>
#include <memory>
#include <string>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr std::array<const char*, 10> NAMES = {"UP 上",      "DOWN 下",    "LEFT 左",   "RIGHT 右",        "ATTACK 攻击",
                                               "JUMP 跳跃", "DASH 冲刺", "SKILL 技能", "SUPER SKILL 大招", "SPECIAL 特殊"};

std::shared_ptr<rt::Sprite> keyCaps() {
    auto caps = std::make_shared<rt::Sprite>();
    for (size_t i = 0; i < NAMES.size(); ++i) {
        const double y = KeysetMC::CAPS_Y + KeysetMC::CAPS_GAP * static_cast<double>(i);
        auto name = UIArt::caption(NAMES[i], 16, UIArt::WHITE);
        name->x = KeysetMC::CAPS_X - 60 - name->width();
        name->y = y - name->height() / 2;
        caps->addChild(name);
        auto cap = std::make_shared<rt::Sprite>();
        cap->name = "k" + std::to_string(i);
        cap->x = KeysetMC::CAPS_X;
        cap->y = y;
        auto face = std::make_shared<rt::Shape>();
        face->graphics.lineStyle(2, UIArt::GOLD);
        face->graphics.beginFill(0x2A3650);
        face->graphics.drawRoundRect(-40, -19, 80, 38, 8, 8);
        face->graphics.endFill();
        cap->addChild(face);
        caps->addChild(cap);
    }
    return caps;
}

}  // namespace

KeysetMC::KeysetMC() : MovieClip(1) {
    place(1, 1, "bgart", [] { return UIArt::panel(400, 20, 380, 520); });
    place(1, 1, "keysmc", keyCaps);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
