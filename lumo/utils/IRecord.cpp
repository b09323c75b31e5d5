/*
 * Finds a field by a linear scan of the list from `recordFields`; the first one with the name
 * answers, and an unknown name gives false.
 */
#include "lumo/utils/IRecord.h"

namespace lumo {

bool IRecord::getProperty(std::string_view name, rt::Value& out) {
    for (auto& f : recordFields())
        if (f.name() == name) {
            out = f.get();
            return true;
        }
    // `out` keeps its former value here.
    return false;
}

bool IRecord::setProperty(std::string_view name, const rt::Value& v) {
    for (auto& f : recordFields())
        if (f.name() == name) {
            f.set(v);
            return true;
        }
    return false;
}

bool IRecord::hasProperty(std::string_view name) {
    for (auto& f : recordFields())
        if (f.name() == name) return true;
    return false;
}

}  // namespace lumo
