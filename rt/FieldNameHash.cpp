/*
 * Hashes names with libsodium's short hash under one key for the whole process. Hash values differ
 * between runs, so they must not be stored or sent.
 */
#include "rt/FieldNameHash.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace rt {

namespace {

struct Key {
    unsigned char bytes[crypto_shorthash_KEYBYTES];
    Key() {
        // Only a library that cannot find a source of randomness fails here.
        if (sodium_init() < 0) throw std::runtime_error("no source of randomness for the field index");
        crypto_shorthash_keygen(bytes);
    }
};

const Key& key() {
    // Drawn once, on first use; a second key would make the entries of existing tables impossible
    // to find.
    static const Key k;
    return k;
}

}  // namespace

size_t FieldNameHash::operator()(std::string_view name) const {
    unsigned char out[crypto_shorthash_BYTES];
    crypto_shorthash(out, reinterpret_cast<const unsigned char*>(name.data()), name.size(), key().bytes);
    uint64_t h;
    static_assert(sizeof h == sizeof out);
    std::memcpy(&h, out, sizeof h);
    return static_cast<size_t>(h);
}

}  // namespace rt
