/*
 * Hands two named boxes to its base and flags the clip's grandparent on frame 1, doing nothing if
 * either ancestor is absent.
 */
#include "SummonRanges.h"

namespace cloneSummonFighter {

SummonRanges::SummonRanges() : RangeBoxes({{"kanmian", {0, -130, 130, 130}}, {"tkanmian", {0, -60, 150, 160}}}) {
    at(1, [this] {
        auto clip = parent();
        auto root = clip ? clip->parent() : nullptr;
        if (root) root->set("AI", true);
    });
}

}  // namespace cloneSummonFighter
