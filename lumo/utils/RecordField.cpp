/*
 * Binds a variable to a pair of closures, one reading it into a script value and one converting a
 * script value back, so get and set need no switch on the kind. The public constructors differ in
 * the pair they hand to the private one. The closures keep the raw pointer, so the bound variable
 * must outlive the field and must not move.
 */
#include "lumo/utils/RecordField.h"

namespace lumo {

RecordField::RecordField(std::string name, bool* p)
    : RecordField(std::move(name), Kind::Bool, [p] { return rt::Value(*p); },
                  [p](const rt::Value& v) { *p = v.toBool(); }) {}

RecordField::RecordField(std::string name, int* p)
    : RecordField(std::move(name), Kind::Int, [p] { return rt::Value(*p); },
                  [p](const rt::Value& v) { *p = v.toInt(); }) {}

RecordField::RecordField(std::string name, unsigned* p)
    : RecordField(std::move(name), Kind::Uint, [p] { return rt::Value(*p); },
                  [p](const rt::Value& v) { *p = v.toUint(); }) {}

RecordField::RecordField(std::string name, double* p)
    : RecordField(std::move(name), Kind::Number, [p] { return rt::Value(*p); },
                  [p](const rt::Value& v) { *p = v.toNumber(); }) {}

// None is stored as empty text, so it reads back as "" and no longer as none; the optional
// overload keeps the difference.
RecordField::RecordField(std::string name, std::string* p)
    : RecordField(std::move(name), Kind::Text, [p] { return rt::Value(*p); },
                  [p](const rt::Value& v) { *p = v.isNone() ? std::string() : v.toString(); }) {}

RecordField::RecordField(std::string name, std::optional<std::string>* p)
    : RecordField(std::move(name), Kind::Text, [p] { return *p ? rt::Value(**p) : rt::Value(nullptr); },
                  [p](const rt::Value& v) {
                      if (v.isNone())
                          p->reset();
                      else
                          *p = v.toString();
                  }) {}

// The name is copied here because the writing closure captures it too, and arguments are evaluated
// in no fixed order: a move could empty it first.
RecordField::RecordField(std::string name, std::vector<unsigned>* p)
    : RecordField(
          name, Kind::UintList,
          [p] {
              // A new array per read, so a script that changes it does not touch the vector.
              auto a = std::make_shared<rt::Array>();
              for (unsigned c : *p) a->items.emplace_back(c);
              return rt::Value(a);
          },
          [p, name](const rt::Value& v) {
              if (v.isNone()) {
                  p->clear();
                  return;
              }
              auto a = v.as<rt::Array>();
              if (!a) throw rt::ScriptError("Type Coercion failed: cannot store " + v.toString() + " in " + name);
              // Converted into a separate list first, so an item that throws leaves the old
              // contents whole.
              std::vector<unsigned> out;
              for (auto& item : a->items) out.push_back(item.toUint());
              *p = std::move(out);
          }) {}

RecordField::RecordField(std::string name, rt::Value* p)
    : RecordField(std::move(name), Kind::Value, [p] { return *p; }, [p](const rt::Value& v) { *p = v; }) {}

RecordField RecordField::constant(std::string name, std::function<rt::Value()> get) {
    return RecordField(name, Kind::Value, std::move(get), [name](const rt::Value&) {
        throw rt::ScriptError("Illegal write to read-only property " + name);
    });
}

}  // namespace lumo
