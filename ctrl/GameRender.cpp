#include "ctrl/GameRender.h"

#include <algorithm>

#include "rt/ClassSpace.h"
#include "rt/Event.h"

namespace qarn {

RT_REGISTER_CLASS(GameRender);

std::vector<std::shared_ptr<GameRender::Group>>& GameRender::groups() {
    static std::vector<std::shared_ptr<Group>> g;
    return g;
}

const rt::Listener& GameRender::frameListener() {
    static const rt::Listener l = [] { render(); };
    return l;
}

rt::Value GameRender::ownerKey(const rt::Value& owner) { return owner.toBool() ? owner : rt::Value("anyone"); }

void GameRender::initlize(const rt::StagePtr& stage) {
    stage->addEventListener(rt::Event::ENTER_FRAME, frameListener());
}

void GameRender::add(const Func& func, const rt::Value& owner) {
    if (!func) return;
    rt::Value key = ownerKey(owner);
    auto& all = groups();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& g) { return g->owner == key; });
    if (it == all.end()) {
        all.push_back(std::make_shared<Group>(Group{key, {}}));
        it = all.end() - 1;
    }
    auto& funcs = (*it)->funcs;
    if (std::find(funcs.begin(), funcs.end(), func) == funcs.end()) funcs.push_back(func);
}

void GameRender::remove(const Func& func, const rt::Value& owner) {
    rt::Value key = ownerKey(owner);
    auto& all = groups();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& g) { return g->owner == key; });
    if (it == all.end()) return;
    auto& funcs = (*it)->funcs;
    auto f = std::find(funcs.begin(), funcs.end(), func);
    if (f != funcs.end()) funcs.erase(f);
    // An emptied group is dropped so that owners are not kept alive by the dispatcher;
    // a dispatch in progress holds its own reference to the group.
    if (funcs.empty()) all.erase(it);
}

std::weak_ptr<rt::DisplayObjectContainer>& GameRender::heldWith() {
    static std::weak_ptr<rt::DisplayObjectContainer> c;
    return c;
}

void GameRender::holdWithDispatch(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    if (auto before = heldWith().lock(); before && before != container) before->held = false;
    heldWith() = container;
}

void GameRender::render() {
    // The dispatcher's listener comes first on the stage, so the hold stands for the rest
    // of this frame: the other enter-frame listeners and the playback after them.
    if (auto c = heldWith().lock()) c->held = !isRender;
    if (!isRender) return;
    // Groups added during this dispatch run from the next frame on.
    auto snapshot = groups();
    for (auto& group : snapshot) {
        size_t n = group->funcs.size();
        for (size_t i = 0; i < n && i < group->funcs.size(); ++i) {
            Func f = group->funcs[i];
            // No guard: an error ends this frame's dispatch (the stage logs it).
            f->invoke({}, "GameRender");
        }
    }
}

}  // namespace qarn
