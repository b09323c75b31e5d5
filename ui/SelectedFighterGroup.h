#pragma once
// The preview stack of one side's picks at the bottom of the select screen: face cards of
// one clip class, the newest (current) one in front at y 0 with its name, the older ones
// stacked above it, smaller and fainter. Behind them the current fighter or assist stands
// large, its whole figure (its win picture) turned towards the middle of the screen; a
// record without that picture shows on its card only.
//
//   auto group = rt::make<SelectedFighterGroup>("selected_item_p1_mc", true);
//   group->addFighter(nullptr);            // an empty card the cursor then fills
//   group->updateFighter(kaze);
#include <memory>
#include <string>
#include <vector>

#include "data/FighterVO.h"
#include "rt/Bitmap.h"
#include "rt/Sprite.h"
#include "ui/SelectedFighterUI.h"

namespace qarn {

class SelectedFighterGroup : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::SelectedFighterGroup")
    static constexpr double EASE_SECONDS = 0.1;
    static constexpr double CARD_WIDTH = 245;  // the face cards' width

    SelectedFighterGroup(std::string itemClass, bool p1Side);

    // A new current card on top, showing vo when given; the cards before move up.
    void addFighter(const FighterPtr& vo);
    // The current card shows vo.
    void updateFighter(const FighterPtr& vo);
    const std::vector<SelectedFighterUIPtr>& entries() const { return entries_; }
    const SelectedFighterUIPtr& current() const { return current_; }
    // The current pick's figure behind the cards; none without a pick or its win picture.
    const rt::BitmapPtr& figure() const { return figure_; }
    void destory();

private:
    const std::string itemClass_;
    void showFigure(const FighterPtr& vo);

    const bool p1_;
    rt::BitmapPtr figure_;
    std::vector<SelectedFighterUIPtr> entries_;
    SelectedFighterUIPtr current_;
};

using SelectedFighterGroupPtr = std::shared_ptr<SelectedFighterGroup>;

}  // namespace qarn
