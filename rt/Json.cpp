#include "rt/Json.h"

#include <nlohmann/json.hpp>

namespace rt {

Value Json::parse(std::string_view text) {
    bool tooDeep = false;
    auto guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    auto j = nlohmann::json::parse(text, guard, false);
    if (tooDeep || j.is_discarded()) return Value();
    return Value::fromJson(j);
}

std::string Json::stringify(const Value& v) {
    return v.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
