#pragma once
// A public state field of a clip (a root's `gutou`, a counter of a movie's own) read and
// written in scripts as a plain number. The number lives in the clip's dynamic field of
// that name, so other movies and tests still see it by name, and a write from outside is
// what the next read gives.
//
//   NumberField gutou{*this, "gutou", 0};
//   if (gutou >= 2) gutou -= 2;
#include <string>

#include "rt/Object.h"

namespace kit {

class NumberField {
public:
    NumberField(rt::Object& owner, std::string name, double initial = 0);
    NumberField(const NumberField&) = delete;
    NumberField& operator=(const NumberField&) = delete;

    operator double() const { return value(); }
    double value() const;
    int toInt() const;
    NumberField& operator=(double v);
    NumberField& operator+=(double v) { return *this = value() + v; }
    NumberField& operator-=(double v) { return *this = value() - v; }
    NumberField& operator++() { return *this += 1; }
    NumberField& operator--() { return *this -= 1; }

private:
    rt::Object& owner_;
    std::string name_;
};

}  // namespace kit
