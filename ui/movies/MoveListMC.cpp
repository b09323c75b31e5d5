#include "ui/movies/MoveListMC.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// One input of a move: a direction ("↓", "↑ ↓", "← →"), shown as it is on a gold chip, or
// an action, whose chip holds a text field named KEY_FIELD_PREFIX + the action, showing
// the action's name until the owner writes the player's key into it.
struct Input {
    const char* direction;
    const char* action;
};

// What every fighter does with the inputs, whatever its style: English over Chinese.
struct Move {
    std::vector<Input> inputs;
    const char* what;
    const char* cn;
};

Input dir(const char* d) { return {d, nullptr}; }
Input key(const char* action) { return {nullptr, action}; }

const std::array<Move, 12>& moves() {
    static const std::array<Move, 12> list{{
        {{key("attack")}, "Attack; press on for a combo", "攻击，连按连击"},
        {{dir("↑ ↓"), key("attack")}, "Attack moves", "攻击招式"},
        {{dir("← →"), key("attack")}, "Throw, close to the foe", "投技（贴近对手）"},
        {{key("skill")}, "Skill, spends energy", "技能（消耗能量）"},
        {{dir("↑ ↓"), key("skill")}, "Further skills", "其他技能"},
        {{key("superSkill")}, "Super move, spends gauge", "必杀技（消耗气）"},
        {{dir("↑ ↓"), key("superSkill")}, "Other supers; ↓ the greatest", "其他必杀，↓为超必杀"},
        {{key("jump")}, "Jump, again in the air", "跳跃，空中可再跳"},
        {{key("dash")}, "Dash; with ↓ or ↑, evade", "冲刺，加↓或↑闪避"},
        {{dir("↓")}, "Guard, held", "按住防御"},
        {{key("special")}, "Call the assist, gauge full", "呼叫辅助（辅助槽满时）"},
        {{key("attack"), key("jump")}, "Transform, full gauge", "变身（气满时）"},
    }};
    return list;
}

// The action's name on its chip while no key is written there.
std::string actionName(const std::string& action) {
    if (action == "superSkill") return "SUPER";
    std::string name = action;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return name;
}

constexpr double CHIP_H = 28, KEY_CHIP_W = 70;

// A chip: a round-cornered cap, gold for a direction, with its text centred on it.
std::shared_ptr<rt::Sprite> chip(const Input& input) {
    const bool direction = input.direction != nullptr;
    auto cap = std::make_shared<rt::Sprite>();
    auto label = UIArt::caption(direction ? input.direction : actionName(input.action), direction ? 16 : 14,
                                direction ? UIArt::INK : UIArt::WHITE);
    const double w = direction ? std::max(30.0, label->width() + 14) : KEY_CHIP_W;
    cap->addChild(UIArt::plate(0, 0, w, CHIP_H, 7, direction ? 0xFFE070 : 0x4A5A8A, direction ? 0xC08010 : 0x1A2440,
                               direction ? UIArt::INK : UIArt::RIM, 1.5));
    if (!direction) {
        // A field of the chip's width, so that any key's name written later stays centred.
        label->setAutoSize(rt::TextField::AutoSize::None);
        rt::TextFormat format = label->defaultTextFormat();
        format.align = rt::TextFormat::Align::Center;
        label->setDefaultTextFormat(format);
        label->setText(label->text());
        label->setWidth(w);
        label->name = MoveListMC::KEY_FIELD_PREFIX + std::string(input.action);
    }
    label->x = direction ? (w - label->width()) / 2 : 0;
    label->y = (CHIP_H - label->height()) / 2;
    cap->addChild(label);
    return cap;
}

// A row: the chips right-aligned against x 0, joined by "+", the move's English name from
// x 12 with its Chinese under it.
std::shared_ptr<rt::Sprite> row(const Move& move) {
    auto line = std::make_shared<rt::Sprite>();
    double x = 0;
    for (auto it = move.inputs.rbegin(); it != move.inputs.rend(); ++it) {
        if (it != move.inputs.rbegin()) {
            auto plus = UIArt::caption("+", 16, UIArt::GOLD);
            x -= plus->width() + 4;
            plus->x = x;
            plus->y = 3;
            line->addChild(plus);
            x -= 4;
        }
        auto c = chip(*it);
        x -= c->width();
        c->x = x;
        line->addChild(c);
    }
    auto what = UIArt::caption(move.what, 14, UIArt::WHITE);
    what->x = 12;
    what->y = -4;
    line->addChild(what);
    auto cn = UIArt::caption(move.cn, 12, UIArt::GOLD);
    cn->x = 12;
    cn->y = 16;
    line->addChild(cn);
    return line;
}

}  // namespace

MoveListMC::MoveListMC() : MovieClip(1) {
    place(1, 1, "sheet", [] {
        auto sheet = std::make_shared<rt::Sprite>();
        sheet->addChild(UIArt::backdrop());
        sheet->addChild(UIArt::plate(30, 82, 740, 376, 16, 0x1E2848, 0x0A0E1E, UIArt::RIM, 1.5, 0.94));
        sheet->addChild(UIArt::corners(24, 76, 752, 388, 26, 4, UIArt::GOLD));
        return sheet;
    });
    place(1, 1, "title", [] { return UIArt::headingPair("MOVE LIST", "出招表", 36, 18, 44); }).at(400, 10);
    // Two columns of six rows; each column's chips end at its left third.
    for (size_t i = 0; i < moves().size(); ++i) {
        const double column = i < 6 ? 0 : 1, r = double(i % 6);
        place(1, 1, "move" + std::to_string(i), [i] { return row(moves()[i]); }).at(190 + 370 * column, 106 + 58 * r);
    }
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
