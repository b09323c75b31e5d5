/*
 * Slides two boxes together and apart by tweens, with the completion callback hung on the lower
 * one, as both take equal time.
 */
#include "ui/QuickTransUI.h"

#include "rt/Tween.h"

namespace qarn {

QuickTransUI::QuickTransUI()
    : upper_(rt::make<lumo::Box>(800, 300, 0x000000)), lower_(rt::make<lumo::Box>(800, 300, 0x000000)) {}

void QuickTransUI::init() {
    addChild(upper_);
    addChild(lower_);
}

void QuickTransUI::fadIn(std::function<void()> back) {
    upper_->y = -300;
    lower_->y = 600;
    rt::Tween::to(upper_, DURATION, {.y = 0});
    rt::Tween::to(lower_, DURATION, {.y = 300, .onComplete = std::move(back)});
}

void QuickTransUI::fadOut(std::function<void()> back) {
    rt::Tween::to(upper_, DURATION, {.y = -300});
    rt::Tween::to(lower_, DURATION, {.y = 600, .onComplete = std::move(back)});
}

void QuickTransUI::fadInAndOut(std::function<void()> back) {
    std::weak_ptr<QuickTransUI> weak = self<QuickTransUI>();
    // The second half starts from the first one's completion, where a weak pointer lets a released
    // wipe end without opening again.
    fadIn([weak, back = std::move(back)] {
        if (auto w = weak.lock()) w->fadOut(back);
    });
}

}  // namespace qarn
