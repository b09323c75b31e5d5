/*
 * Lays rows out along one axis, keeps one of them current and turns keys, taps, hover and clicks
 * into cursor moves, option steps and choices. Filling ends in afterFill, which places the cursor
 * and registers render; from then on render polls the keys and carries the scroll animation into
 * the clip window. Rows report to the list, which sends events of its own to its listeners. The
 * fields direct, startX, startY and gap are read while rows are added, so they must be set before
 * filling.
 */
#include "ui/SetBtnGroup.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/GameConfig.h"
#include "ctrl/SoundCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "input/GameInputer.h"
#include "interfaces/GameInterface.h"
#include "interfaces/SetBtnEvent.h"
#include "rt/Capabilities.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/Log.h"
#include "rt/MouseEvent.h"
#include "rt/TouchEvent.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "ui/movies/UIArt.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(SetBtnGroup);

namespace {

// The list scrolls only with this many rows or more.
constexpr size_t SCROLL_MIN_ROWS = 8;

std::string textOf(const rt::Object& o, std::string_view key) {
    rt::Value v = o.get(key);
    return v.isNone() ? std::string() : v.toString();
}

// Option records of a plain row: [{ label, cn, value }]; none when the row has none.
std::optional<std::vector<SetBtn::Option>> optionsOf(const rt::Value& v) {
    auto list = v.as<rt::Array>();
    if (!list) return std::nullopt;
    std::vector<SetBtn::Option> options;
    for (const rt::Value& item : list->items) {
        auto o = item.as<rt::Object>();
        if (!o) continue;
        options.push_back({textOf(*o, "label"), textOf(*o, "cn"), o->get("value")});
    }
    return options;
}

using OptionRow = std::tuple<const char*, const char*, rt::Value>;  // label, cn, value

rt::ObjectPtr settingRow(const char* txt, const char* cn, const char* key = nullptr,
                         const std::vector<OptionRow>& options = {}) {
    auto row = rt::make<rt::Object>();
    row->set("txt", txt);
    row->set("cn", cn);
    if (!key) return row;
    auto list = rt::make<rt::Array>();
    for (const auto& [label, optionCn, value] : options) {
        auto o = rt::make<rt::Object>();
        o->set("label", label);
        o->set("cn", optionCn);
        o->set("value", value);
        list->items.emplace_back(o);
    }
    row->set("options", rt::Value(list));
    // The spelling "optoinKey" is the one initMainSet reads from each record, so the two must
    // change together.
    row->set("optoinKey", key);
    return row;
}

}  // namespace

SetBtnGroup::SetBtnGroup() {
    if (GameConfig::TOUCH_MODE) scaleX = scaleY = 1.1;
}

// The listeners capture the list weakly because the list itself stores them; a strong capture
// would keep it alive for good. They are kept as fields so that destory can hand the same ones to
// removeEventListener.
void SetBtnGroup::init() {
    std::weak_ptr<SetBtnGroup> weak = self<SetBtnGroup>();
    auto on = [weak](void (SetBtnGroup::*handler)(rt::Event&)) {
        return rt::Listener([weak, handler](rt::Event& e) {
            if (auto g = weak.lock()) ((*g).*handler)(e);
        });
    };
    selectListener_ = on(&SetBtnGroup::onRowSelect);
    optionListener_ = on(&SetBtnGroup::onRowOption);
    tapListener_ = on(&SetBtnGroup::onRowTap);
    overListener_ = on(&SetBtnGroup::onRowOver);
    clickListener_ = on(&SetBtnGroup::onRowClick);
    renderFunc_ = rt::Function::wrap([weak] {
        if (auto g = weak.lock()) g->render();
    });
}

void SetBtnGroup::initScroll(double W, double H) {
    scrollWindow_ = rt::Rectangle{0, 0, W, H};
    scrollProxy_->y = 0;
    scrollRect = scrollWindow_;
}

