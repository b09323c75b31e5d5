/*
 * Stores classes under canonical names and resolves them through the chain of parent spaces.
 * Definition and lookup both pass names through canonicalName, so either spelling reaches the same
 * entry. getDefinition builds on find and turns a miss into a ScriptError.
 */
#include "rt/ClassSpace.h"

#include "rt/Movie.h"
#include "rt/ScriptError.h"

namespace rt {

const std::shared_ptr<ClassSpace>& ClassSpace::application() {
    // A function-local static is built on the first call, so registrations that run during static
    // initialisation can use it whatever the file order.
    static const auto space = std::make_shared<ClassSpace>();
    return space;
}

std::string ClassSpace::canonicalName(std::string_view name) {
    if (name.find("::") != std::string_view::npos) return std::string(name);
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::string(name);
    // "a.b.C" becomes "a.b::C".
    return std::string(name.substr(0, dot)) + "::" + std::string(name.substr(dot + 1));
}

bool ClassSpace::define(const ClassPtr& cls) {
    if (!cls) return false;
    return classes_.emplace(canonicalName(cls->name()), cls).second;
}

ClassPtr ClassSpace::find(std::string_view name) const {
    std::string key = canonicalName(name);
    if (parent_)
        if (auto found = parent_->find(key)) return found;
    auto it = classes_.find(key);
    return it == classes_.end() ? nullptr : it->second;
}

ClassPtr ClassSpace::getDefinition(std::string_view name) const {
    if (auto cls = find(name)) return cls;
    throw ScriptError("class not defined: " + std::string(name));
}

ClassPtr getDefinitionByName(std::string_view name, const ClassSpace& space) { return space.getDefinition(name); }

ClassPtr getDefinitionByName(std::string_view name) {
    // A movie without a space falls back to the application's.
    if (auto movie = Movie::current(); movie && movie->space()) return movie->space()->getDefinition(name);
    return ClassSpace::application()->getDefinition(name);
}

}  // namespace rt
