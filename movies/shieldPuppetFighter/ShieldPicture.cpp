/*
 * Plays the shield's picture in two parts, a ring that builds up and shards that fly off, with
 * breakShield() starting the second.
 */
#include "ShieldPicture.h"

#include "PuppetLook.h"
#include "rt/Sprite.h"

namespace shieldPuppetFighter {

using kit::Mark;
using L = PuppetLook;

ShieldPicture::ShieldPicture() : DrawnClip(23) {
    labels({{13, "fadOut"}});
    // Without this stop the playhead would run on into "fadOut" and the shield would crumble
    // unasked.
    at(12, [this] { stop(); });
    at(23, [this] {
        stop();
        if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    });
    place(1, 23, "yuzhang", [] { return rt::make<rt::Sprite>(); }).at(0, -70);
    art.mark({.kind = Mark::Kind::Ring, .from = 1, .to = 12, .x = 0, .y = -70, .size = 90, .color = L::jade});
    art.mark({.kind = Mark::Kind::Aura, .from = 12, .to = 12, .x = 0, .y = -70, .size = 100, .color = L::jade});
    art.mark({.kind = Mark::Kind::Shards, .from = 13, .to = 22, .x = 0, .y = -70, .size = 110, .color = L::rock});
}

}  // namespace shieldPuppetFighter
