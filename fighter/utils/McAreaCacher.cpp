/*
 * Remembers measured rectangles in two maps, one by frame number and one by a child's name and
 * placement. Callers measure on a miss and store the result; both maps can share one record, and
 * nothing expires before destory.
 */
#include "fighter/utils/McAreaCacher.h"

#include "rt/Value.h"

namespace qarn {

McAreaCacher::McAreaCacher(std::string name) : name_(std::move(name)) {}

bool McAreaCacher::areaFrameDefined(int frame) const { return byFrame_.contains(frame); }

// Null means either not measured or measured as empty; areaFrameDefined tells the two apart.
const McAreaCacher::FrameEntry* McAreaCacher::getAreaByFrame(int frame) const {
    auto it = byFrame_.find(frame);
    if (it == byFrame_.end() || it->second.empty()) return nullptr;
    return &it->second;
}

void McAreaCacher::cacheAreaByFrame(int frame, FrameEntry area) { byFrame_[frame] = std::move(area); }

McAreaCacher::AreaPtr McAreaCacher::getAreaByDisplay(const rt::DisplayObject& display) const {
    auto it = byDisplay_.find(displayKey(display));
    return it == byDisplay_.end() ? nullptr : it->second;
}

McAreaCacher::AreaPtr McAreaCacher::cacheAreaByDisplay(const rt::DisplayObject& display, const rt::Rectangle& area,
                                                       HitVOPtr hitVO) {
    auto record = std::make_shared<Area>(Area{display.name, area, std::move(hitVO)});
    // Replaces the record under an equal key, but frame entries that hold the earlier record keep
    // it.
    byDisplay_[displayKey(display)] = record;
    return record;
}

void McAreaCacher::destory() {
    byDisplay_.clear();
    byFrame_.clear();
}

std::string McAreaCacher::displayKey(const rt::DisplayObject& display) {
    std::string key = display.name + "_";
    const double parts[] = {display.x, display.y, display.width(), display.height(), display.rotation};
    for (size_t i = 0; i < std::size(parts); ++i) {
        // The comma keeps placements apart: without it x 1, y 23 and x 12, y 3 would run together
        // as the same text.
        if (i) key += ',';
        key += rt::Value::numberToString(parts[i]);
    }
    return key;
}

}  // namespace qarn
