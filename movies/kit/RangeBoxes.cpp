/*
 * Stops the clip on frame 1 and adds one hit box for each pair.
 */
#include "RangeBoxes.h"

namespace kit {

RangeBoxes::RangeBoxes(const std::vector<std::pair<std::string, rt::Rectangle>>& ranges) : KitClip(2) {
    at(1, [this] { stop(); });
    for (const auto& [boxName, area] : ranges) hitBox(boxName, 2, 2, area);
}

}  // namespace kit
