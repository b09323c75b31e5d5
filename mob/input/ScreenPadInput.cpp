/*
 * Keeps held states in a map by key name; a name that was never written counts as released, and
 * switching off forgets the names.
 */
#include "mob/input/ScreenPadInput.h"

namespace qarn {

void ScreenPadInput::setEnabled(bool v) {
    enabled_ = v;
    if (!v) held_.clear();
}

bool ScreenPadInput::anyKey() { return isDown("select") || isDown("back"); }

void ScreenPadInput::setDown(const std::string& id, bool down) { held_[id] = down; }

bool ScreenPadInput::isDown(const std::string& id) const {
    auto it = held_.find(id);
    return it != held_.end() && it->second;
}

}  // namespace qarn
