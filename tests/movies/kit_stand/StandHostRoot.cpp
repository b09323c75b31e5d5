/*
 * Sets up two forms with the same attacks and speed, each resetting the stand's fields through
 * `then`. Besides the clip's `rival` flag, they differ in `varyShowsStand`, which the rival's form
 * alone sets.
 */
#include "StandHostRoot.h"

#include "StandHostClip.h"

namespace kitStand {

namespace {

const std::vector<kit::Attack> table{{"kj1", 8, 2, 3, 0, 300, 0, false}, {"k1", 20, 2, 2, 0, 300, 0, false}};

}  // namespace

StandHostRoot::StandHostRoot() : FighterRoot(3) {
    form(2, {.attacks = table, .stats = {.speed = 8}, .then = stand.reset({})},
         [] { return rt::make<StandHostClip>(false); });
    form(3, {.attacks = table, .stats = {.speed = 8}, .then = stand.reset({.varyShowsStand = true})},
         [] { return rt::make<StandHostClip>(true); });
}

}  // namespace kitStand
