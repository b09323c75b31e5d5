#pragma once
// What hangs from a figure and swings with it: cape, robe, coat tails, skirt and hakama
// panels, wide sleeves, belts and sashes, collars and the scarf, and the body's own tail
// and wings. Long cloth follows the legs it covers, hangs towards the ground and swings
// back by the pose's `cloak`; wings open by the pose's `wings`.
#include <cstdint>

#include "rt/Point.h"

namespace kit {

struct FigureSketch;

class FigureCloth {
public:
    // Wings, cape, tail, scarf end and coat tails, behind everything else.
    static void behind(FigureSketch& k);
    // The robe's, skirt's or hakama's panel over one leg.
    static void lowerPanel(FigureSketch& k, bool front);
    static void belt(FigureSketch& k);
    // Collar and scarf at the neck, over the neck and under the head.
    static void neck(FigureSketch& k);
    // A wide sleeve hanging from the forearm.
    static void wideSleeve(FigureSketch& k, const rt::Point& elbow, const rt::Point& wrist, uint32_t color);

private:
    static void panel(FigureSketch& k, bool front, double share, double flare, uint32_t color, bool hem);
    static void cape(FigureSketch& k);
    static void tail(FigureSketch& k);
    static void wing(FigureSketch& k, bool near);
};

}  // namespace kit
