#pragma once
// The marker-intro fighter's root: the three hooks, frame 1 that stops, and two identical
// registrations on frames 2 and 3 (start frame 1 or 2 of the roster record), each handing
// its own character clip `mc` to the engine: the first clip on frame 2, its near copy on
// frame 3. Each registers the 54 attacks, the portraits "黑砚" and "零段霁川2", the hurt,
// knock-down and KO voices and four statistics, and sets the air-dash flag `airdash` to 0.
#include <vector>

#include "Attack.h"
#include "FighterRoot.h"
#include "NumberField.h"

namespace markerIntroFighter {

struct MarkerIntroRoot : kit::FighterRoot {
    RT_CLASS("markerIntroFighter::MarkerIntroRoot")
    MarkerIntroRoot();

    static const std::vector<kit::Attack>& attacks();

private:
    kit::Form registration() const;

    kit::NumberField airdash{*this, "airdash", 0};
};

}  // namespace markerIntroFighter
