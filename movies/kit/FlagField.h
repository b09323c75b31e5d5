#pragma once
// A public true-or-false field of a clip (a root's `isDie`, a latch of a movie's own), read
// and written in scripts as a plain flag; the companion of NumberField. The flag lives in
// the owner's dynamic field of that name, so other movies and tests still see it by name;
// an unset field, or one another script set to 0 or an empty text, reads as false.
//
//   FlagField isDie{home, "isDie"};                 // the root's field, seen from its clip
//   at(1666, isDie.set(false));
//   at(1868, either(isDie.on(), winLine, plainLine));
#include <string>

#include "DynamicField.h"
#include "Step.h"

namespace kit {

class FlagField : public DynamicField {
public:
    // The field `name` of `owner`, set to `initial`.
    FlagField(rt::Object& owner, std::string name, bool initial = false);
    // The field `name` of the object `holder` finds (which must outlive this view);
    // reading or writing while it finds none raises rt::ScriptError.
    FlagField(const EngineRef& holder, std::string name);

    explicit operator bool() const { return value(); }
    bool value() const;
    FlagField& operator=(bool on);

    Step set(bool on) const;
    // Tests, as the step runs.
    Test on() const;
    Test off() const;
};

}  // namespace kit
