/*
 * Looks classes up by a dotted name put together from a package and a short name:
 * `engine("GameConfig")` asks for "net.korrin.game.qarn.GameConfig". Both package forms go through
 * `get`.
 */
#include "EngineClasses.h"

#include <string>

#include "rt/ClassSpace.h"

namespace kit {

namespace {

std::string under(std::string_view package, std::string_view name) {
    std::string qualified(package);
    qualified += '.';
    qualified += name;
    return qualified;
}

}  // namespace

rt::ClassPtr EngineClasses::get(std::string_view qualifiedName) { return rt::getDefinitionByName(qualifiedName); }

rt::ClassPtr EngineClasses::engine(std::string_view name) { return get(under(ENGINE, name)); }

rt::ClassPtr EngineClasses::lumo(std::string_view name) { return get(under(LUMO, name)); }

}  // namespace kit
