#include "rt/Json.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "rt/Array.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {
// Text can only hold trees: refuse a structure that contains itself (it would never end).
void refuseCycles(const Value& v, std::vector<const Object*>& path) {
    auto o = v.toObject();
    if (!o) return;
    if (std::find(path.begin(), path.end(), o.get()) != path.end()) throw ScriptError("JSON: cyclic structure");
    path.push_back(o.get());
    if (auto a = std::dynamic_pointer_cast<Array>(o))
        for (auto& item : a->items) refuseCycles(item, path);
    else if (o->className() == Object::kPlainClass)
        for (auto& [name, field] : o->fields()) refuseCycles(field, path);
    path.pop_back();
}
}  // namespace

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
    std::vector<const Object*> path;
    refuseCycles(v, path);
    return v.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
