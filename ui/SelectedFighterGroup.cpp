#include "ui/SelectedFighterGroup.h"

#include <algorithm>

#include "ctrl/AssetManager.h"
#include "rt/Tween.h"
#include "utils/ResUtils.h"

namespace qarn {

SelectedFighterGroup::SelectedFighterGroup(std::string itemClass, bool p1Side)
    : itemClass_(std::move(itemClass)), p1_(p1Side) {}

void SelectedFighterGroup::addFighter(const FighterPtr& vo) {
    const double n = static_cast<double>(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const double scale = 0.85 - 0.15 * (n - 1) + 0.15 * i;
        rt::Tween::to(entries_[i]->ui, EASE_SECONDS,
                      {.y = -20 * n + i * (20 - 3 * (n - 1)),
                       .scaleX = scale,
                       .scaleY = scale,
                       .alpha = 0.7 - 0.3 * (n - 1) + 0.3 * i});
    }
    auto clip =
        std::dynamic_pointer_cast<rt::MovieClip>(ResUtils::I()->createDisplayObject(ResUtils::select, itemClass_));
    if (!clip) clip = rt::make<rt::MovieClip>();
    auto card = rt::make<SelectedFighterUI>(clip, p1_);
    card->setFighter(vo);
    clip->y = 50;
    addChild(clip);
    rt::Tween::to(clip, EASE_SECONDS, {.y = 0, .delay = 0.05});
    if (current_) current_->destory();
    entries_.push_back(card);
    current_ = card;
    showFigure(vo);
}

void SelectedFighterGroup::updateFighter(const FighterPtr& vo) {
    if (!current_) return;
    current_->setFighter(vo);
    if (vo) showFigure(vo);
}

void SelectedFighterGroup::showFigure(const FighterPtr& vo) {
    // The win picture enlarged, its feet hidden behind the top of the cards, the figure
    // standing over the card's outer part: the left for player 1, the right for player 2,
    // whose figure is mirrored to face the middle. It stays under the grid's lowest row of
    // cells (a full grid's third row ends 230 px above the cards), so that it hides none.
    constexpr double sink = 14, middle = 100, tallest = 238;
    if (figure_) removeChild(figure_);
    figure_ = vo ? AssetManager::I()->getFighterFaceWin(*vo) : nullptr;
    if (!figure_) return;
    const double scale = std::min(1.25, tallest / figure_->height());
    const double w = figure_->width() * scale;
    figure_->y = sink - figure_->height() * scale;
    figure_->scaleY *= scale;
    figure_->scaleX *= p1_ ? scale : -scale;
    figure_->x = p1_ ? middle - w / 2 : CARD_WIDTH - middle + w / 2;
    addChildAt(figure_, 0);
}

void SelectedFighterGroup::destory() {
    if (current_) current_->destory();
}

}  // namespace qarn
