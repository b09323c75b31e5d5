#pragma once
// Uniform random numbers for scripts and the engine.
#include <cstdint>

namespace rt {

// A uniform number in [0, 1).
double random();
// Restarts the sequence (tests and replays).
void seedRandom(uint64_t seed);

}  // namespace rt