// Option values have to equal what the config returns for the row's key, since initMainSet finds
// the current option by comparing them; a config value without a match leaves the row on its first
// option.
std::shared_ptr<rt::Array> SetBtnGroup::getDefaultSettingMenu() {
    auto percents = [](std::initializer_list<std::pair<const char*, double>> list) {
        std::vector<OptionRow> rows;
        for (auto [label, value] : list) rows.emplace_back(label, label, value);
        return rows;
    };
    const auto life = percents({{"50%", 0.5}, {"100%", 1}, {"200%", 2}, {"300%", 3}, {"500%", 5}});
    const auto volume = percents({{"0%", 0}, {"10%", 0.1}, {"30%", 0.3}, {"50%", 0.5}, {"70%", 0.7}, {"100%", 1}});
    return rt::make<rt::Array>(std::vector<rt::Value>{
        settingRow("P1 KEY SET", "玩家1 按键设置"),
        settingRow("P2 KEY SET", "玩家2 按键设置"),
        settingRow("COM LEVEL", "电脑等级", "AI_level",
                   {{"VERY EASY", "非常简单", 1},
                    {"EASY", "简单", 2},
                    {"NORMAL", "正常", 3},
                    {"HARD", "困难", 4},
                    {"VERY HARD", "非常困难", 5},
                    {"HELL", "地狱", 6}}),
        settingRow("OPERATE MODE", "按键操作模式", "keyInputMode", {{"NORMAL", "正常模式", 0}, {"CLASSIC", "经典模式", 1}}),
        settingRow("LIFE", "生命值", "fighterHP", life),
        settingRow("TIME", "对战时间", "fightTime",
                   {{"30s", "30秒", 30}, {"60s", "60秒", 60}, {"90s", "90秒", 90}, {"∞", "无限制", -1}}),
        settingRow("SOUND", "游戏音效", "soundVolume", volume),
        settingRow("BGM", "背景音乐", "bgmVolume", volume),
        settingRow("QUALITY", "画质等级", "quality",
                   {{"LOW", "低", "low"}, {"MEDIUM", "中", "medium"}, {"HIGH", "高", "high"}, {"BEST", "最高", "best"}}),
    });
}

void SetBtnGroup::initMainSet() {
    rt::Value table = GameInterface::instance ? GameInterface::instance->getSettingMenu() : rt::Value();
    auto rowsTable = table.as<rt::Array>();
    if (!rowsTable) rowsTable = getDefaultSettingMenu();
    for (const rt::Value& item : rowsTable->items) {
        auto record = item.as<rt::Object>();
        if (!record) {
            rt::Log::trace("SetBtnGroup.initMainSet :: skipped a row that is no object: " + item.toString());
            continue;
        }
        auto row = addBtn(textOf(*record, "txt"), textOf(*record, "cn"), optionsOf(record->get("options")));
        if (auto select = record->get("select").as<rt::Function>()) row->onSelect = [select] { select->invoke({}); };
        row->optionKey = textOf(*record, "optoinKey");
        // Runs after addBtn has given the row its options, and before afterFill hovers the first
        // row, so that the underline's caption already names the configured option.
        if (!row->optionKey.empty()) row->setOptionByValue(GameData::I()->config->getValueByKey(row->optionKey));
    }
    addBtn("APPLY", "应用", std::nullopt);
    afterFill(0);
}

void SetBtnGroup::initKeySet() {
    setBtnData({{.label = "SET ALL", .cn = "设置全部"},
                {.label = "SET DEFAULT", .cn = "还原默认按键"},
                {.label = "APPLY", .cn = "应用"},
                {.label = "CANCEL", .cn = "取消"}});
}

void SetBtnGroup::setBtnData(const std::vector<BtnData>& data, int defaultSelect) {
    for (const BtnData& d : data) {
        auto row = addBtn(d.label, d.cn, d.options);
        row->optionKey = d.optoinKey;
        if (!d.optionValue.isNone()) row->setOptionByValue(d.optionValue);
    }
    afterFill(defaultSelect);
}

