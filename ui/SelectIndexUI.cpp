/*
 * Sets up both players' selection groups and reports once when the selection is finished. init
 * positions and builds the groups, then startByMode wires arrows, keys and finish callbacks for
 * the current game mode. A group's finish leads to check, which starts a delayed call of
 * `onFinish`; destory cancels it.
 */
#include "ui/SelectIndexUI.h"

#include <tuple>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Timeout.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

struct Layout {
    double p1x, p2x, y, scale, p1OffsetX, p2OffsetX, p1AssistX, p2AssistX;
};

// With SHOW_MODE 1 the second row applies: groups at x 35 and 515, y 85, scaled to 0.85, with
// fighter offsets -5 and 40.
constexpr Layout LAYOUTS[] = {{70, 480, 85, 1, 0, 0, -30, 45}, {35, 515, 85, 0.85, -5, 40, -5, 0}};

}  // namespace

void SelectIndexUI::init() {
    const Layout& l = LAYOUTS[SHOW_MODE == 1 ? 1 : 0];
    p1_ = rt::make<SelectIndexUIGroup>();
    p2_ = rt::make<SelectIndexUIGroup>();
    for (auto [list, x, offsetX, assistX] :
         {std::tuple{p1_, l.p1x, l.p1OffsetX, l.p1AssistX}, std::tuple{p2_, l.p2x, l.p2OffsetX, l.p2AssistX}}) {
        list->x = x;
        list->y = l.y;
        list->fighterOffset = {offsetX, 0};
        list->fzx = assistX;
        list->setFighterScale(l.scale);
        addChild(list);
    }
    p1_->build("selected_item_p1_mc", GameData::I()->p1Select, true);
    p2_->build("selected_item_p2_mc", GameData::I()->p2Select, false);
    startByMode();
}

// `player` picks the arrow's art and place, `inputType` the keys that drive it, so the second
// arrow can answer to "P1".
void SelectIndexUI::giveArrow(const SelectIndexUIGroupPtr& list, int player, const std::string& inputType) {
    list->initArrow(
        ResUtils::I()->createDisplayObject(ResUtils::select, player == 1 ? "select_arrow_mc_1" : "select_arrow_mc_2"),
        player == 1 ? rt::Point{-10, 30} : rt::Point{260, 30});
    list->setKey(inputType);
}

void SelectIndexUI::startByMode() {
    std::weak_ptr<SelectIndexUI> weak = self<SelectIndexUI>();
    auto checkBack = [weak] {
        if (auto s = weak.lock()) s->check();
    };
    switch (GameMode::currentMode) {
        case GameMode::TEAM_ACRADE:
            giveArrow(p1_, 1, "P1");
            p1_->onFinish = checkBack;
            p2_->autoSelect();
            p2_->onFinish = checkBack;
            break;
        case GameMode::TEAM_VS_PEOPLE:
            giveArrow(p1_, 1, "P1");
            giveArrow(p2_, 2, "P2");
            p1_->onFinish = checkBack;
            p2_->onFinish = checkBack;
            break;
        case GameMode::TEAM_VS_CPU:
            giveArrow(p1_, 1, "P1");
            p1_->onFinish = [weak, checkBack] {
                // The same keys move on to the second group once the first is finished.
                if (auto s = weak.lock()) s->giveArrow(s->p2_, 2, "P1");
                checkBack();
            };
            p2_->onFinish = checkBack;
            break;
        default:
            p1_->isFinish = true;
            p2_->isFinish = true;
            break;
    }
}

void SelectIndexUI::check() {
    // Both groups can report here, so an early or repeated call changes nothing. `timeout_` stays
    // set after the timer fires, so no second one starts before destory.
    if (!isFinish() || !onFinish || timeout_) return;
    std::weak_ptr<SelectIndexUI> weak = self<SelectIndexUI>();
    timeout_ = rt::setTimeout(
        [weak] {
            auto s = weak.lock();
            if (!s || !s->onFinish) return;
            // Moved out and cleared before the call, so it runs once and may set a new `onFinish`
            // itself.
            auto back = std::move(s->onFinish);
            s->onFinish = nullptr;
            back();
        },
        FINISH_DELAY_MS);
}

void SelectIndexUI::destory() {
    rt::clearTimeout(timeout_);
    timeout_ = 0;
    onFinish = nullptr;
    p1_->destory();
    p2_->destory();
}

}  // namespace qarn
