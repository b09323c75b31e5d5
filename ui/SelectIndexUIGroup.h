#pragma once
// One side's team order list on the fight loading screen: a column of face cards, one per
// picked fighter (the assist's card, marked, below them), which the player numbers with an
// arrow in fighting order. Two confirms number two cards; the third takes the last number
// by itself and the list completes. A complete list cannot be changed. While the list reads
// keys, a caption under it names the player and the keys that order it.
//
//   auto list = rt::make<SelectIndexUIGroup>();
//   list->build("selected_item_p1_mc", GameData::I()->p1Select, true);
//   list->initArrow(arrow, {-10, 30});
//   list->setKey("P1");
//   list->getOrder();                // fighter ids, number 1 first
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "data/SelectVO.h"
#include "lumo/display/BitmapFontText.h"
#include "rt/Listener.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/SelectedFighterUI.h"

namespace qarn {

class SelectIndexUIGroup : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::SelectIndexUIGroup")
    static constexpr double ROW = 100;
    static constexpr double RESTACK_SECONDS = 0.2;
    // The sort weight of a card without a number.
    static constexpr int UNNUMBERED = 10;

    void init();

    bool isFinish = false;
    double fzx = 0;
    double fzy = 325;
    rt::Point fighterOffset{0, 0};
    // Called when the list completes by its own input or its random order.
    std::function<void()> onFinish;

    void build(const std::string& itemClass, const SelectPtr& record, bool p1Side);
    void initArrow(const rt::DisplayObjectPtr& arrowUI, rt::Point offset);
    // Reads that input's up, down and select once a frame.
    void setKey(const std::string& inputType);
    // Numbers the cards in random order and completes.
    void autoSelect();
    void selectIndex(int index, int direct = 0);
    // The other phone's order: numbers, no event, no callback.
    void setOrder(const std::vector<std::string>& v);
    std::vector<std::string> getOrder() const;
    void setFighterScale(double v);
    void destory();

    const std::vector<SelectedFighterUIPtr>& cards() const { return cards_; }
    const SelectedFighterUIPtr& assistCard() const { return assist_; }
    const rt::DisplayObjectPtr& arrow() const { return arrow_; }
    const SelectedFighterUIPtr& currentCard() const { return current_; }
    // The caption under the list while it reads keys (English, and Chinese when shown), or none.
    const lumo::BitmapFontTextPtr& hint() const { return hint_; }
    const rt::TextFieldPtr& hintCn() const { return hintCn_; }

private:
    void render();
    void confirm();
    void complete();
    void restack();
    void stopChoosing();
    void showHint();
    void hideHint();
    int indexOf(const SelectedFighterUI* card) const;
    void onCard(const std::string& type, const SelectedFighterUIPtr& card);

    std::vector<SelectedFighterUIPtr> cards_;
    SelectedFighterUIPtr assist_;
    SelectedFighterUIPtr current_;
    rt::DisplayObjectPtr arrow_;
    lumo::BitmapFontTextPtr hint_;
    rt::TextFieldPtr hintCn_;
    rt::Point arrowOffset_{0, 0};
    double cardScale_ = 1;
    std::string inputType_;
    int nextNumber_ = 1;
    GameRender::Func renderFunc_;
    bool listening_ = false;
    std::vector<std::pair<SelectedFighterUIPtr, rt::Listener>> cardListeners_;
};

using SelectIndexUIGroupPtr = std::shared_ptr<SelectIndexUIGroup>;

}  // namespace qarn
