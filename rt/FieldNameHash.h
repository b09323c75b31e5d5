#pragma once
// The hash of an object's field index. Names come from other devices and from files, so
// the hash is keyed: SipHash (libsodium's short-input hash) under a key drawn at random
// once per process. Names that share one value under an unkeyed hash cannot be made to
// share one here, and so no input makes the index fall back to comparing names one by one.
//
//   std::unordered_map<std::string, size_t, rt::FieldNameHash, std::equal_to<>> index;
#include <cstddef>
#include <string_view>

namespace rt {

struct FieldNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
};

}  // namespace rt
