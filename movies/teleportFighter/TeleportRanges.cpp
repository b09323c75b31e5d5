/*
 * Hands the base class twelve named rectangles and adds a frame 2 script that flags the movie
 * root.
 */
#include "TeleportRanges.h"

namespace teleportFighter {

TeleportRanges::TeleportRanges()
    : RangeBoxes({{"tkanmian", {0, -150, 130, 160}}, {"tzmian", {-40, -200, 260, 180}}, {"kanmian", {0, -130, 120, 130}},
                  {"kj1mian", {0, -130, 170, 130}},  {"kj2mian", {0, -230, 150, 230}},  {"zh1mian", {0, -130, 260, 130}},
                  {"zh2mian", {-60, -150, 160, 150}}, {"zh3mian", {0, -260, 300, 260}}, {"bsmian", {0, -140, 320, 140}},
                  {"kbsmian", {0, -240, 300, 240}}, {"sbsmian", {0, -220, 180, 220}}, {"cbsmian", {0, -160, 360, 160}}}) {
    // Parents are looked up when the frame runs; if either is missing, the flag is left alone.
    at(2, [this] {
        auto clip = parent();
        if (auto root = clip ? clip->parent() : nullptr) root->set("AI", true);
    });
}

}  // namespace teleportFighter
