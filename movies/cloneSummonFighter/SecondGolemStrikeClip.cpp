/*
 * Builds a 40-frame attack clip: one early bs0atm hit box, then four bs4atm boxes, under rock and
 * shard art.
 */
#include "SecondGolemStrikeClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

SecondGolemStrikeClip::SecondGolemStrikeClip() : AttackClip(40) {
    at(1, toBack());
    hitBox("bs0atm", 4, 7, {0, -220, 220, 220});
    // Runs for f = 12, 18, 24 and 30, so the last box has 30 and 31.
    for (int f = 12; f <= 30; f += 6) hitBox("bs4atm", f, f + 1, {20, -200, 220, 200});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 36, .x = 60, .y = 0, .size = 260, .color = colours::moss});
    art.mark({.kind = Mark::Kind::Shards, .from = 12, .to = 32, .x = 140, .y = -100, .size = 160, .color = colours::stone});
}

}  // namespace cloneSummonFighter
