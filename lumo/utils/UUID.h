#pragma once
// Identifiers for game sprites: 36 characters, upper-case hexadecimal in groups of
// 8-4-4-4-12, taken from a SHA-1 digest of the time, the runtime, a random number and a
// counter, so two identifiers made in the same millisecond still differ.
#include <string>
#include <string_view>

#include "rt/Object.h"

namespace lumo {

class UUID : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.utils::UUID")
    static std::string create();
    // The identifier form of a text's SHA-1 digest: the first 32 hexadecimal digits, upper
    // case, grouped 8-4-4-4-12. `create` digests its mixed text through this.
    static std::string fromText(std::string_view text);

private:
    static double counter_;
};

}  // namespace lumo
