#pragma once
// How the rival stand fighter looks: a tall, lean man in a short golden-yellow jacket over
// bottle-green trousers, a high collar and bare forearms, long pale-gold hair, a knife in
// each hand; and his stand, a broad golden figure in a crested helm with violet trim that
// hovers behind him. Violet light in his effects, gold for the knives.
#include <cstdint>

#include "MoveSketch.h"

namespace standRivalFighter {

struct StandRivalLook {
    static kit::SketchLook look();
    static kit::Figure stand();
    static constexpr uint32_t violetColor = 0xB060F0;
    static constexpr uint32_t goldColor = 0xF0C830;
    static constexpr uint32_t jacketColor = 0xE0B020;
};

}  // namespace standRivalFighter
