/*
 * Builds the instruction movie as one long timeline of 1212 frames. The `KEYS` table drives the
 * pad, each row giving a cap, a text field and a caption, while `tips` builds the three page
 * sheets, whose frame ranges follow one another without a gap. Frame scripts hold the clip at
 * frame 1, darken it from `SKIP`, stop and send the completion event at `END`, and hold it again
 * at `DESTORY`. The key fields start as "?" and are found by their names.
 */
#include "ui/movies/MovieHowToPlay.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "rt/Event.h"
#include "rt/GlowFilter.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/GuideArt.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// `field` names the text field and, with "_cap" and "_name" added, its two neighbours, so it must
// be unique. `x` and `y` are the centre of the cap. `color` also picks the shape: 0 means a square
// cap, so a round button can't be pure black.
struct KeyRow {
    const char* field;
    const char* caption;
    double x, y;
    uint32_t color;  // an action button's colour; 0 for a direction key
};

// The keys of the pad on the first page: the four directions as a cross of key caps, the
// six actions as two rows of round arcade buttons, each named in English (as the tips name
// them) and Chinese.
constexpr std::array<KeyRow, 10> KEYS = {{
    {"txt_up", "UP 上", 160, 138, 0},
    {"txt_down", "DOWN 下", 160, 238, 0},
    {"txt_left", "LEFT 左", 80, 188, 0},
    {"txt_right", "RIGHT 右", 240, 188, 0},
    {"txt_attack", "ATTACK 攻击", 330, 148, 0xD8402E},
    {"txt_jump", "JUMP 跳跃", 415, 148, 0x3A7BE0},
    {"txt_dash", "DASH 冲刺", 500, 148, 0x3AA85A},
    {"txt_skill", "SKILL 技能", 330, 238, 0x8A4AC8},
    {"txt_bisha", "SUPER 大招", 415, 238, 0xE0A020},
    {"txt_special", "SPECIAL 特殊", 500, 238, 0x2AA8B8},
}};

// Each page ends one frame before the next begins: page 1 fills frames 2 to 400, page 2 frames 401
// to 800 and page 3 frames 801 to 1180.
constexpr int PAGE2 = 401;
constexpr int PAGE3 = 801;
constexpr double TIPS_X = 52, TIPS_Y = 330;

std::shared_ptr<rt::TextField> keyField() {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format{.size = 22, .color = UIArt::WHITE, .bold = true};
    format.align = rt::TextFormat::Align::Center;
    // Set as the default before any text, so that a key name written later keeps the size, weight
    // and centring.
    field->setDefaultTextFormat(format);
    field->selectable = false;
    field->mouseEnabled = false;
    field->setWidth(70);
    field->setHeight(32);
    field->setText("?");
    // A small blur with a high strength works as a dark outline, which keeps the white text
    // readable on any cap colour.
    field->filters = {std::make_shared<rt::GlowFilter>(UIArt::INK, 1, 3, 3, 6)};
    return field;
}

// A direction key cap standing on its darker side, or an action's round button, domed.
std::shared_ptr<rt::Shape> keyCap(uint32_t color) {
    if (color == 0) return UIArt::keyCap(66, 40, 8, 0x3A4A70, 0x1C2640, UIArt::GOLD, 2);
    auto cap = std::make_shared<rt::Shape>();
    auto& g = cap->graphics;
    // The darker side: radius 30 and 4 lower than the face of radius 28, so it shows mostly below
    // the button.
    g.beginFill(0x0A0E1C);
    g.drawCircle(0, 4, 30);
    g.endFill();
    g.lineStyle(2.5, UIArt::INK);
    // The gradient box is centred on (-4, -6), not on the button, so the light seems to come from
    // the upper left.
    g.beginGradientFill(rt::GradientType::Radial, {UIArt::shade(color, 1.5), color, UIArt::shade(color, 0.55)},
                        {1, 1, 1}, {0, 140, 255}, rt::Graphics::gradientBox(60, 60, 0, -34, -36));
    g.drawCircle(0, 0, 28);
    g.endFill();
    g.lineStyle();
    g.beginFill(UIArt::WHITE, 0.35);
    g.drawEllipse(-15, -22, 24, 10);
    g.endFill();
    return cap;
}

// Everything behind the keys and tips: the backdrop lit from the right, where the lead
// fighter stands ready, the heading's plate, and the panels of the pad and of the tips.
std::shared_ptr<rt::Sprite> backdrop() {
    auto art = GuideArt::scene();
    // Starts at -12 in both directions, which puts the plate's left and top edges outside the
    // view.
    art->addChild(UIArt::plate(-12, -12, 580, 80, 14, 0x3A2A18, 0x140A06, UIArt::GOLD, 2, 0.94));
    art->addChild(UIArt::plate(24, 84, 532, 210, 12, 0x1E2842, 0x0C1222, UIArt::GOLD, 2, 0.88));
    art->addChild(UIArt::plate(24, 306, 532, 222, 12, 0x1E2842, 0x0C1222, UIArt::GOLD, 2, 0.88));
    return art;
}

