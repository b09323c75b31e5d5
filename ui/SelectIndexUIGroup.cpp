/*
 * Numbers one side's fighter cards in fighting order, by keys, pointer, random draw or a ready
 * list of ids. build() makes the cards, initArrow() then puts the arrow on the first one, and
 * setKey() starts the reading of keys once a frame. Keys and pointer both end in confirm(), which
 * gives the current card the next number, re-sorts the column and moves the arrow on. When at most
 * one card is left without a number, complete() closes the list and reports the order; setOrder()
 * closes it without a report.
 */
#include "ui/SelectIndexUIGroup.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/KeyConfigVO.h"
#include "events/GameEvent.h"
#include "input/GameInputer.h"
#include "lumo/input/LumoKeyCode.h"
#include "rt/Array.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/Random.h"
#include "rt/TouchEvent.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"
#include "ui/UIUtils.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

int weight(const SelectedFighterUIPtr& card) {
    const int n = card->getFighterIndex();
    return n < 0 ? SelectIndexUIGroup::UNNUMBERED : n;
}

// Works on a copy, so the caller's list keeps its order. Unnumbered cards weigh 10 and sort behind
// numbers 1 to 9; the stable sort keeps them in their present sequence.
std::vector<SelectedFighterUIPtr> sortedByNumber(std::vector<SelectedFighterUIPtr> cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const SelectedFighterUIPtr& a, const SelectedFighterUIPtr& b) {
        return weight(a) < weight(b);
    });
    return cards;
}

// Falls back to an empty clip when the cast yields null, because SelectedFighterUI needs a clip to
// work on.
rt::MovieClipPtr cardClip(const std::string& itemClass) {
    auto clip =
        std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::select, itemClass));
    return clip ? clip : rt::make<rt::MovieClip>();
}

std::string keyName(unsigned code) {
    std::string name = lumo::LumoKeyCode::code2name(static_cast<int>(code)).value_or("?");
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The caption stands under the assist card, clear of the loading bar above the lists, in
// the width of a card.
constexpr double HINT_CN_GAP = 70;
constexpr double HINT_EN_GAP = 96;
constexpr double HINT_WIDTH = 300;
constexpr double HINT_EN_SCALE = 0.6;

}  // namespace

void SelectIndexUIGroup::init() {
    std::weak_ptr<SelectIndexUIGroup> weak = self<SelectIndexUIGroup>();
    // The same Function object is kept for GameRender::add and remove. It holds the list weakly
    // and does nothing once the list is gone.
    renderFunc_ = rt::Function::wrap([weak] {
        if (auto g = weak.lock()) g->render();
    });
}

// Reads cardScale_, fighterOffset, fzx and fzy as they are now, so they must be set before this
// call. A null record leaves the list without cards.
void SelectIndexUIGroup::build(const std::string& itemClass, const SelectPtr& record, bool p1Side) {
    if (!record) return;
    const auto fighters = record->getSelectFighters();
    std::weak_ptr<SelectIndexUIGroup> weak = self<SelectIndexUIGroup>();
    for (size_t place = 0; place < fighters.size(); ++place) {
        auto card = rt::make<SelectedFighterUI>(cardClip(itemClass), p1Side);
        card->setFighter(FighterModel::I()->getFighter(fighters[place]));
        card->mouseEnabled(true);
        card->trueY = ROW * static_cast<double>(place);
        card->ui->x = fighterOffset.x;
        card->ui->y = card->trueY + fighterOffset.y;
        if (cardScale_ != 1) card->ui->scaleX = card->ui->scaleY = cardScale_;
        std::weak_ptr<SelectedFighterUI> weakCard = card;
        rt::Listener listener = [weak, weakCard](rt::Event& e) {
            auto g = weak.lock();
            auto c = weakCard.lock();
            if (g && c) g->onCard(std::string(e.type()), c);
        };
        // The card forwards either taps or overs and clicks, depending on TOUCH_MODE, so all three
        // are listened for.
        for (const char* type : {rt::TouchEvent::TOUCH_TAP, rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::CLICK})
            card->addEventListener(type, listener);
        cardListeners_.emplace_back(card, listener);
        addChild(card->ui);
        cards_.push_back(card);
    }
    // The assist's card stays out of cards_, so it gets no number and no row.
    if (record->fuzhu && !record->fuzhu->empty()) {
        assist_ = rt::make<SelectedFighterUI>(cardClip(itemClass), p1Side);
        assist_->setFighter(AssisterModel::I()->getAssister(*record->fuzhu));
        assist_->setAssister();
        assist_->ui->x = fzx;
        assist_->ui->y = fzy;
        if (cardScale_ != 1) assist_->ui->scaleX = assist_->ui->scaleY = cardScale_;
        addChild(assist_->ui);
    }
}

