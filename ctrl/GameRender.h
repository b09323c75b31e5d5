#pragma once
// The per-frame dispatcher: one enter-frame listener on the stage calls every registered
// function once per frame, grouped by owner. A function is registered once per owner
// (by identity); an owner is any value, objects by identity and texts by value, and a
// missing or false owner (none, 0, "", false) stands for "anyone". `isRender` false
// stops the whole dispatch (LAN lock-step holds frames with it) and holds the fight screen.
//
//   auto tick = rt::Function::wrap([this] { render(); });
//   GameRender::add(tick, rt::Value(self));
//   GameRender::remove(tick, rt::Value(self));
#include <memory>
#include <vector>

#include "rt/DisplayObjectContainer.h"
#include "rt/Function.h"
#include "rt/Listener.h"
#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class GameRender : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::GameRender")
    using Func = std::shared_ptr<rt::Function>;

    // Hooks the dispatcher to the stage's enter-frame event.
    static void initlize(const rt::StagePtr& stage);
    static void add(const Func& func, const rt::Value& owner = rt::Value());
    // The owner given must be the one the function was registered with.
    static void remove(const Func& func, const rt::Value& owner = rt::Value());

    static inline bool isRender = true;
    // A container held (rt::DisplayObjectContainer::held) on every frame `isRender` holds
    // the dispatch, let go on the others: the fight screen, whose clips' own playback and
    // enter-frame listeners would otherwise run on frames the fight does not (a LAN device
    // holds more frames than its peer while it waits). Kept weakly; one at a time.
    static void holdWithDispatch(const std::shared_ptr<rt::DisplayObjectContainer>& container);

private:
    struct Group {
        rt::Value owner;
        std::vector<Func> funcs;
    };
    static rt::Value ownerKey(const rt::Value& owner);
    static std::vector<std::shared_ptr<Group>>& groups();
    static const rt::Listener& frameListener();
    static void render();
    static std::weak_ptr<rt::DisplayObjectContainer>& heldWith();
};

}  // namespace qarn
