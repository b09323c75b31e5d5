/*
 * Fills in marks from the set's look, so that a caller gives little more than frames; each method
 * returns a plain value and paints nothing.
 */
#include "MarkSet.h"

namespace kit {

Mark MarkSet::burst(int from, double x, double y, double size, std::optional<uint32_t> color) const {
    // The last frame is included: from 8 with 5 burst frames gives 8 to 13, six frames in all.
    return {.kind = Mark::Kind::Blast, .from = from, .to = from + look_.burstFrames, .x = x, .y = y, .size = size,
            .color = color.value_or(look_.color)};
}

Mark MarkSet::spark(int from, double x, double y, double size, std::optional<uint32_t> color) const {
    return {.kind = Mark::Kind::Spark, .from = from, .to = from + look_.sparkFrames, .x = x, .y = y, .size = size,
            .color = color.value_or(look_.color)};
}

Mark MarkSet::slash(int from, int to, double angle, double size, std::optional<uint32_t> color) const {
    const Place& p = look_.slash;
    // A colour given here wins, then the place's, then the set's. Black (0) works as an argument,
    // but in a Place it means the set's colour.
    return {.kind = Mark::Kind::Slash, .from = from, .to = to, .x = p.x, .y = p.y, .size = size ? size : p.size, .angle = angle,
            .color = colorOf(p, color)};
}

Mark MarkSet::aura(int from, int to, std::optional<uint32_t> color) const {
    const Place& p = look_.aura;
    return {.kind = Mark::Kind::Aura, .from = from, .to = to, .x = p.x, .y = p.y, .size = p.size, .color = colorOf(p, color)};
}

Mark MarkSet::ring(int from, int to, double size, std::optional<uint32_t> color) const {
    const Place& p = look_.ring;
    return {.kind = Mark::Kind::Ring, .from = from, .to = to, .x = p.x, .y = p.y, .size = size ? size : p.size, .color = colorOf(p, color)};
}

Mark MarkSet::trail(int from, int to, double size) const {
    const Place& p = look_.trail;
    // With no colour parameter, a trail is coloured by its place or the set alone.
    return {.kind = Mark::Kind::Shadow, .from = from, .to = to, .x = p.x, .y = p.y, .size = size ? size : p.size,
            .color = colorOf(p, std::nullopt)};
}

}  // namespace kit
