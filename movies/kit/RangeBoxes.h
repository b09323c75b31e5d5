#pragma once
// The range boxes of a fighter's character clip (its child "AImain"): one invisible box
// a move, named by the move's range name, on the frame the computer opponent reads
// (frame 2; frame 1 stops). A box covers the area in front of the fighter within which
// that move reaches the opponent.
//
//   place(1, 1188, "AImain", [] { return std::make_shared<kit::RangeBoxes>(ranges); });
#include <string>
#include <utility>
#include <vector>

#include "KitClip.h"

namespace kit {

class RangeBoxes : public KitClip {
public:
    RT_CLASS("kit::RangeBoxes")
    explicit RangeBoxes(const std::vector<std::pair<std::string, rt::Rectangle>>& ranges);
};

}  // namespace kit
