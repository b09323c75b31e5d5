#pragma once
// Distinct 16-byte names of 7-bit characters that all share one value of the standard
// library's string hash (the 64-bit form with its fixed seed): what a hostile peer or file
// sends to make a hash table compare every name with every other. Each name's first eight
// bytes are free; the last eight are solved so that the hash's state after them is one
// chosen value, and kept when they too are 7-bit. `sharesOneHash` tells whether this
// standard library hashes that way (the names collide only there).
//
//   auto names = testsupport::collidingNames(1000);
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

namespace colliding {
constexpr uint64_t kMul = 0xc6a4a7935bd1e995ull;
constexpr uint64_t kSeed = 0xc70f6907ull;

constexpr uint64_t inverse(uint64_t a) {
    uint64_t x = a;  // Newton's iteration for the inverse modulo 2^64 (a is odd)
    for (int i = 0; i < 6; ++i) x *= 2 - a * x;
    return x;
}
constexpr uint64_t kMulInverse = inverse(kMul);
constexpr uint64_t shiftMix(uint64_t v) { return v ^ (v >> 47); }  // its own inverse
}  // namespace colliding

inline std::vector<std::string> collidingNames(size_t count, uint32_t seed = 1) {
    using namespace colliding;
    const uint64_t target = 0x5eed5eed5eed5eedull;  // the state after both blocks
    const uint64_t start = kSeed ^ (16 * kMul);
    std::mt19937_64 random(seed);
    std::vector<std::string> names;
    while (names.size() < count) {
        const uint64_t first = random() & 0x7f7f7f7f7f7f7f7full;
        const uint64_t state = (start ^ (shiftMix(first * kMul) * kMul)) * kMul;
        const uint64_t mixed = state ^ (target * kMulInverse);
        const uint64_t second = shiftMix(mixed * kMulInverse) * kMulInverse;
        if ((second & 0x8080808080808080ull) != 0) continue;
        std::string name(16, '\0');
        std::memcpy(name.data(), &first, 8);
        std::memcpy(name.data() + 8, &second, 8);
        names.push_back(std::move(name));
    }
    return names;
}

inline bool sharesOneHash(const std::vector<std::string>& names) {
    std::hash<std::string_view> hash;
    for (const auto& n : names)
        if (hash(n) != hash(names.front())) return false;
    return names.size() > 1;
}

}  // namespace testsupport
