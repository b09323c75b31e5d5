#pragma once
// A figure the character clip lays over itself and shows on a label: the walking figure
// `Walk` ("A" plain, "D" crawling while the drain grab waits), the figure `walk` and the
// idle figure `idlea` ("B" each). Each label is one still frame.
#include "rt/MovieClip.h"

namespace bloodDrainFighter {

class OverlayFigure : public rt::MovieClip {
public:
    RT_CLASS("bloodDrainFighter::OverlayFigure")
    OverlayFigure();
};

}  // namespace bloodDrainFighter
