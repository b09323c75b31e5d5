#pragma once
// One typed public variable of a record, bound to the record's storage. Reading gives the
// value as a script sees it; writing converts the value to the field's type where the
// types allow and raises rt::ScriptError where they do not (a list field given a number,
// an object field given another class, a read-only field).
//
//   int level = 1;
//   lumo::RecordField f("AI_level", &level);
//   f.set(rt::Value(3.7));   // level == 3
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/ScriptError.h"
#include "rt/Value.h"

namespace lumo {

class RecordField {
public:
    // Value: an untyped field, which takes any value unchanged. NullableText: a text that
    // may be null (none stores null, anything else its text).
    enum class Kind { Bool, Int, Uint, Number, Text, NullableText, UintList, Object, Value };

    RecordField(std::string name, bool* p);
    RecordField(std::string name, int* p);
    RecordField(std::string name, unsigned* p);
    RecordField(std::string name, double* p);
    RecordField(std::string name, std::string* p);
    // A text that may be none: none reads and stores as none, anything else as its text.
    RecordField(std::string name, std::optional<std::string>* p);
    RecordField(std::string name, std::vector<unsigned>* p);
    RecordField(std::string name, rt::Value* p);

    // An object field of class T: none stores none, another class is an error.
    template <class T>
    static RecordField object(std::string name, std::shared_ptr<T>* p) {
        return RecordField(
            std::move(name), Kind::Object, [p] { return rt::Value(*p); },
            [p, n = name](const rt::Value& v) {
                if (v.isNone()) {
                    p->reset();
                    return;
                }
                auto typed = v.as<T>();
                if (!typed) throw rt::ScriptError("Type Coercion failed: cannot store " + v.toString() + " in " + n);
                *p = typed;
            });
    }
    // A constant field: readable, every write is an error.
    static RecordField constant(std::string name, std::function<rt::Value()> get);
    // A property whose reads and writes go through the owner's own accessors (a write
    // that does more than store, such as a statistic that also sets its maximum).
    static RecordField accessor(std::string name, Kind kind, std::function<rt::Value()> get,
                                std::function<void(const rt::Value&)> set) {
        return RecordField(std::move(name), kind, std::move(get), std::move(set));
    }

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    rt::Value get() const { return get_(); }
    void set(const rt::Value& v) const { set_(v); }

private:
    RecordField(std::string name, Kind kind, std::function<rt::Value()> get, std::function<void(const rt::Value&)> set)
        : name_(std::move(name)), kind_(kind), get_(std::move(get)), set_(std::move(set)) {}

    std::string name_;
    Kind kind_;
    std::function<rt::Value()> get_;
    std::function<void(const rt::Value&)> set_;
};

}  // namespace lumo