SetBtnPtr SetBtnGroup::addBtn(const std::string& label, const std::string& cn,
                              const std::optional<std::vector<SetBtn::Option>>& options) {
    auto row = rt::make<SetBtn>(label, cn);
    if (GameConfig::TOUCH_MODE) {
        row->addEventListener(rt::TouchEvent::TOUCH_TAP, tapListener_);
        // A mouse alone (the desktop window) never taps: it clicks. It takes no hover, so
        // that a pointer resting where a list comes up leaves the cursor to the keys.
        if (rt::Capabilities::mouseOnly()) row->addEventListener(rt::MouseEvent::CLICK, clickListener_);
    } else {
        row->addEventListener(rt::MouseEvent::ROLL_OVER, overListener_);
        row->addEventListener(rt::MouseEvent::CLICK, clickListener_);
    }
    // The index is taken before the row is stored, so the first row sits at the start itself. With
    // the default startY 50 and gap 75, the fourth vertical row gets y = 50 + 75 * 3 = 275.
    const double i = static_cast<double>(rows_.size());
    row->x = direct == 1 ? startX : startX + gap * i;
    row->y = direct == 1 ? startY + gap * i : startY;
    addChild(row);
    // A row gets one of the two listeners. A setting row's SELECT therefore never reaches
    // onRowSelect, and its onSelect is not run by the list.
    if (options && !options->empty()) {
        row->setOption(*options);
        row->addEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
    } else {
        row->addEventListener(SetBtnEvent::SELECT, selectListener_);
    }
    rows_.push_back(row);
    return row;
}

// The arrow has to exist before setArrowIndex moves it, and it is added after the rows. It is made
// once and the poll registered once, so adding more rows later reuses both.
void SetBtnGroup::afterFill(int defaultSelect) {
    if (!arrow_) arrow_ = ResUtils::I()->createDisplayObject(ResUtils::common_ui, "select_arrow_mc");
    addChild(arrow_);
    setArrowIndex(defaultSelect);
    if (!rendering_) {
        rendering_ = true;
        GameRender::add(renderFunc_, rt::Value(self<SetBtnGroup>()));
    }
    GameInputer::focus();
    GameInputer::enabled = true;
}

// Wrapping goes to the opposite end and does not count the overshoot: with 10 rows, -1 gives 9,
// and both 10 and 15 give 0. An unchanged index returns first, so hovering over the current row
// makes no sound.
void SetBtnGroup::setArrowIndex(int id, bool sound) {
    if (id == arrowIndex_ || rows_.empty()) return;
    const int last = static_cast<int>(rows_.size()) - 1;
    if (id < 0) id = last;
    if (id > last) id = 0;
    arrowIndex_ = id;
    const SetBtnPtr& current = rows_[static_cast<size_t>(id)];
    arrow_->x = current->x - 10;
    arrow_->y = current->y + 15;
    current->hover();
    for (const auto& row : rows_)
        if (row != current) row->hoverOut();
    if (sound) SoundCtrl::I()->sndSelect();
    scroll();
}

