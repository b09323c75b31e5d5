#pragma once
// JSON text to and from Values. Objects become plain Objects (key order is free),
// arrays Arrays, numbers doubles. Invalid text, and nesting deeper than kMaxDepth, give
// undefined (the text "null" gives null).
//
//   rt::Value v = rt::Json::parse(R"({"id":1,"names":["a"]})");
//   if (v.isUndefined()) return;             // not JSON
//   std::string text = rt::Json::stringify(v);
#include <string>
#include <string_view>

#include "rt/Value.h"

namespace rt {

class Json {
public:
    static constexpr int kMaxDepth = 512;

    static Value parse(std::string_view text);
    // Compact text; undefined, functions and objects that are not plain become null;
    // invalid UTF-8 in texts is replaced. A structure that contains itself raises
    // ScriptError.
    static std::string stringify(const Value& v);
};

}  // namespace rt
