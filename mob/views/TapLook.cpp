#include "mob/views/TapLook.h"

#include "rt/Tween.h"

namespace qarn {

void TapLook::play(const rt::DisplayObjectPtr& button, std::optional<double> designY, double unit) {
    if (!button) return;
    rt::Tween::Vars back{.alpha = 1};
    if (designY) {
        button->y = *designY + DROP * unit;
        back.y = *designY;
    }
    button->alpha = 0.5;
    rt::Tween::to(button, SECONDS, back);
}

}  // namespace qarn
