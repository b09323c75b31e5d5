/*
 * Builds the thrown knife as a bullet clip and fixes how its two throws fly.
 */
#include "ThrownKnife.h"

#include <vector>

#include "BulletClip.h"
#include "KnifeLook.h"

namespace knifeStopFighter {

using kit::Mark;

// The speed runs 18, 20, 22, 24, 26 and then stays there.
const kit::Shot ThrownKnife::first{.x = kit::Speed{.start = 18, .add = 2, .max = 26}, .y = kit::Speed{}, .hold = 60, .hits = 1};
const kit::Shot ThrownKnife::second{.x = kit::Speed{.start = 20, .add = 2, .max = 28}, .y = kit::Speed{}, .hold = 70, .hits = 1};

// The 48 by 16 hit box is centred on the clip's origin, reaching 24 px to either side.
kit::Child ThrownKnife::child(const char* name) {
    return kit::child<kit::BulletClip>(
        name, 4,
        std::vector<Mark>{{.kind = Mark::Kind::Slash, .from = 1, .to = 4, .x = 0, .y = 0, .size = 46, .angle = 0, .color = 0xE4E8EC},
                          {.kind = Mark::Kind::Spark, .from = 1, .to = 4, .x = 18, .y = 0, .size = 14, .color = KnifeLook::steelColor}},
        rt::Rectangle{-24, -8, 48, 16}, Mark{.kind = Mark::Kind::Spark, .size = 40, .color = KnifeLook::steelColor});
}

}  // namespace knifeStopFighter