// Example with window height 500, endY 0, startY 50, gap 75, 10 rows and scale 1: each index adds
// 75 - (500 - 50) / 10 = 30, so index 9 asks for 270. If that row spans 725 to 785, lowest is 285,
// which wins. Flooring to whole steps gives 225, which would cut the row off, so the ceiling, 300,
// is used.
void SetBtnGroup::scroll() {
    if (!scrollWindow_ || direct != 1 || rows_.size() < SCROLL_MIN_ROWS) return;
    const double end = endY != 0 ? endY : scrollWindow_->height;
    if (scrollWindow_->height * scaleY < end) return;
    const double n = static_cast<double>(rows_.size());
    double top = -arrowIndex_ * ((end - startY) / n - gap);
    // In a long list the share per row is smaller than a row with its caption, so the
    // window moves on just far enough to show the whole current row.
    const rt::Rectangle row = rows_[static_cast<size_t>(arrowIndex_)]->getBounds(this);
    const double lowest = row.bottom() - scrollWindow_->height;
    // The row's own top is the upper limit, so a row taller than the window shows its beginning.
    top = std::min(std::max(top, lowest), row.y);
    // The window steps by whole rows, so that the first row in it shows whole at the top
    // margin the unscrolled list has, never cut across.
    top = std::floor(top / gap) * gap;
    if (top < lowest) top = std::ceil(lowest / gap) * gap;
    std::weak_ptr<SetBtnGroup> weak = self<SetBtnGroup>();
    // Only the proxy is animated; render copies its y into the window on each frame. The
    // completion call applies the final value without waiting for another poll.
    rt::Tween::to(scrollProxy_, 0.2, {.y = top, .onComplete = [weak] {
                                          if (auto g = weak.lock()) g->applyScroll();
                                      }});
}

void SetBtnGroup::applyScroll() {
    if (!scrollWindow_ || scrollWindow_->y == scrollProxy_->y) return;
    scrollWindow_->y = scrollProxy_->y;
    scrollRect = scrollWindow_;
}

// Compares by identity. A null pointer, or a row no longer in the list, gives -1, and the pointer
// handlers rely on this check before they use the row.
int SetBtnGroup::indexOf(const SetBtn* row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row) return static_cast<int>(i);
    return -1;
}

void SetBtnGroup::enableOnRelease() {
    keyEnable = false;
    enableOnRelease_ = true;
}

void SetBtnGroup::render() {
    // Comes before the key checks so that a running scroll still finishes while keys are off or a
    // dialog is open.
    applyScroll();
    // The frame that finds all keys released only switches keyEnable back on; keys are read from
    // the next frame.
    if (enableOnRelease_ && !GameInputer::anyKey()) {
        enableOnRelease_ = false;
        keyEnable = true;
        return;
    }
    // A list beneath an open dialog leaves the keys to the dialog.
    if (!keyEnable || rows_.empty() || !GameUI::takesKeys(*this)) return;
    // The copied pointer keeps the row alive if a handler of its event calls destory, which clears
    // rows_. It also fixes the row for this frame: left, right and select act on the row that was
    // current before up or down moved the cursor.
    const SetBtnPtr row = rows_[static_cast<size_t>(arrowIndex_)];
    const std::string& type = gameInputType;
    if (direct == 1) {
        if (GameInputer::up(type, 1)) setArrowIndex(arrowIndex_ - 1);
        if (GameInputer::down(type, 1)) setArrowIndex(arrowIndex_ + 1);
    }
    if (GameInputer::left(type, 1)) {
        if (direct == 1) row->prevOption();
        else setArrowIndex(arrowIndex_ - 1);
    }
    if (GameInputer::right(type, 1)) {
        if (direct == 1) row->nextOption();
        else setArrowIndex(arrowIndex_ + 1);
    }
    // Select wins when both keys are new in the same frame, so a choice and a way out never run
    // together.
    if (GameInputer::select(type, 1))
        row->select();
    else if (onBack && GameInputer::back(1))
        onBack();
}

// The row's own callback runs before the list's listeners hear of the choice. The cast holds
// because this listener is attached only for SELECT, which SetBtn sends as a SetBtnEvent.
void SetBtnGroup::onRowSelect(rt::Event& e) {
    auto row = std::dynamic_pointer_cast<SetBtn>(e.currentTarget());
    if (row && row->onSelect) row->onSelect();
    dispatchEvent(static_cast<SetBtnEvent&>(e).newEvent());
}

void SetBtnGroup::onRowOption(rt::Event& e) { dispatchEvent(static_cast<SetBtnEvent&>(e).newEvent()); }

