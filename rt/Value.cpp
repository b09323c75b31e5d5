/*
 * Implements the conversions of a dynamic value by visiting its variant with one overload for each
 * kind. The conversions build on each other: `toUint` goes through `toInt`, which goes through
 * `toNumber`, and that parses texts with `stringToNumber`, so a change to the parser reaches them
 * all. Objects take part through their own text, and JSON conversion walks arrays and plain
 * objects recursively.
 */
#include "rt/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "rt/Array.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"

namespace rt {

bool Value::toBool() const {
    struct V {
        bool operator()(Undefined) const { return false; }
        bool operator()(Null) const { return false; }
        bool operator()(bool b) const { return b; }
        bool operator()(double d) const { return d != 0 && !std::isnan(d); }
        // Only the empty text is false; "0" and "false" are both true.
        bool operator()(const std::string& s) const { return !s.empty(); }
        bool operator()(const ObjectPtr& p) const { return p != nullptr; }
    };
    return std::visit(V{}, v_);
}

double Value::toNumber() const {
    struct V {
        double operator()(Undefined) const { return NAN; }
        double operator()(Null) const { return 0; }
        double operator()(bool b) const { return b ? 1 : 0; }
        double operator()(double d) const { return d; }
        double operator()(const std::string& s) const { return stringToNumber(s); }
        // An object counts as the number its text spells: one whose text is "12" gives 12, and one
        // whose text is no number gives NaN.
        double operator()(const ObjectPtr& p) const { return p ? stringToNumber(p->toString()) : 0; }
    };
    return std::visit(V{}, v_);
}

int32_t Value::doubleToInt(double d) {
    if (std::isnan(d) || std::isinf(d)) return 0;
    double t = std::trunc(d);
    // Casting an out-of-range double straight to an integer is undefined behaviour, so the value
    // is first brought into 0 to 2^32 - 1. 3000000000 stays as it is and ends as -1294967296; -1.5
    // is cut to -1, becomes 4294967295 and ends as -1.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

int32_t Value::toInt() const { return doubleToInt(toNumber()); }
// The bits are kept and only the sign reading changes: -1 gives 4294967295.
uint32_t Value::toUint() const { return static_cast<uint32_t>(toInt()); }

std::string Value::numberToString(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (n == 0) return "0";
    char buf[400];
    double a = std::fabs(n);
    // Without a precision, `to_chars` gives the shortest digits that read back as the same double:
    // 0.1 stays "0.1". Fixed notation covers magnitudes from 1e-6 up to, but not including, 1e21.
    if (a < 1e21 && a >= 1e-6) {
        auto r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed);
        return std::string(buf, r.ptr);
    }
    // Exponent form, written "1e+21" and "1.5e-7".
    auto r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    // `to_chars` pads the exponent to two digits, so it is parsed and written again: "1.5e-07"
    // becomes "1.5e-7", and 1e21 gets its "+".
    auto e = s.find('e');
    int expo = std::atoi(s.c_str() + e + 1);
    return s.substr(0, e) + "e" + (expo >= 0 ? "+" : "-") + std::to_string(std::abs(expo));
}

double Value::stringToNumber(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    if (s.empty()) return 0;
    // "0x1F" gives 31. The digits must run to the end of the text, so "0x1G" is NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        uint64_t v = 0;
        auto r = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return NAN;
        return static_cast<double>(v);
    }
    if (s == "Infinity" || s == "+Infinity") return INFINITY;
    if (s == "-Infinity") return -INFINITY;
    std::string_view body = s;
    // `from_chars` does not accept a leading plus sign, so it is dropped first.
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    double v = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    // A number followed by anything else is rejected as a whole: "12px" is NaN, not 12.
    if (r.ec != std::errc() || r.ptr != body.data() + body.size()) return NAN;
    return v;
}

std::string Value::toString() const {
    struct V {
        std::string operator()(Undefined) const { return "undefined"; }
        std::string operator()(Null) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return numberToString(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const ObjectPtr& p) const { return p ? p->toString() : "null"; }
    };
    return std::visit(V{}, v_);
}

Ref<Object> Value::toObject() const {
    if (auto p = std::get_if<ObjectPtr>(&v_)) return *p;
    return nullptr;
}

Value Value::call(std::string_view name, const std::vector<Value>& args) const {
    auto p = std::get_if<ObjectPtr>(&v_);
    // Undefined, null and plain values such as numbers end here, with the value's text in the
    // message.
    if (!p || !*p) throw ScriptError("cannot call " + std::string(name) + " on " + toString());
    return (*p)->call(name, args);
}

// The variant compares the kind first, so 1 differs from "1" and undefined from null. NaN is
// unequal to itself, as for any double.
bool Value::operator==(const Value& o) const { return v_ == o.v_; }

nlohmann::json Value::toJson() const {
    struct V {
        nlohmann::json operator()(Undefined) const { return nullptr; }
        nlohmann::json operator()(Null) const { return nullptr; }
        nlohmann::json operator()(bool b) const { return b; }
        nlohmann::json operator()(double d) const {
            // JSON has no NaN or infinity, so both are written as null.
            if (std::isnan(d) || std::isinf(d)) return nullptr;
            // Whole numbers below 2^53 in magnitude are written as integers: 3.0 becomes 3, while
            // 2.5 stays a floating-point number.
            if (d == std::trunc(d) && std::fabs(d) < 9.007199254740992e15) return static_cast<int64_t>(d);
            return d;
        }
        nlohmann::json operator()(const std::string& s) const { return s; }
        nlohmann::json operator()(const ObjectPtr& p) const {
            if (!p) return nullptr;
            // Arrays are recognised before the class name is checked; past that check only plain
            // objects go on to have their fields written.
            if (auto a = std::dynamic_pointer_cast<Array>(p)) {
                auto j = nlohmann::json::array();
                for (auto& v : a->items) j.push_back(v.toJson());
                return j;
            }
            if (p->className() != Object::kPlainClass) return nullptr;
            auto j = nlohmann::json::object();
            for (auto& [k, v] : p->fields()) j[k] = v.toJson();
            return j;
        }
    };
    return std::visit(V{}, v_);
}

// Not an exact inverse of `toJson`: undefined was written as null and comes back as null.
Value Value::fromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return Value(nullptr);
        case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        // Integers become doubles too, so those beyond 2^53 may lose their last digits.
        case nlohmann::json::value_t::number_float: return Value(j.get<double>());
        case nlohmann::json::value_t::string: return Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            auto a = std::make_shared<Array>();
            for (auto& e : j) a->items.push_back(fromJson(e));
            return Value(a);
        }
        case nlohmann::json::value_t::object: {
            auto o = std::make_shared<Object>();
            for (auto& [k, v] : j.items()) o->set(k, fromJson(v));
            return Value(o);
        }
        // The library's remaining kinds, binary and discarded, have no counterpart here and give
        // undefined.
        default: return Value();
    }
}

}  // namespace rt
