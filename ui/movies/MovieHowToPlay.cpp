#include "ui/movies/MovieHowToPlay.h"

#include <algorithm>
#include <array>
#include <memory>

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

// The key caps of the first page: the four directions as a cross, the actions in a row.
constexpr std::array<KeyRow, 10> KEYS = {{
    {"txt_up", "上", 170, 150},
    {"txt_down", "下", 170, 250},
    {"txt_left", "左", 90, 200},
    {"txt_right", "右", 250, 200},
    {"txt_attack", "攻击", 400, 150},
    {"txt_jump", "跳跃", 490, 150},
    {"txt_dash", "冲刺", 580, 150},
    {"txt_skill", "技能", 400, 250},
    {"txt_bisha", "大招", 490, 250},
    {"txt_special", "特殊", 580, 250},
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

std::shared_ptr<rt::Sprite> tips(std::initializer_list<const char*> lines) {
    auto page = std::make_shared<rt::Sprite>();
    double y = 0;
    for (const char* line : lines) {
        auto text = UIArt::caption(line, 20, UIArt::WHITE);
        text->y = y;
        page->addChild(text);
        y += 36;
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
        place(1, END, std::string(key.field) + "_name", [&key] { return UIArt::centredCaption(key.caption, 14, UIArt::WHITE); })
            .at(key.x, key.y + 24);
    }
    place(2, PAGE2 - 1, "page1", [] {
        return tips({"方向键移动，按两次前冲刺。", "靠近对手时按攻击可以连打。", "跳跃中也能攻击和使用技能。"});
    }).at(120, 330);
    place(PAGE2, PAGE3 - 1, "page2", [] {
        return tips({"技能和大招消耗能量，能量在攻击和受击时积累。", "按住后方向可以防御。",
                     "特殊键呼叫援护角色。"});
    }).at(120, 330);
    place(PAGE3, SKIP - 1, "page3", [] {
        return tips({"连续命中会增加连击数和得分。", "击倒对手或在时间结束时领先即赢得回合。", "祝你好运！"});
    }).at(120, 330);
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
