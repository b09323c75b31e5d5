/*
 * Adapts the game to a phone: builds the main and settings menus as script objects, picks the
 * inputs for the menu and the players, passes saves on and applies the quality settings. A
 * keyboard, when present, adds two-player entries, key set-up rows and keyboard inputs. The player
 * lists from getGameInput hold local and network inputs side by side, and updateInputConfig
 * enables one sort while disabling the other. Menus carry their actions as wrapped functions, or
 * as a setting's key with a list of options.
 */
#include "mob/GameInterfaceManager.h"

#include <initializer_list>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "map/MapMain.h"
#include "mob/ctrls/AdManager.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/data/SettingsFile.h"
#include "mob/input/InputManager.h"
#include "mob/launch.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/views/JoyStickSetUI.h"
#include "mob/views/ViewManager.h"
#include "rt/Array.h"
#include "rt/Capabilities.h"
#include "rt/Function.h"
#include "rt/Runtime.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "state/GameState.h"
#include "utils/URL.h"

namespace qarn {

namespace {

using Caption = std::pair<const char*, const char*>;  // txt, cn

// Makes one entry with its two captions. Children are built by calling this again with a caption
// alone, so a menu is at most two levels deep. An entry without children gets no "children"
// property at all, not an empty list.
rt::ObjectPtr menuEntry(Caption caption, std::initializer_list<Caption> children = {}) {
    auto o = rt::make<rt::Object>();
    o->set("txt", caption.first);
    o->set("cn", caption.second);
    if (children.size() == 0) return o;
    auto list = rt::make<rt::Array>();
    for (const Caption& child : children) list->items.emplace_back(menuEntry(child));
    o->set("children", rt::Value(list));
    return o;
}

// The LAN entry opens the LAN screen.
rt::ObjectPtr lanEntry() {
    auto o = menuEntry({"LAN BATTLE", "局域网对战"});
    o->set("func", rt::Value(rt::Function::wrap([] { LANGameCtrl::I()->goLANGameState(); })));
    return o;
}

// One choice of a settings row. The value keeps its own type, number or text, and need not look
// like the label: "50%" of LIFE carries 0.5, and "∞" of TIME carries -1.
struct Option {
    const char* label;
    const char* cn;
    rt::Value value;
};

rt::ObjectPtr settingRow(Caption caption, const char* key, std::initializer_list<Option> options) {
    auto row = menuEntry(caption);
    // The property name is spelled "optoinKey", and whatever reads the row has to use the same
    // spelling.
    row->set("optoinKey", key);
    auto list = rt::make<rt::Array>();
    for (const Option& option : options) {
        auto o = rt::make<rt::Object>();
        o->set("label", option.label);
        o->set("cn", option.cn);
        o->set("value", option.value);
        list->items.emplace_back(o);
    }
    row->set("options", rt::Value(list));
    return row;
}

// Opens the gamepad binding page of player 1 over the settings list.
rt::ObjectPtr gamepadRow() {
    auto row = menuEntry({"GAMEPAD SET", "手柄设置"});
    row->set("select", rt::Value(rt::Function::wrap([] { ViewManager::I()->goP1JoyStickSet(); })));
    return row;
}

// "JOY SET": a button row that opens the touch-button settings over the settings screen.
rt::ObjectPtr joySetRow() {
    auto row = menuEntry({"JOY SET", "按钮设置"});
    row->set("select", rt::Value(rt::Function::wrap([] { ViewManager::I()->setScreenBtns(); })));
    return row;
}

// The phone's own values of a quality: fight frame rate, shine rate, smoothing, shadows
// and screen shakes.
struct MobileQuality {
    const char* name;
    int fps;
    int shine;
    bool smoothing, shadow, shake;
};
// applyConfig finds a row by comparing these names with the settings' quality text. They must stay
// equal to the values offered by the QUALITY row in getSettingMenu; a quality missing here would
// leave the previous values in force.
constexpr MobileQuality MOBILE_QUALITIES[] = {
    {"best", 60, 15, true, true, true},
    {"high", 60, 10, false, true, true},
    {"medium", 30, 10, false, true, true},
    {"low", 30, 0, false, false, false},
};

// "www.example.org" of "https://www.example.org/qarn/".
std::string hostOf(std::string_view url) {
    // Shortens only the local view, so the caller's address keeps its scheme.
    if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    // Without a slash find gives npos, and substr then keeps the whole rest, so a bare host passes
    // through unchanged.
    return std::string(url.substr(0, url.find('/')));
}

// The link leads to the address returned by URL::markURL, while the reader sees just the host name
// of the plain one.
std::string linkLine(const char* caption, std::string_view url) {
    return std::string(caption) + "<a href=\"" + URL::markURL(url) + "\" target=\"_blank\">" + hostOf(url) +
           "</a><br/>";
}

}  // namespace

void GameInterfaceManager::initTitleUI(const rt::DisplayObjectPtr&) {}

void GameInterfaceManager::moreGames() { AdManager::I()->showVideoAd(); }

void GameInterfaceManager::saveGame(const rt::ObjectPtr& data) { SettingsFile::save(data); }

rt::Value GameInterfaceManager::loadGame() { return SettingsFile::load(); }

// Gives the inputs for one role, with the keyboard last when there is one. Without a keyboard, P2
// is left with the network input alone. An unknown type gives nullopt, which a caller can tell
// apart from a list.
std::optional<std::vector<GameInputPtr>> GameInterfaceManager::getGameInput(const std::string& type) {
    auto& in = *InputManager::I();
    std::vector<GameInputPtr> list;
    GameInputPtr key;
    if (type == "MENU") {
        list = {in.screen_menu, in.joy_menu};
        key = in.key_menu;
    } else if (type == "P1") {
        list = {in.screen_p1, in.joy_p1, in.socket_input_p1};
        key = in.key_p1;
    } else if (type == "P2") {
        list = {in.socket_input_p2};
        key = in.key_p2;
    } else {
        return std::nullopt;
    }
    if (hasKeyboard()) list.push_back(key);
    return list;
}

// Builds new objects on each call, so changes made to one returned menu do not show up in the
// next.
rt::Value GameInterfaceManager::getGameMenu() {
    // Two players share a keyboard; a phone has only one player's controls.
    if (hasKeyboard())
        return rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{
            menuEntry({"TEAM PLAY", "小队模式"},
                      {{"TEAM ACRADE", "闯关模式"}, {"TEAM VS PEOPLE", "2P对战"}, {"TEAM VS CPU", "对战电脑"}}),
            menuEntry({"SINGLE PLAY", "单人模式"},
                      {{"SINGLE ACRADE", "闯关模式"}, {"SINGLE VS PEOPLE", "2P对战"}, {"SINGLE VS CPU", "对战电脑"}}),
            lanEntry(),
            menuEntry({"OPTION", "游戏设置"}),
            menuEntry({"TRAINING", "练习模式"}),
        }));
    return rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{
        menuEntry({"TEAM PLAY", "小队模式"}, {{"TEAM ACRADE", "闯关模式"}, {"TEAM VS CPU", "对战电脑"}}),
        menuEntry({"SINGLE PLAY", "单人模式"}, {{"SINGLE ACRADE", "闯关模式"}, {"SINGLE VS CPU", "对战电脑"}}),
        lanEntry(),
        menuEntry({"OPTION", "游戏设置"}),
        menuEntry({"TRAINING", "练习模式"}),
    }));
}

