/*
 * Moves a layer's position along with its scale, so that it does not simply grow from or shrink to
 * its origin.
 */
#include "lumo/stage/ZoomEffect.h"

#include "rt/Tween.h"

namespace lumo {

void ZoomEffect::fadIn(const IstagePtr& stage, std::function<void()> complete) {
    auto d = stage->display();
    // These become the tween's targets, so the layer must already stand at its final place and
    // scale.
    const double x = d->x, y = d->y, sx = d->scaleX, sy = d->scaleY;
    const double w = d->width(), h = d->height();
    d->scaleX = d->scaleY = 0.5;
    // At scale 1, a layer 200 wide at x = 100 starts at 150 with width 100: the centre stays at
    // 200.
    d->x = x + w * 0.25;
    d->y = y + h * 0.25;
    rt::Tween::to(d, duration,
                  {.x = x, .y = y, .scaleX = sx, .scaleY = sy,
                   .ease = back ? rt::Ease::Fn(rt::Ease::backOut) : rt::Ease::Fn(rt::Ease::quadOut),
                   .onComplete = std::move(complete)});
}

void ZoomEffect::fadOut(const IstagePtr& stage, std::function<void()> complete) {
    auto d = stage->display();
    const double w = d->width(), h = d->height();
    rt::Tween::to(d, duration,
                  {.x = d->x + w / 2 - w * 0.1, .y = d->y + h / 2 - h * 0.1, .scaleX = 0.1, .scaleY = 0.1,
                   .onComplete = std::move(complete)});
}

}  // namespace lumo
