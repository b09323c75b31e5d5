/*
 * Connects a key-down listener on the stage to one fighter's action. `add` registers the listener
 * and remembers the stage weakly; key events then reach `press`, which matches side and code.
 */
#include "StageHotKey.h"

#include "rt/KeyboardEvent.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"

namespace kit {

StageHotKey::StageHotKey(const rt::DisplayObject& clip, const OwnKeys& keys,
                         std::vector<std::pair<std::string, unsigned>> codes, Step action)
    : clip_(clip), keys_(keys), codes_(std::move(codes)), action_(std::move(action)) {
    listener_ = [this](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) press(key->keyCode);
    };
}

// The listener captures `this`, so it must leave the stage before this object dies.
StageHotKey::~StageHotKey() {
    if (auto s = stage_.lock()) s->removeEventListener(rt::KeyboardEvent::KEY_DOWN, listener_);
}

Step StageHotKey::add() {
    return [this] {
        auto* runtime = rt::Runtime::current();
        if (!runtime || !runtime->stage()) throw rt::ScriptError("hot key: no stage");
        runtime->stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, listener_);
        stage_ = runtime->stage();
    };
}

void StageHotKey::press(unsigned keyCode) const {
    if (!clip_.parent()) return;
    // A lost fighter link counts as no match. The action runs inside the same block, so its
    // ScriptErrors end here too.
    try {
        const std::string side = keys_.inputType(OwnKeys::Side::Self);
        for (const auto& [name, code] : codes_)
            if (name == side && code == keyCode) return action_();
    } catch (const rt::ScriptError&) {
    }
}

}  // namespace kit
