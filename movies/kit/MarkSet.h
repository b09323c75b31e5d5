#pragma once
// A fighter's common marks in its own colours and places: the burst of a landed blow, the
// spark of a flash, the slash of a swing, the aura of a gathering, the ring of a warp and
// the shadow trail of a dash. The vocabulary of its Moves file beside StrikeSet; a mark of its own (dust, roots,
// a dial) it still writes as a kit::Mark.
//
//   const kit::MarkSet K{{.color = L::fireColor, .slash = {.x = 45, .y = -60, .size = 50, .color = L::windColor},
//                         .aura = {.y = -65, .size = 48}, .trail = {.x = -30, .y = -60, .size = 60, .color = L::duskColor}}};
//   .marks = {K.burst(8, 60, -70, 40), K.slash(6, 9, -20), K.aura(2, 30, L::iceColor)}, .underMarks = {K.trail(2, 10)}
#include <cstdint>
#include <optional>

#include "Mark.h"

namespace kit {

class MarkSet {
public:
    struct Place {
        double x = 0;
        double y = 0;
        double size = 0;
        // 0: the set's colour.
        uint32_t color = 0;
    };
    struct Look {
        // The colour of the bursts, sparks and auras (and of a slash or trail without one).
        uint32_t color = 0xFFFFFF;
        // How many frames past its first a burst, or a spark, lasts.
        int burstFrames = 5;
        int sparkFrames = 4;
        Place slash{.x = 50, .y = -70, .size = 60};
        Place aura{.y = -70, .size = 60};
        Place ring{.y = -60, .size = 60};
        Place trail{.x = -50, .y = -60, .size = 60};
    };

    constexpr explicit MarkSet(Look look) : look_(look) {}

    // A blast at (x, y) from `from` for the set's burst frames.
    Mark burst(int from, double x, double y, double size, std::optional<uint32_t> color = std::nullopt) const;
    // A spark at (x, y) from `from` for the set's spark frames.
    Mark spark(int from, double x, double y, double size, std::optional<uint32_t> color = std::nullopt) const;
    // A slash at the set's place, turned by `angle` degrees; a size of 0 is the set's.
    Mark slash(int from, int to, double angle, double size = 0, std::optional<uint32_t> color = std::nullopt) const;
    // An aura about the body at the set's height and size.
    Mark aura(int from, int to, std::optional<uint32_t> color = std::nullopt) const;
    // A ring about the body at the set's place; a size of 0 is the set's.
    Mark ring(int from, int to, double size = 0, std::optional<uint32_t> color = std::nullopt) const;
    // A shadow left behind the body, at the set's place (drawn under the figure); a size of
    // 0 is the set's.
    Mark trail(int from, int to, double size = 0) const;

private:
    uint32_t colorOf(const Place& p, std::optional<uint32_t> color) const {
        return color.value_or(p.color ? p.color : look_.color);
    }

    Look look_;
};

}  // namespace kit
