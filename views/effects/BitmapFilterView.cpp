/*
 * Keeps a filtered picture of a target and lays it over the target's position. On each step render
 * asks needsRedraw whether the picture is stale, lets redraw replace it, then copies scale and
 * position from the target's display. Position is followed even on steps that reuse the picture.
 */
#include "views/effects/BitmapFilterView.h"

#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/BitmapData.h"

namespace qarn {

BitmapFilterView::BitmapFilterView(const GameSpritePtr& targetIn, rt::FilterPtr filter,
                                   std::optional<rt::Point> filterOffset)
    : target(targetIn),
      picture_(rt::make<rt::Bitmap>(nullptr, rt::PixelSnapping::Auto, false)),
      filter_(std::move(filter)),
      filterOffset_(filterOffset) {
    if (target) targetDisplay_ = target->getDisplay();
    // Stays empty when the target is not a fighter, which makes needsRedraw answer true on each
    // step.
    fighter_ = std::dynamic_pointer_cast<FighterMain>(target);
}

void BitmapFilterView::update(rt::FilterPtr filter, std::optional<rt::Point> filterOffset) {
    filter_ = std::move(filter);
    filterOffset_ = filterOffset;
}

int BitmapFilterView::fighterFrame(const FighterMain& fighter) {
    auto mc = fighter.getMC();
    return mc ? mc->getCurrentFrameCount() : 0;
}

bool BitmapFilterView::needsRedraw() const {
    auto fighter = fighter_.lock();
    return !fighter || !drawnOnce_ || fighterFrame(*fighter) != frameDrawn_;
}

void BitmapFilterView::redraw() {
    // The old picture belongs to this view alone, so its pixels are released before the new one
    // takes its place.
    if (picture_->bitmapData) picture_->bitmapData->dispose();
    picture_->bitmapData = filter_ ? lumo::LumoUtils::drawBitmapFilter(targetDisplay_.get(), *filter_, true, filterOffset_)
                                   : nullptr;
    // Measured in the display's own coordinates, so neither its position nor its mirroring is
    // included; render adds them.
    bounds_ = targetDisplay_->getBounds(targetDisplay_.get());
    drawnOnce_ = true;
    ++draws_;
    if (auto fighter = fighter_.lock()) frameDrawn_ = fighterFrame(*fighter);
}

void BitmapFilterView::render() {
    if (destroyed_ || !target || !targetDisplay_) return;
    if (needsRedraw()) redraw();
    picture_->scaleX = targetDisplay_->scaleX;
    picture_->scaleY = targetDisplay_->scaleY;
    const rt::Point margin = filterOffset_.value_or(rt::Point{0, 0});
    // Facing left, the offsets change sign because a mirrored picture extends leftwards from its
    // x. With display x 300, margin 20 and bounds x -40, the picture stands at 240 facing right
    // and at 360 facing left.
    if (target->direct() > 0)
        picture_->x = targetDisplay_->x - margin.x + bounds_.x;
    else
        picture_->x = targetDisplay_->x + margin.x - bounds_.x;
    picture_->y = targetDisplay_->y - margin.y + bounds_.y;
}

void BitmapFilterView::destory(bool dispose) {
    if (!dispose) return;
    if (picture_->bitmapData) picture_->bitmapData->dispose();
    picture_->bitmapData.reset();
    destroyed_ = true;
    target.reset();
    filter_.reset();
    filterOffset_.reset();
    fighter_.reset();
    bounds_ = {};
    targetDisplay_.reset();
}

}  // namespace qarn
