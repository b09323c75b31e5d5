#include "ui/SelectedFighterGroup.h"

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
}

void SelectedFighterGroup::updateFighter(const FighterPtr& vo) {
    if (current_) current_->setFighter(vo);
}

void SelectedFighterGroup::destory() {
    if (current_) current_->destory();
}

}  // namespace qarn
