#pragma once
// The keyboard hub: hooks the stage's key-down and key-up events once and passes each key
// event to every handler in the order they were added. Until the first initlize,
// listen, unListen and focus do nothing.
//
//   KeyBoarder::initlize(stage);
//   KeyBoarder::listen(onKey);   // onKey(rt::Event& e): e.as<rt::KeyboardEvent>()
#include <memory>
#include <vector>

#include "rt/Listener.h"
#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class KeyBoarder : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.utils::KeyBoarder")

    static void initlize(const rt::StagePtr& stage);
    static void listen(const rt::Listener& handler);
    static void unListen(const rt::Listener& handler);
    // Gives the stage the keyboard focus.
    static void focus();

private:
    struct State {
        bool initialised = false;
        std::weak_ptr<rt::Stage> stage;
        std::vector<rt::Listener> handlers;
        rt::Listener onKey;
    };
    static State& state();
};

}  // namespace qarn
