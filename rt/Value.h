#pragma once
// A dynamic value, as movie scripts and plain records see one: undefined, null, a Boolean,
// a number, a text or a reference to an object. Dynamic fields of clips, plain objects,
// script-call arguments and event payloads are Values.
//
// Conversions follow the untyped rules the content relies on:
//   Value().toBool() == false          (an unset field or marker reads as false)
//   Value("120").toNumber() == 120     Value("").toNumber() == 0
//   Value("3.7").toInt() == 3          Value(NAN).toInt() == 0
//   Value(0.5).toString() == "0.5"     Value(3.0).toString() == "3"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rt/Ref.h"

namespace rt {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(unsigned n) : v_(static_cast<double>(n)) {}
    Value(long n) : v_(static_cast<double>(n)) {}
    Value(long long n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> p) {
        if (p)
            v_ = ObjectPtr(std::move(p));
        else
            v_ = Null{};
    }

    bool isUndefined() const { return std::holds_alternative<Undefined>(v_); }
    bool isNull() const { return std::holds_alternative<Null>(v_); }
    // Undefined or null: "none".
    bool isNone() const { return isUndefined() || isNull(); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectPtr>(v_); }

    // Truthiness: none, false, 0, NaN and "" are false; everything else is true.
    bool toBool() const;
    // undefined gives NaN, null 0, Booleans 0 or 1, texts their number (empty 0, junk NaN).
    double toNumber() const;
    // 32-bit signed conversion: fraction dropped, NaN and infinities 0, wrapping modulo 2^32.
    int32_t toInt() const;
    uint32_t toUint() const;
    // "undefined", "null", "true", the shortest number text, the text itself, or the
    // object's own text.
    std::string toString() const;
    // The object as a handle: a member used through it when the value holds no object (an
    // unset field, null, a number) raises ScriptError.
    Ref<Object> toObject() const;
    template <class T>
    Ref<T> as() const {
        return std::dynamic_pointer_cast<T>(toObject());
    }
    // Calls a member of the object the value holds; on none, or on a value that is no
    // object, raises ScriptError as a missing member does.
    Value call(std::string_view name, const std::vector<Value>& args = {}) const;

    // Strict equality: same kind and same value; objects by identity.
    bool operator==(const Value& o) const;

    // Plain data to and from JSON: objects become JSON objects of their dynamic fields,
    // arrays JSON arrays; other objects are written as null.
    nlohmann::json toJson() const;
    static Value fromJson(const nlohmann::json& j);

    static std::string numberToString(double n);
    static double stringToNumber(std::string_view s);
    static int32_t doubleToInt(double d);

private:
    std::variant<Undefined, Null, bool, double, std::string, ObjectPtr> v_;
};

}  // namespace rt
