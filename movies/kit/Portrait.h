#pragma once
// The portraits drawn from one figure, each framed for where the game shows it: the
// calm head and shoulders of the select screen (small and wide), the close head of the
// fight's HP strip, the smiling upper body in its win pose for the win screen, the
// shouting face in the move's glow for the super screen, and the dazed bowed head.
// The face turns to the viewer; the backdrop is the character's own colours.
#include "Figure.h"

namespace kit {

class Portrait {
public:
    Portrait(const Figure& figure, Figure::Portrait kind) : figure_(figure), kind_(kind) {}

    // Fills w x h from (0, 0).
    void paint(rt::Graphics& g, double w, double h) const;
    // The pose and expression the portrait shows.
    Pose pose() const;

private:
    void backdrop(rt::Graphics& g, double w, double h) const;

    const Figure& figure_;
    Figure::Portrait kind_;
};

}  // namespace kit
