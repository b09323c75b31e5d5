/*
 * Lets GoogleTest show a TextFormat in a failed comparison as a list of its set fields, in a fixed
 * order, leaving out those that are unset.
 */
#pragma once
// Readable text formats in test failures.
#include <ostream>

#include "rt/TextFormat.h"

namespace rt {

inline void PrintTo(const TextFormat& f, std::ostream* os) {
    const char* names[] = {"font", "size", "color", "bold", "italic", "underline",
                           "align", "leading", "letterSpacing", "url", "target"};
    *os << "{";
    for (const char* n : names)
        if (Value v = f.get(n); !v.isNull()) *os << " " << n << "=" << v.toString();
    *os << " }";
}

}  // namespace rt
