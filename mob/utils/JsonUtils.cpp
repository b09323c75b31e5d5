/*
 * Parses a value as JSON only if its text passes a cheap first-character test.
 */
#include "mob/utils/JsonUtils.h"

#include "rt/Json.h"
#include "rt/Log.h"

namespace qarn {

bool JsonUtils::isJsonString(const rt::Value& v) {
    if (!v.isString()) return false;
    const std::string s = v.toString();
    // Leading white space is not skipped, so " {}" is refused.
    return !s.empty() && (s.front() == '{' || s.front() == '[');
}

rt::Value JsonUtils::str2json(const rt::Value& v) {
    if (!isJsonString(v)) return rt::Value(nullptr);
    rt::Value parsed = rt::Json::parse(v.toString());
    // Undefined marks a failed parse; callers get null for every refusal.
    if (parsed.isUndefined()) {
        rt::Log::trace("JsonUtils.str2json : not JSON text");
        return rt::Value(nullptr);
    }
    return parsed;
}

}  // namespace qarn