rt::Value GameInterfaceManager::getSettingMenu() {
    // Used by both the SOUND and BGM rows. settingRow copies the options into new objects, so the
    // two rows share nothing afterwards.
    const std::initializer_list<Option> volume = {
        {"0%", "0%", 0}, {"10%", "10%", 0.1}, {"30%", "30%", 0.3}, {"50%", "50%", 0.5}, {"70%", "70%", 0.7},
        {"100%", "100%", 1}};
    auto rows = rt::make<rt::Array>(std::vector<rt::Value>{
        joySetRow(),
        settingRow({"COM LEVEL", "电脑等级"}, "AI_level",
                   {{"VERY EASY", "非常简单", 1}, {"EASY", "简单", 2}, {"NORMAL", "正常", 3}, {"HARD", "困难", 4},
                    {"VERY HARD", "非常困难", 5}, {"HELL", "地狱", 6}}),
        settingRow({"LIFE", "生命值"}, "fighterHP",
                   {{"50%", "50%", 0.5}, {"100%", "100%", 1}, {"200%", "200%", 2}, {"300%", "300%", 3},
                    {"500%", "500%", 5}}),
        settingRow({"TIME", "对战时间"}, "fightTime",
                   {{"30s", "30秒", 30}, {"60s", "60秒", 60}, {"90s", "90秒", 90}, {"∞", "无限制", -1}}),
        settingRow({"SCREEN MODE", "屏幕模式"}, "screenMode",
                   {{"FILL", "拉伸", ExtendConfig::SCREEN_MODE_FILL}, {"CENTER", "等比例", ExtendConfig::SCREEN_MODE_CENTER}}),
        settingRow({"SOUND", "游戏音效"}, "soundVolume", volume),
        settingRow({"BGM", "背景音乐"}, "bgmVolume", volume),
        settingRow({"QUALITY", "画质等级"}, "quality",
                   {{"LOW", "低", "low"}, {"MEDIUM", "中", "medium"}, {"HIGH", "高", "high"}, {"BEST", "最高", "best"}}),
        gamepadRow(),
    });
    // Inserted at index 1, the key pages follow JOY SET: the order becomes JOY SET, P1 KEY SET, P2
    // KEY SET, COM LEVEL. The rows after them move down by two.
    if (hasKeyboard())
        rows->items.insert(rows->items.begin() + 1, {rt::Value(menuEntry({"P1 KEY SET", "玩家1 按键设置"})),
                                                     rt::Value(menuEntry({"P2 KEY SET", "玩家2 按键设置"}))});
    return rt::Value(rows);
}

