/*
 * Both functions share one 64-bit Mersenne Twister, seeded from the system's random device on
 * first use.
 */
#include "rt/Random.h"

#include <random>

namespace rt {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
}  // namespace

double random() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }

void seedRandom(uint64_t seed) { engine().seed(seed); }

}  // namespace rt
