#pragma once
// A face card: a "selected_item_p1_mc" or "selected_item_p2_mc" clip showing one fighter's
// big face (in its child ct/ct) and, with Chinese captions on, the fighter's name. The
// select previews stack them; the team order lists number them (the order number, −1 for
// none, shows as a "seltwzmc" badge) or mark the assist's card. With pointer input on, the
// card re-sends its clip's taps, pointer-overs and clicks as its own events.
//
//   auto card = rt::make<SelectedFighterUI>(clip, true);
//   card->setFighter(FighterModel::I()->getFighter("kaze"));
//   card->setFighterIndex(1);
#include <memory>
#include <optional>

#include "data/FighterVO.h"
#include "lumo/display/BitmapText.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"

namespace qarn {

class SelectedFighterUI : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::SelectedFighterUI")
    static constexpr double NAME_SIZE = 14;

    SelectedFighterUI(rt::MovieClipPtr clip, bool p1Side);
    void init();

    const rt::MovieClipPtr ui;
    // The row position an order list gives the card.
    double trueY = 0;

    // None is ignored.
    void setFighter(const FighterPtr& vo);
    const FighterPtr& getFighter() const { return fighter_; }
    int getFighterIndex() const { return index_; }
    // Numbers the card with a badge; a numbered card takes no taps and clicks any more.
    void setFighterIndex(int index);
    void setAssister();
    void mouseEnabled(bool v);
    // The name text; none with Chinese captions off or after `destory`.
    const std::shared_ptr<lumo::BitmapText>& nameText() const { return name_; }
    // Drops the name text and the pointer input; the clip stays where it is.
    void destory();

private:
    // At x, or flush with the card's right edge when none.
    void addBadge(int frame, std::optional<double> x);

    const bool p1_;
    FighterPtr fighter_;
    int index_ = -1;
    std::shared_ptr<lumo::BitmapText> name_;
    rt::Listener forward_;
    bool mouse_ = false;
};

using SelectedFighterUIPtr = std::shared_ptr<SelectedFighterUI>;

}  // namespace qarn