// Call it after build(): with no cards selectIndex(0) makes none current, and confirm() does
// nothing without a current card. Until there is an arrow, onCard() ignores the pointer.
void SelectIndexUIGroup::initArrow(const rt::DisplayObjectPtr& arrowUI, rt::Point offset) {
    if (!arrowUI) return;
    arrow_ = arrowUI;
    arrowOffset_ = offset;
    arrow_->x = offset.x;
    addChild(arrow_);
    selectIndex(0);
}

void SelectIndexUIGroup::setKey(const std::string& inputType) {
    inputType_ = inputType;
    // Added only when not yet listening, so a second setKey() changes the input and the caption
    // without a second render() a frame.
    if (!listening_) GameRender::add(renderFunc_, rt::Value(self<SelectIndexUIGroup>()));
    listening_ = true;
    GameInputer::focus();
    showHint();
}

void SelectIndexUIGroup::showHint() {
    hideHint();
    // Touch builds tell the taps; a side with a keyboard (the desktop window, touch or not)
    // is told its keys as well.
    std::string en, cn;
    if (GameConfig::TOUCH_MODE) {
        en = "TAP THE FIGHTERS IN FIGHTING ORDER";
        cn = "按出场顺序点击角色";
    }
    const auto& config = *GameData::I()->config;
    const auto& keys = inputType_ == "P2" ? config.key_p2 : config.key_p1;
    if (keys && (!GameConfig::TOUCH_MODE || GameInputer::hasKeyboard(inputType_))) {
        const std::string choose = keyName(keys->up) + "/" + keyName(keys->down);
        const std::string confirm = keyName(keys->attack);
        en += (en.empty() ? "" : "  OR  ") + inputType_ + " " + choose + " CHOOSE  " + confirm + " SETS THE ORDER";
        cn += (cn.empty() ? "" : "，或 ") + inputType_ + "：" + choose + " 选择，" + confirm + " 排定出场顺序";
    }
    if (en.empty()) return;
    if (auto font = AssetManager::I()->getFont("font1")) {
        hint_ = rt::make<lumo::BitmapFontText>(font);
        hint_->setText(en);
        // The width is read before scaling: 400 would give 0.75 and is capped at 0.6, while 600
        // gives 0.5. The lower bound of 1 keeps a zero width out of the division.
        const double scale = std::min(HINT_EN_SCALE, HINT_WIDTH / std::max(1.0, hint_->width()));
        hint_->scaleX = hint_->scaleY = scale;
        hint_->x = fighterOffset.x;
        hint_->y = fzy + HINT_EN_GAP;
        addChild(hint_);
    }
    if (GameUI::SHOW_CN_TEXT) {
        hintCn_ = rt::make<rt::TextField>();
        hintCn_->mouseEnabled = false;
        hintCn_->setWidth(HINT_WIDTH);
        hintCn_->setHeight(24);
        UIUtils::formatText(*hintCn_, rt::TextFormat{.size = 16, .color = 0xFFFFFF});
        hintCn_->setText(cn);
        hintCn_->x = fighterOffset.x;
        hintCn_->y = fzy + HINT_CN_GAP;
        addChild(hintCn_);
    }
}

void SelectIndexUIGroup::hideHint() {
    for (rt::DisplayObjectPtr caption : {rt::DisplayObjectPtr(hint_), rt::DisplayObjectPtr(hintCn_)})
        if (caption && caption->parent()) caption->parent()->removeChild(caption);
    hint_.reset();
    hintCn_.reset();
}

// Returns -1 for a null or unlisted card. From there render() tries 0 on down, and -2 on up, which
// wraps to the last card.
int SelectIndexUIGroup::indexOf(const SelectedFighterUI* card) const {
    for (size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].get() == card) return static_cast<int>(i);
    return -1;
}

// Makes the card at index current if it has no number, else walks on by direct, wrapping at both
// ends. With three cards, the first numbered and the second current, up tries 0, then -1, which
// wraps to 2. With direct 0 a numbered card is passed over and the current card stays. The limit
// on tries ends the walk when every card is numbered.
void SelectIndexUIGroup::selectIndex(int index, int direct) {
    const int n = static_cast<int>(cards_.size());
    if (n == 0) return;
    for (int tries = 0; tries <= n; ++tries) {
        if (index < 0) index = n - 1;
        if (index >= n) index = 0;
        const auto& card = cards_[index];
        if (card->getFighterIndex() < 0) {
            current_ = card;
            if (arrow_) arrow_->y = card->trueY + arrowOffset_.y;
            return;
        }
        if (direct == 0) return;
        index += direct;
    }
}

void SelectIndexUIGroup::render() {
    if (!listening_ || GameUI::showingDialog()) return;
    // Taken once for both moves: if up and down come in the same frame, down starts from the old
    // place and decides the result.
    const int at = indexOf(current_.get());
    if (GameInputer::up(inputType_, 1)) {
        selectIndex(at - 1, -1);
        SoundCtrl::I()->sndSelect();
    }
    if (GameInputer::down(inputType_, 1)) {
        selectIndex(at + 1, 1);
        SoundCtrl::I()->sndSelect();
    }
    if (GameInputer::select(inputType_, 1)) confirm();
}

