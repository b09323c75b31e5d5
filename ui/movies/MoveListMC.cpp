#include "ui/movies/MoveListMC.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// One move: the inputs (a direction "↓" or a button's name, each a key chip, joined by
// "+") and what it does.
struct Move {
    std::vector<const char*> inputs;
    const char* what;
};

const std::array<Move, 8>& moves() {
    static const std::array<Move, 8> list{{
        {{"攻击"}, "拳脚连击"},
        {{"跳跃"}, "跳起，空中再跳一次"},
        {{"冲刺"}, "向前冲刺"},
        {{"↓", "攻击"}, "下段攻击"},
        {{"技能"}, "特殊技"},
        {{"↓", "技能"}, "下段特殊技"},
        {{"必杀"}, "超必杀技（1 格气）"},
        {{"辅助"}, "召唤辅助（辅助槽满时）"},
    }};
    return list;
}

// A key chip: a round-cornered cap with the input on it, gold for a direction.
std::shared_ptr<rt::Sprite> chip(const std::string& input) {
    const bool direction = input == "↓";
    auto cap = std::make_shared<rt::Sprite>();
    auto label = UIArt::caption(input, 17, direction ? UIArt::INK : UIArt::WHITE);
    const double w = std::max(34.0, label->width() + 18);
    cap->addChild(UIArt::plate(0, 0, w, 30, 7, direction ? 0xFFE070 : 0x4A5A8A, direction ? 0xC08010 : 0x1A2440,
                               direction ? UIArt::INK : UIArt::RIM, 1.5));
    label->x = (w - label->width()) / 2;
    label->y = (30 - label->height()) / 2;
    cap->addChild(label);
    return cap;
}

// A row: the chips right-aligned against x 0, the move's name from x 30.
std::shared_ptr<rt::Sprite> row(const Move& move) {
    auto line = std::make_shared<rt::Sprite>();
    double x = 0;
    for (auto it = move.inputs.rbegin(); it != move.inputs.rend(); ++it) {
        if (it != move.inputs.rbegin()) {
            auto plus = UIArt::caption("+", 18, UIArt::GOLD);
            x -= plus->width() + 6;
            plus->x = x;
            plus->y = 2;
            line->addChild(plus);
            x -= 6;
        }
        auto c = chip(*it);
        x -= c->width();
        c->x = x;
        line->addChild(c);
    }
    auto what = UIArt::caption(move.what, 18, UIArt::WHITE);
    what->x = 30;
    what->y = (30 - what->height()) / 2;
    line->addChild(what);
    return line;
}

}  // namespace

MoveListMC::MoveListMC() : MovieClip(1) {
    place(1, 1, "sheet", [] {
        auto sheet = std::make_shared<rt::Sprite>();
        sheet->addChild(UIArt::backdrop());
        sheet->addChild(UIArt::plate(90, 84, 620, 360, 16, 0x1E2848, 0x0A0E1E, UIArt::RIM, 1.5, 0.94));
        sheet->addChild(UIArt::corners(84, 78, 632, 372, 26, 4, UIArt::GOLD));
        return sheet;
    });
    place(1, 1, "title", [] { return UIArt::headingPair("MOVE LIST", "出招表", 36, 18, 44); }).at(400, 14);
    for (size_t i = 0; i < moves().size(); ++i) {
        place(1, 1, "move" + std::to_string(i), [i] { return row(moves()[i]); }).at(330, 102 + 42 * double(i));
    }
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
