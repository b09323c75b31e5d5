#pragma once
// An effect mark of a move, shown on a stretch of frames: a slash, a blast, a bolt, a
// shock ring on the ground, a crack with flying stones, an aura, a flame, a flying orb, a
// rising rock, a gust of wind, a splash of water, a burst of ice shards, rising smoke,
// electric sparks, drifting petals or leaves, and shadow tendrils from the ground. Each
// is a few shaded shapes that grow and fade over its frames, at a point of the clip's
// space (the clip faces +x; the engine mirrors it), in the colour it is given: a fighter's
// effects take its palette's glow or trim, so that its moves look its own.
#include <cstdint>

#include "rt/Graphics.h"

namespace kit {

struct Mark {
    enum class Kind { Slash, Blast, Bolt, Ring, Crack, Aura, Flame, Orb, Rock, Wind, Splash, Shards, Smoke, Spark, Petals, Shadow };

    Kind kind = Kind::Blast;
    int from = 1;
    int to = 1;
    double x = 0;
    double y = 0;
    double size = 40;
    double angle = 0;     // degrees, 0 along +x, 90 down
    uint32_t color = 0xFFFFFF;
    double toX = 0;       // the end point of a bolt or a flying orb
    double toY = 0;

    // Paints the mark as frame f shows it; nothing outside its frames.
    void paint(rt::Graphics& g, int f) const;
};

}  // namespace kit
