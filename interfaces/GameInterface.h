#pragma once
// Holds the platform layer. It is set once, before anything touches GameData, because
// the settings record asks it for its extension record when it is built.
#include <memory>

#include "interfaces/IGameInterface.h"
#include "rt/Object.h"

namespace qarn {

class GameInterface : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.interfaces::GameInterface")
    static inline std::shared_ptr<IGameInterface> instance;
};

}  // namespace qarn
