#pragma once
// How 洛岑 looks in each form, and the key poses his clips are drawn from. The human form is
// a broad, bare-armed mountain monk with a topknot and a short beard, in moss-green shorts
// and a rope belt, barefoot, jade light in his veins; the giant form is the same man grown
// into a horned, basalt-skinned titan in the same moss and jade; the two giant allies he
// calls in his third form are hulking stone-grey guardians with lit eyes, one ochre-girded,
// one slate-blue.
#include <cstdint>

#include "MoveSketch.h"

namespace giantFormFighter {

struct GiantFormLook {
    static kit::SketchLook human();
    static kit::SketchLook giant();
    static kit::SketchLook warden();
    static kit::SketchLook ally(bool first);

    static constexpr uint32_t jadeColor = 0x4FC08A;
    static constexpr uint32_t magmaColor = 0xE8702A;
    static constexpr uint32_t stoneColor = 0x8A7E6E;
    static constexpr uint32_t steamColor = 0xE6F0EC;
};

}  // namespace giantFormFighter
