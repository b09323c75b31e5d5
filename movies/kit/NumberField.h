#pragma once
// A public state field of a clip (a root's `gutou`, a counter of a movie's own) read and
// written in scripts as a plain number. The number lives in the owner's dynamic field of
// that name, so other movies and tests still see it by name, and a write from outside is
// what the next read gives. A field can also be a view of a field of the object a handle
// finds (the character clip's view of its root's `gutou`).
//
// Beside the plain reads and writes it makes steps and tests for frame tables:
//
//   NumberField gutou{*this, "gutou", 0};            // on the root
//   NumberField bones{home, "gutou"};                // the same field, seen from its clip
//   if (gutou >= 2) gutou -= 2;
//   at(131, when(bones.below(2), giveUp), bones.add(-2));
#include <string>

#include "DynamicField.h"
#include "Step.h"

namespace kit {

class NumberField : public DynamicField {
public:
    // The field `name` of `owner`, set to `initial`.
    NumberField(rt::Object& owner, std::string name, double initial = 0);
    // The field `name` of the object `holder` finds (which must outlive this view);
    // reading or writing while it finds none raises rt::ScriptError.
    NumberField(const EngineRef& holder, std::string name);

    operator double() const { return value(); }
    double value() const;
    int toInt() const;
    NumberField& operator=(double v);
    NumberField& operator+=(double v) { return *this = value() + v; }
    NumberField& operator-=(double v) { return *this = value() - v; }
    NumberField& operator++() { return *this += 1; }
    NumberField& operator--() { return *this -= 1; }

    // Steps: set to v, add v (negative to take).
    Step set(double v) const;
    Step add(double v) const;
    // Tests, as the step runs.
    Test is(double v) const;
    Test below(double v) const;
    Test atMost(double v) const;
    Test atLeast(double v) const;
};

}  // namespace kit