bool GameInterfaceManager::hasKeyboard() { return rt::Capabilities::keyboard(); }

// Sets up the inputs for local play or for a LAN match, in which this device is either host or
// client. It has to run again when that role or the bindings change, since it copies the present
// state into the inputs.
bool GameInterfaceManager::updateInputConfig() {
    auto& in = *InputManager::I();
    const bool host = LANServerCtrl::I()->active;
    const bool lan = host || LANClientCtrl::I()->active;
    // In a LAN match the local inputs stop acting for the players directly; the two socket inputs
    // take their place.
    for (const GameInputPtr& local : std::initializer_list<GameInputPtr>{in.screen_menu, in.screen_p1, in.joy_menu, in.joy_p1,
                                                                         in.key_menu, in.key_p1, in.key_p2})
        local->setEnabled(!lan);
    in.socket_input_p1->setEnabled(lan);
    in.socket_input_p2->setEnabled(lan);
    // The keyboard's bindings are the settings' own, set on the key set-up page.
    const auto& settings = *GameData::I()->config;
    in.key_menu->setConfig(settings.key_menu);
    in.key_p1->setConfig(settings.key_p1);
    in.key_p2->setConfig(settings.key_p2);
    if (lan) {
        // The host plays as player 1 and the client as player 2, yet both use their own player 1
        // controls. On a client, socket_input_p2 therefore draws on screen_p1, joy_p1 and, with a
        // keyboard, key_p1. These were disabled above as direct inputs but still serve as sources
        // here.
        auto& socket = host ? in.socket_input_p1 : in.socket_input_p2;
        std::vector<GameInputPtr> sources{in.screen_p1, in.joy_p1};
        if (hasKeyboard()) sources.push_back(in.key_p1);
        socket->setInputers(std::move(sources));
    } else {
        // Gamepad bindings are refreshed only outside a LAN match; during one, the gamepad keeps
        // those it had.
        in.joy_menu->setConfig(config()->joyMenuConfig);
        in.joy_p1->setConfig(config()->joy1Config);
    }
    return true;
}

void GameInterfaceManager::afterBuildGame() {
    auto state = GameCtrl::I()->gameState;
    auto map = state ? state->getMap() : nullptr;
    // There may be no fight screen or no stage yet, and a stage may lack some of its layers, so
    // each is checked.
    if (!map) return;
    // The cache follows the layer's moves and scale without a new drawing.
    if (map->mapLayer) map->mapLayer->cacheAsBitmap = true;
    if (map->frontLayer) map->frontLayer->cacheAsBitmap = true;
    if (map->frontFixLayer) map->frontFixLayer->cacheAsBitmap = true;
    if (map->bgLayer) map->bgLayer->cacheAsBitmap = true;
}

void GameInterfaceManager::applyConfig(ConfigVO& settings) {
    for (const MobileQuality& q : MOBILE_QUALITIES) {
        // "medium", for example, sets 30 frames, shine 10, no smoothing, and leaves shadows and
        // shakes on. A quality that matches no row changes none of these values, but the size
        // update and the pad rebuild below still run.
        if (settings.quality != q.name) continue;
        GameConfig::setGameFps(q.fps);
        GameConfig::FPS_SHINE_EFFECT = q.shine;
        EffectCtrl::EFFECT_SMOOTHING = q.smoothing;
        EffectCtrl::SHADOW_ENABLED = q.shadow;
        EffectCtrl::SHAKE_ENABLED = q.shake;
    }
    if (auto entry = launch::I()) entry->updateSize();
    ScreenPadManager::reBuild();
}

rt::DisplayObjectPtr GameInterfaceManager::getCreadits(const std::string& text) {
    auto view = rt::make<rt::Sprite>();
    auto field = rt::make<rt::TextField>();
    field->setDefaultTextFormat({.font = "微软雅黑", .size = 20, .color = 0xFFFF00, .leading = 15});
    field->setMultiline(true);
    field->setAutoSize(rt::TextField::AutoSize::Left);
    field->x = 50;
    field->y = 30;
    // The English version drops the given credits text entirely and shows just the two links.
    std::string html = ENGLISH_VERSION ? "" : text;
    html += linkLine(ENGLISH_VERSION ? "website : " : "游戏官网 : ", URL::WEBSITE_URL);
    html += linkLine(ENGLISH_VERSION ? "bbs : " : "游戏论坛 : ", URL::BBS_URL);
    field->setHtmlText(html);
    view->addChild(field);
    return view;
}

}  // namespace qarn
