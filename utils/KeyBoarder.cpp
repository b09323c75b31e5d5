/*
 * Fans the stage's key events out to one shared list of handlers. initlize adds a single listener
 * for both event types, which reads the list anew at each event, so listen and unListen only edit
 * the list. The stage is held weakly and is not kept alive from here.
 */
#include "utils/KeyBoarder.h"

#include <algorithm>

#include "rt/KeyboardEvent.h"

namespace qarn {

KeyBoarder::State& KeyBoarder::state() {
    // Never destroyed: keyboard devices held by other statics unlisten in their
    // destructors at exit.
    static State* s = new State;
    return *s;
}

void KeyBoarder::initlize(const rt::StagePtr& stage) {
    auto& s = state();
    if (s.initialised || !stage) return;
    s.initialised = true;
    s.stage = stage;
    s.onKey = [](rt::Event& e) {
        // Handlers may listen or unListen while they run, which would invalidate a loop over the
        // live list. One removed during an event still receives that event.
        auto handlers = state().handlers;
        for (auto& h : handlers) h(e);
    };
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, s.onKey);
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, s.onKey);
}

void KeyBoarder::listen(const rt::Listener& handler) {
    auto& s = state();
    if (!s.initialised) return;
    if (std::find(s.handlers.begin(), s.handlers.end(), handler) == s.handlers.end()) s.handlers.push_back(handler);
}

void KeyBoarder::unListen(const rt::Listener& handler) {
    auto& s = state();
    if (!s.initialised) return;
    std::erase(s.handlers, handler);
}

void KeyBoarder::focus() {
    auto& s = state();
    if (!s.initialised) return;
    if (auto stage = s.stage.lock()) stage->setFocus(stage);
}

}  // namespace qarn
