#pragma once
// One platform of a stage: a horizontal line at `y` from `xFrom` to `xTo` in fight
// coordinates. Sprites falling onto it land there; the fight rules ask `hitTest` with a
// tolerance of a few pixels.
//
//   if (auto floor = map->getFloorHitTest(sp->x(), sp->y(), 10 * GameConfig::SPEED_PLUS_DEFAULT()))
//       sp->y(floor->y);
#include <memory>
#include <string>

#include "rt/Object.h"

namespace qarn {

class FloorVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.map::FloorVO")

    double y = 0;
    double xFrom = 0;
    double xTo = 0;

    // Strictly inside: y − SPEED < Y < y + SPEED and xFrom < X < xTo.
    bool hitTest(double X, double Y, double SPEED) const;
    // "FloorVO::{xFrom:150,xTo:350,y:480}"
    std::string toString() const override;
};

using FloorPtr = std::shared_ptr<FloorVO>;

}  // namespace qarn