// A click confirms the card that the pointer-over made current; a tap has no such step before it,
// so it selects its card first.
void SelectIndexUIGroup::onCard(const std::string& type, const SelectedFighterUIPtr& card) {
    if (!arrow_ || isFinish) return;
    const bool numbered = card->getFighterIndex() >= 0;
    if (type == rt::MouseEvent::MOUSE_OVER) {
        if (numbered) return;
        selectIndex(indexOf(card.get()));
        SoundCtrl::I()->sndSelect();
    } else if (type == rt::MouseEvent::CLICK) {
        confirm();
    } else if (type == rt::TouchEvent::TOUCH_TAP) {
        if (!numbered) selectIndex(indexOf(card.get()));
        confirm();
    }
}

// With three cards the first confirm sets 1 and raises nextNumber_ to 2, which is not above 2, so
// choosing goes on. The second raises it to 3, and the loop gives the remaining card 3. A single
// card completes the list at once.
void SelectIndexUIGroup::confirm() {
    if (!current_ || isFinish) return;
    current_->setFighterIndex(nextNumber_++);
    current_.reset();
    SoundCtrl::I()->sndConfrim();
    if (nextNumber_ > static_cast<int>(cards_.size()) - 1) {
        for (const auto& card : cards_)
            if (card->getFighterIndex() < 0) card->setFighterIndex(nextNumber_++);
        complete();
        return;
    }
    restack();
    // The numbered cards now lead the column, so index 0 is taken; the walk from 1 finds the first
    // free card.
    selectIndex(1, 1);
}

void SelectIndexUIGroup::restack() {
    cards_ = sortedByNumber(cards_);
    for (size_t i = 0; i < cards_.size(); ++i) {
        auto& card = cards_[i];
        card->trueY = ROW * static_cast<double>(i);
        if (std::abs(card->ui->y - card->trueY) > 2) rt::Tween::to(card->ui, RESTACK_SECONDS, {.y = card->trueY});
    }
}

void SelectIndexUIGroup::stopChoosing() {
    if (arrow_) {
        if (auto p = arrow_->parent()) p->removeChild(arrow_);
        arrow_.reset();
    }
    current_.reset();
    hideHint();
    if (listening_) GameRender::remove(renderFunc_, rt::Value(self<SelectIndexUIGroup>()));
    listening_ = false;
}

// isFinish is set before the callback, so an owner that reads it there sees a finished list.
// Without onFinish the event is not sent either.
void SelectIndexUIGroup::complete() {
    stopChoosing();
    isFinish = true;
    restack();
    if (!onFinish) return;
    auto order = rt::make<rt::Array>();
    for (const auto& id : getOrder()) order->items.emplace_back(id);
    GameEvent::dispatchEvent(GameEvent::SELECT_FIGHTER_INDEX, rt::Value(order));
    onFinish();
}

void SelectIndexUIGroup::autoSelect() {
    std::vector<SelectedFighterUIPtr> shuffled = cards_;
    // Fisher-Yates shuffle: with i at 3 a random value of 0.5 gives j = 1, and places 2 and 1 are
    // swapped. min() keeps j in range even for a random value of 1.
    for (size_t i = shuffled.size(); i > 1; --i) {
        const auto j = std::min(i - 1, static_cast<size_t>(std::floor(rt::random() * i)));
        std::swap(shuffled[i - 1], shuffled[j]);
    }
    for (const auto& card : shuffled) card->setFighterIndex(nextNumber_++);
    complete();
}

// A card's number is its id's place in v plus one: for {"b", "a"}, card b gets 1 and card a gets
// 2. A card whose id is not in v is not renumbered, and without a number it sorts last.
void SelectIndexUIGroup::setOrder(const std::vector<std::string>& v) {
    for (const auto& card : cards_) {
        if (!card->getFighter()) continue;
        auto found = std::find(v.begin(), v.end(), card->getFighter()->id);
        if (found != v.end()) card->setFighterIndex(static_cast<int>(found - v.begin()) + 1);
    }
    stopChoosing();
    isFinish = true;
    restack();
}

// Before completion the unnumbered cards come last, in column order. Cards without a fighter are
// left out.
std::vector<std::string> SelectIndexUIGroup::getOrder() const {
    std::vector<std::string> out;
    for (const auto& card : sortedByNumber(cards_))
        if (card->getFighter()) out.push_back(card->getFighter()->id);
    return out;
}

void SelectIndexUIGroup::setFighterScale(double v) {
    cardScale_ = v;
}

void SelectIndexUIGroup::destory() {
    stopChoosing();
    onFinish = nullptr;
    for (auto& [card, listener] : cardListeners_)
        for (const char* type : {rt::TouchEvent::TOUCH_TAP, rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::CLICK})
            card->removeEventListener(type, listener);
    cardListeners_.clear();
    for (const auto& card : cards_) card->destory();
    if (assist_) assist_->destory();
}

}  // namespace qarn
