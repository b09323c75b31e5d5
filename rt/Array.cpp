/*
 * Joins the items' texts with commas; a none item leaves its field empty.
 */
#include "rt/Array.h"

namespace rt {

std::string Array::toString() const {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) s += ",";
        if (!items[i].isNone()) s += items[i].toString();
    }
    return s;
}

}  // namespace rt