// Tips, each an English line over its Chinese line, and the page's number.
std::shared_ptr<rt::Sprite> tips(int page, std::initializer_list<std::pair<const char*, const char*>> lines) {
    auto sheet = std::make_shared<rt::Sprite>();
    // Each tip takes 62 units. Three tips start at 0, 62 and 124, so the last Chinese line is at
    // 148; with the sheet at y 330 that is 478, inside the panel that ends at 528. A fourth would
    // start at 516 and run out of it.
    double y = 0;
    for (const auto& [english, chinese] : lines) {
        auto mark = UIArt::arrow(1, 10, UIArt::GOLD);
        mark->x = 0;
        mark->y = y + 12;
        sheet->addChild(mark);
        auto en = UIArt::caption(english, 17, UIArt::WHITE);
        en->x = 14;
        en->y = y;
        sheet->addChild(en);
        auto cn = UIArt::caption(chinese, 14, UIArt::GOLD);
        cn->x = 14;
        cn->y = y + 24;
        sheet->addChild(cn);
        y += 62;
    }
    auto turn = UIArt::caption("A / D  PAGE  翻页", 12, UIArt::RIM);
    turn->x = 494 - turn->width();  // right-aligned under the dots
    turn->y = 12;
    sheet->addChild(turn);
    // The count of three is fixed here and must agree with the number of pages; the dots stand at
    // x 436, 452 and 468.
    for (int dot = 1; dot <= 3; ++dot) {
        auto d = UIArt::box(420 + dot * 16, -2, 10, 10, dot == page ? UIArt::GOLD : UIArt::PANEL, 1, 1,
                            dot == page ? UIArt::INK : UIArt::RIM);
        sheet->addChild(d);
    }
    return sheet;
}

}  // namespace

MovieHowToPlay::MovieHowToPlay() : MovieClip(DESTORY) {
    label(2, "page1");
    label(PAGE2, "page2");
    label(PAGE3, "page3");
    label(SKIP, "skip");
    label(DESTORY, "destory");
    // The backdrop alone lasts through `DESTORY`; the other pieces end at `END` or earlier, so the
    // last frame shows it without keys, tips or fade.
    place(1, DESTORY, "bgart", backdrop);
    place(1, END, "heading", [] { return UIArt::headingPair("HOW TO PLAY", "操作说明", 30, 15, 38); }).at(280, 2);
    for (const auto& key : KEYS) {
        // Capturing a reference is sound even if the factory runs later, because `KEYS` lives as
        // long as the program.
        place(1, END, std::string(key.field) + "_cap", [&key] { return keyCap(key.color); }).at(key.x, key.y);
        place(1, END, key.field, keyField).at(key.x - 35, key.y - 17);
        // The caption hangs lower under a round button, which reaches further down: ATTACK's is at
        // 148 + 32 = 180, UP's at 138 + 24 = 162.
        place(1, END, std::string(key.field) + "_name", [&key] { return UIArt::centredCaption(key.caption, 12, UIArt::WHITE); })
            .at(key.x, key.y + (key.color ? 32 : 24));
    }
    place(2, PAGE2 - 1, "page1", [] {
        return tips(1, {{"Menus: J chooses, Esc goes back.", "菜单：J 确定，Esc 返回。"},
                        {"Hold DOWN to guard; Esc pauses a fight.", "按住下方向可以防御；对战中按 Esc 暂停。"},
                        {"Move with the direction keys; DASH dashes.", "方向键移动，冲刺键冲刺。"}});
    }).at(TIPS_X, TIPS_Y);
    place(PAGE2, PAGE3 - 1, "page2", [] {
        return tips(2, {{"ATTACK near the opponent for a combo;", "靠近对手按攻击可以连打；"},
                        {"UP or DOWN with it for other moves.", "上或下加攻击出其他招式。"},
                        {"SKILL and SUPER spend gauges that hits fill.", "技能消耗能量，大招消耗气；攻击和受击时积累。"}});
    }).at(TIPS_X, TIPS_Y);
    place(PAGE3, SKIP - 1, "page3", [] {
        return tips(3, {{"SPECIAL calls your assist into the fight.", "特殊键呼叫援护角色。"},
                        {"Hits in a row raise the combo and score.", "连续命中会增加连击数和得分。"},
                        {"Knock out the foe, or lead when time is up.", "击倒对手或在时间结束时领先即赢得回合。"}});
    }).at(TIPS_X, TIPS_Y);
    place(2, END, "skip_btn", [] {
        auto btn = UIArt::button("SKIP  跳过", 150, 40, 18);
        btn->buttonMode = true;
        return btn;
    }).at(628, 552);
    place(SKIP, END, "fade", [] {
        auto fade = std::make_shared<rt::Shape>();
        // The fill is opaque; the darkening comes from the alpha that the frame scripts below set.
        fade->graphics.beginFill(0x000000);
        fade->graphics.drawRect(0, 0, 800, 600);
        fade->graphics.endFill();
        return fade;
    });
    frame(1, [this] { stop(); });
    for (int f = SKIP; f <= END; ++f) {
        frame(f, [this, f] {
            // Rises in 31 equal steps, from 1/31 on frame 1181 to exactly 1 on frame 1211.
            if (auto fade = getChildByName("fade")) fade->alpha = double(f - SKIP + 1) / (END - SKIP + 1);
        });
    }
    frame(END, [this] {
        // Stopping comes before the event, so a listener that moves the clip on isn't halted
        // afterwards.
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
    // Playback halts at `END`, so this frame is reached when the clip is sent there from outside.
    frame(DESTORY, [this] { stop(); });
}

}  // namespace qarn::uimovies