// A tap on another row only moves the cursor there; a second tap acts on it. With the cursor on
// row 0, the first tap on row 2 makes it current and the next steps its option or selects it.
void SetBtnGroup::onRowTap(rt::Event& e) {
    if (!keyEnable) return;
    auto row = std::dynamic_pointer_cast<SetBtn>(e.currentTarget());
    const int index = indexOf(row.get());
    if (index < 0) return;
    if (index != arrowIndex_) setArrowIndex(index);
    else if (row->hasOptions()) row->nextOption();
    else row->select();
}

void SetBtnGroup::onRowOver(rt::Event& e) {
    if (!keyEnable) return;
    const int index = indexOf(dynamic_cast<SetBtn*>(e.currentTarget().get()));
    if (index >= 0) setArrowIndex(index);
}

// Unlike a tap, one click both moves the cursor and acts. A button is selected at once, while a
// setting row steps only if one of its arrows was hit; a click on its label just makes it current.
void SetBtnGroup::onRowClick(rt::Event& e) {
    if (!keyEnable) return;
    auto row = std::dynamic_pointer_cast<SetBtn>(e.currentTarget());
    const int index = indexOf(row.get());
    if (index < 0) return;
    setArrowIndex(index);
    if (!row->hasOptions()) {
        row->select();
        return;
    }
    // The arrow hit, if any: the target or one of its containers below the row.
    for (auto d = std::dynamic_pointer_cast<rt::DisplayObject>(e.target()); d && d != row; d = d->parent()) {
        if (d == row->prevArrow()) return row->prevOption();
        if (d == row->nextArrow()) return row->nextOption();
    }
}

// Call it after filling, since it measures the rows and the arrow. Bounds are in the list's own
// space, hence the scale factors. At scale 1, content from x 90 and 300 wide gives x = (800 - 300)
// / 2 - 90 = 160; it then spans 250 to 550, and padding 30 makes the panel start at 220 and be 360
// wide.
std::shared_ptr<rt::Shape> SetBtnGroup::centreOnPanel(double padding) {
    rt::Rectangle rows = arrow_ ? arrow_->getBounds(this) : rt::Rectangle{};
    for (const auto& row : rows_) {
        auto slot = row->getBounds(this);
        slot.height = gap;
        slot.y = row->y;
        rows = rows.unite(slot);
    }
    x = (GameConfig::GAME_SIZE.x - rows.width * scaleX) / 2 - rows.x * scaleX;
    y = (GameConfig::GAME_SIZE.y - rows.height * scaleY) / 2 - rows.y * scaleY;
    return uimovies::UIArt::panel(x + rows.x * scaleX - padding, y + rows.y * scaleY - padding,
                                  rows.width * scaleX + 2 * padding, rows.height * scaleY + 2 * padding);
}

// May be called again: the rows are gone by then and rendering_ is off. Clearing rows_ also makes
// setArrowIndex and render return early if a handler tears the list down in the middle of a frame.
void SetBtnGroup::destory() {
    for (const auto& row : rows_) {
        row->removeEventListener(rt::TouchEvent::TOUCH_TAP, tapListener_);
        row->removeEventListener(rt::MouseEvent::ROLL_OVER, overListener_);
        row->removeEventListener(rt::MouseEvent::CLICK, clickListener_);
        row->removeEventListener(SetBtnEvent::SELECT, selectListener_);
        row->removeEventListener(SetBtnEvent::OPTION_CHANGE, optionListener_);
        row->destory();
    }
    rows_.clear();
    // A scroll may still be running, so its tween is stopped along with the list.
    rt::Tween::killTweensOf(scrollProxy_.get());
    if (rendering_) {
        rendering_ = false;
        GameRender::remove(renderFunc_, rt::Value(self<SetBtnGroup>()));
    }
}

}  // namespace qarn
