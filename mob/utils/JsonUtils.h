#pragma once
// Recognises and parses the JSON texts of the match connection. Anything that is not text
// led by "{" or "[", or does not parse, gives null.
//
//   rt::Value msg = JsonUtils::str2json(packetValue);
//   if (auto o = msg.toObject()) ...
#include <string_view>

#include "rt/Value.h"

namespace qarn {

class JsonUtils {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.utils::JsonUtils";

    // True for text whose first character is "{" or "[".
    static bool isJsonString(const rt::Value& v);
    // The parsed value of such text; null for anything else and for text that does not
    // parse (with a trace line).
    static rt::Value str2json(const rt::Value& v);

    JsonUtils() = delete;
};

}  // namespace qarn
