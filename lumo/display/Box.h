#pragma once
// A filled rectangle, drawn once when made: the dark backdrop of dialogs and transitions.
//
//   auto backdrop = rt::make<lumo::Box>(800, 600, 0x000000, 0.6);
//   auto centred = rt::make<lumo::Box>(200, 100, 0, 1, rt::Point{100, 50});  // from (-100, -50)
#include <cstdint>
#include <optional>

#include "rt/Point.h"
#include "rt/Sprite.h"

namespace lumo {

class Box : public rt::Sprite {
public:
    RT_CLASS("net.korrin.lumo.display::Box")
    // `color` is 24-bit RGB; the top-left corner is (0, 0), or (-orgin.x, -orgin.y).
    Box(double width, double height, uint32_t color = 0, double alphaIn = 1,
        const std::optional<rt::Point>& orgin = std::nullopt);
};

}  // namespace lumo
