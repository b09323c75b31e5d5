#pragma once
// How the multi-jump fighter looks: a long-legged, wiry sky-runner with pointed ears, teal
// hair in a ponytail and a headband whose tails stream behind every leap, an amber short
// jacket over deep-teal shorts, a white scarf, tall springy boots, and a bubble orb in his
// hand that his shots burst from; sky blue and amber in his effects; and the key poses his
// clip is sketched from. The character clip and the super-move portraits draw this figure.
#include <cstdint>

#include "Figure.h"
#include "MoveSketch.h"

namespace multiJumpFighter {

struct MultiJumpLook {
    static kit::SketchLook look();
    static kit::Figure figure();
    // The sketch every move of the clip is drawn from, its slashes sky blue.
    static const kit::MoveSketch& sketch();
    // A move off the ground from start to end: its first and last poses airborne.
    static kit::MoveArt aloft(kit::MoveArt art);
    // A blow's box reaching `more` px farther forward, with the long limbs' whole sweep:
    // the fighter's blows land on an opponent from close in to 130 px between body fronts
    // (the dance, which stands while its blows push the opponent away, reaches twice as far).
    static kit::Strike reach(kit::Strike s, double more = 60) {
        s.w += more;
        s.dx += more / 2;
        return s;
    }
    static constexpr uint32_t skyColor = 0x7AD8FF;
    static constexpr uint32_t amberColor = 0xF0A020;
    static constexpr uint32_t bubbleColor = 0xC8F4FF;
};

}  // namespace multiJumpFighter
