#pragma once
// The engine's and the utility library's classes by qualified name, as a movie's scripts
// reach them: a name under the engine's package or the library's, looked up in the class
// space the running movie sees (the application's classes first). A name no class bears is
// a ScriptError, which ends the calling script.
//
//   kit::EngineClasses::engine("interfaces.BaseGameSprite")->isInstance(*sprite);
//   kit::EngineClasses::engine("GameConfig");                  // net.korrin.game.qarn::GameConfig
//   kit::EngineClasses::lumo("utils.LumoUtils");
#include <string_view>

#include "rt/Class.h"

namespace kit {

class EngineClasses {
public:
    static constexpr std::string_view ENGINE = "net.korrin.game.qarn";
    static constexpr std::string_view LUMO = "net.korrin.lumo";

    EngineClasses() = delete;

    // The class of that fully qualified name.
    static rt::ClassPtr get(std::string_view qualifiedName);
    // `get` of the package, a point and the name.
    static rt::ClassPtr engine(std::string_view name);
    static rt::ClassPtr lumo(std::string_view name);
};

}  // namespace kit
