/*
 * Tests a point against a platform and prints its numbers.
 */
#include "map/FloorVO.h"

#include "rt/Value.h"

namespace qarn {

bool FloorVO::hitTest(double X, double Y, double SPEED) const {
    // With y 480 and SPEED 10, 471 hits but 470 and 490 miss.
    return y - SPEED < Y && Y < y + SPEED && xFrom < X && X < xTo;
}

std::string FloorVO::toString() const {
    return "FloorVO::{xFrom:" + rt::Value::numberToString(xFrom) + ",xTo:" + rt::Value::numberToString(xTo) +
           ",y:" + rt::Value::numberToString(y) + "}";
}

}  // namespace qarn
