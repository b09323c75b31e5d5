#include "ui/movies/MovieHowToPlay.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

struct KeyRow {
    const char* field;
    const char* caption;
    double x, y;
};

// The key caps of the first page: the four directions as a cross, the actions in a row,
// each named in English (as the tips name them) and Chinese.
constexpr std::array<KeyRow, 10> KEYS = {{
    {"txt_up", "UP 上", 170, 150},
    {"txt_down", "DOWN 下", 170, 250},
    {"txt_left", "LEFT 左", 90, 200},
    {"txt_right", "RIGHT 右", 250, 200},
    {"txt_attack", "ATTACK 攻击", 400, 150},
    {"txt_jump", "JUMP 跳跃", 490, 150},
    {"txt_dash", "DASH 冲刺", 580, 150},
    {"txt_skill", "SKILL 技能", 400, 250},
    {"txt_bisha", "SUPER 大招", 490, 250},
    {"txt_special", "SPECIAL 特殊", 580, 250},
}};

constexpr int PAGE2 = 401;
constexpr int PAGE3 = 801;

std::shared_ptr<rt::TextField> keyField() {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format{.size = 22, .color = UIArt::GOLD, .bold = true};
    format.align = rt::TextFormat::Align::Center;
    field->setDefaultTextFormat(format);
    field->selectable = false;
    field->mouseEnabled = false;
    field->setWidth(70);
    field->setHeight(32);
    field->setText("?");
    return field;
}

std::shared_ptr<rt::Shape> keyCap() {
    auto cap = std::make_shared<rt::Shape>();
    cap->graphics.lineStyle(2, UIArt::GOLD);
    cap->graphics.beginFill(0x2A3650);
    cap->graphics.drawRoundRect(0, 0, 70, 44, 8, 8);
    cap->graphics.endFill();
    return cap;
}

// Tips, each an English line over its Chinese line.
std::shared_ptr<rt::Sprite> tips(std::initializer_list<std::pair<const char*, const char*>> lines) {
    auto page = std::make_shared<rt::Sprite>();
    double y = 0;
    for (const auto& [english, chinese] : lines) {
        auto en = UIArt::caption(english, 18, UIArt::WHITE);
        en->y = y;
        page->addChild(en);
        auto cn = UIArt::caption(chinese, 15, UIArt::GOLD);
        cn->y = y + 24;
        page->addChild(cn);
        y += 52;
    }
    return page;
}

}  // namespace

MovieHowToPlay::MovieHowToPlay() : MovieClip(DESTORY) {
    label(SKIP, "skip");
    label(DESTORY, "destory");
    place(1, DESTORY, "bgart", UIArt::backdrop);
    place(1, END, "heading", [] { return UIArt::centredCaption("HOW TO PLAY  操作说明", 32, UIArt::GOLD); })
        .at(400, 40);
    for (const auto& key : KEYS) {
        place(1, END, std::string(key.field) + "_cap", keyCap).at(key.x - 35, key.y - 22);
        place(1, END, key.field, keyField).at(key.x - 35, key.y - 16);
        place(1, END, std::string(key.field) + "_name", [&key] { return UIArt::centredCaption(key.caption, 12, UIArt::WHITE); })
            .at(key.x, key.y + 24);
    }
    place(2, PAGE2 - 1, "page1", [] {
        return tips({{"Menus: J chooses, Esc goes back. In a fight Esc pauses.", "菜单：J 确定，Esc 返回。对战中按 Esc 暂停。"},
                     {"Hold DOWN to guard.", "按住下方向可以防御。"},
                     {"Move with the direction keys; DASH dashes.", "方向键移动，冲刺键冲刺。"}});
    }).at(100, 320);
    place(PAGE2, PAGE3 - 1, "page2", [] {
        return tips({{"ATTACK near the opponent for a combo; UP or DOWN with it for other moves.",
                      "靠近对手按攻击可以连打；上或下加攻击出其他招式。"},
                     {"SKILL uses energy, SUPER the super gauge; hits fill them.", "技能消耗能量，大招消耗气；攻击和受击时积累。"},
                     {"SPECIAL calls your assist.", "特殊键呼叫援护角色。"}});
    }).at(100, 320);
    place(PAGE3, SKIP - 1, "page3", [] {
        return tips({{"Hits in a row raise the combo and the score.", "连续命中会增加连击数和得分。"},
                     {"Knock the opponent out, or lead when time runs out.", "击倒对手或在时间结束时领先即赢得回合。"},
                     {"Good luck!", "祝你好运！"}});
    }).at(100, 320);
    place(2, END, "skip_btn", [] {
        auto btn = std::make_shared<rt::Sprite>();
        btn->addChild(UIArt::panel(0, 0, 150, 40));
        auto caption = UIArt::caption("SKIP  跳过", 18, UIArt::WHITE);
        caption->x = (150 - caption->width()) / 2;
        caption->y = (40 - caption->height()) / 2;
        btn->addChild(caption);
        btn->buttonMode = true;
        return btn;
    }).at(620, 540);
    place(SKIP, END, "fade", [] {
        auto fade = std::make_shared<rt::Shape>();
        fade->graphics.beginFill(0x000000);
        fade->graphics.drawRect(0, 0, 800, 600);
        fade->graphics.endFill();
        return fade;
    });
    frame(1, [this] { stop(); });
    for (int f = SKIP; f <= END; ++f) {
        frame(f, [this, f] {
            if (auto fade = getChildByName("fade")) fade->alpha = double(f - SKIP + 1) / (END - SKIP + 1);
        });
    }
    frame(END, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
    frame(DESTORY, [this] { stop(); });
}

}  // namespace qarn::uimovies
