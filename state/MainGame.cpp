#include "state/MainGame.h"

#include <memory>

#include "rt/Log.h"

namespace qarn {

MainGame* MainGame::I() {
    static const std::shared_ptr<MainGame> instance = rt::make<MainGame>();
    return instance.get();
}

// The screens these switch to are not part of the engine yet: each switch is traced.
void MainGame::goSelect() { rt::Log::trace("MainGame.goSelect"); }

void MainGame::goContinue() { rt::Log::trace("MainGame.goContinue"); }

void MainGame::goWinner() { rt::Log::trace("MainGame.goWinner"); }

void MainGame::goCongratulations() { rt::Log::trace("MainGame.goCongratulations"); }

}  // namespace qarn
