#include "ui/movies/MoveListMC.h"

#include <array>
#include <string>
#include <utility>

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

namespace {

// Input and move, one row each.
constexpr std::array<std::pair<const char*, const char*>, 8> MOVES{{
    {"攻击", "拳脚连击"},
    {"跳跃", "跳起，空中再跳一次"},
    {"冲刺", "向前冲刺"},
    {"↓ + 攻击", "下段攻击"},
    {"技能", "特殊技"},
    {"↓ + 技能", "下段特殊技"},
    {"必杀", "超必杀技（1 格气）"},
    {"辅助", "召唤辅助（辅助槽满时）"},
}};

}  // namespace

MoveListMC::MoveListMC() : MovieClip(1) {
    place(1, 1, "sheet", [] {
        auto sheet = HudArt::rect(0, 0, 800, 600, HudArt::PANEL, 1);
        sheet->graphics.beginFill(HudArt::ACCENT);
        sheet->graphics.drawRect(60, 100, 680, 3);
        sheet->graphics.endFill();
        return sheet;
    });
    place(1, 1, "title", [] {
        return HudArt::text(800, 40, HudArt::ACCENT, rt::TextFormat::Align::Center, "出招表");
    }).at(0, 36);
    for (size_t i = 0; i < MOVES.size(); ++i) {
        const double y = 124 + 32 * double(i);
        place(1, 1, "key" + std::to_string(i), [i] {
            return HudArt::text(200, 20, HudArt::TEXT, rt::TextFormat::Align::Right, MOVES[i].first);
        }).at(140, y);
        place(1, 1, "move" + std::to_string(i), [i] {
            return HudArt::text(300, 20, HudArt::TEXT, rt::TextFormat::Align::Left, MOVES[i].second);
        }).at(380, y);
    }
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
