/*
 * Fills one rectangle into the sprite's own graphics at construction, moving its corner by the
 * negated origin when one is given.
 */
#include "lumo/display/Box.h"

namespace lumo {

Box::Box(double width, double height, uint32_t color, double alphaIn, const std::optional<rt::Point>& orgin) {
    const rt::Point corner = orgin ? rt::Point{-orgin->x, -orgin->y} : rt::Point{};
    graphics.beginFill(color, alphaIn);
    graphics.drawRect(corner.x, corner.y, width, height);
    graphics.endFill();
}

}  // namespace lumo
