/*
 * Keeps the factories in one map shared by define and find.
 */
#include "rt/EmbeddedMovies.h"

#include <map>

namespace rt {

namespace {
std::map<std::string, EmbeddedMovies::Factory, std::less<>>& registry() {
    // Built on first use, so that definitions made during static initialization find it ready,
    // whatever the order of the source files.
    static std::map<std::string, EmbeddedMovies::Factory, std::less<>> r;
    return r;
}
}  // namespace

void EmbeddedMovies::define(std::string name, Factory factory) { registry()[std::move(name)] = std::move(factory); }

EmbeddedMovies::Factory EmbeddedMovies::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? Factory() : it->second;
}

}  // namespace rt
