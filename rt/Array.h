#pragma once
// A growable list of values, the script's plain array.
#include <vector>

#include "rt/Object.h"

namespace rt {

class Array : public Object {
public:
    RT_CLASS("rt::Array")
    Array() = default;
    explicit Array(std::vector<Value> v) : items(std::move(v)) {}
    std::string toString() const override;

    std::vector<Value> items;
};

}  // namespace rt
