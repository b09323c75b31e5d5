#pragma once
// Where the start-up steps are written: the installed logger, or the trace log when none
// is installed (nothing installs one in the game).
//
//   GameLoger::log("init game render");
#include <memory>
#include <string>

#include "core/ILoger.h"

namespace qarn {

class GameLoger {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.utils::GameLoger";
    static void setLoger(std::shared_ptr<ILoger> loger);
    static void log(const std::string& text);

private:
    static inline std::shared_ptr<ILoger> loger_;
};

}  // namespace qarn
