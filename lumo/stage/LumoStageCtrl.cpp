/*
 * Moves screens and layers through their life on the root container. A direct switch destroys the
 * old screen and builds the new one within the call; a waiting switch parks the new screen in
 * `pending_` until the old one calls back. `pending_` being set is the sign that the current
 * screen is already destroying itself, and goStage, the callback and clean all rely on it. Layers
 * live in their own list and outlast a screen switch until they are removed.
 */
#include "lumo/stage/LumoStageCtrl.h"

#include <algorithm>
#include <typeindex>

#include "lumo/stage/events/LumoStageEvent.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"
#include "rt/Timeout.h"

namespace lumo {

namespace {

// Two screens are of one class when their most derived types are the same.
bool sameClass(const Istage& a, const Istage& b) { return std::type_index(typeid(a)) == std::type_index(typeid(b)); }

rt::StagePtr runtimeStage() {
    auto* runtime = rt::Runtime::current();
    return runtime ? runtime->stage() : nullptr;
}

}  // namespace

LumoStageCtrl::LumoStageCtrl(rt::ContainerPtr root) : root_(std::move(root)) {
    // Refused here so that the other methods can use `root_` without a null check.
    if (!root_) throw rt::ScriptError("LumoStageCtrl: no root container");
}

bool LumoStageCtrl::goStage(const IstagePtr& stg, bool sameChange, bool buildAfterDestory) {
    if (!stg) throw rt::ScriptError("LumoStageCtrl.goStage: no screen");
    // While a switch waits, the class is compared with the waiting screen, since that one comes
    // next. With A leaving and B waiting, another B is refused but a new A is accepted.
    const IstagePtr& against = pending_ ? pending_ : current_;
    if (!sameChange && against && sameClass(*stg, *against)) return false;

    if (pending_) {
        // No second `destory` is needed: the callback already handed out reads `pending_` when it
        // runs and builds whatever is there then.
        pending_ = stg;
    } else if (!current_) {
        buildStage(stg);
    } else if (!buildAfterDestory) {
        auto old = current_;
        old->destory();
        takeOff(old->display(), "goStage");
        current_.reset();
        buildStage(stg);
    } else {
        // Set before `destory`, because a screen may call back at once and the callback does
        // nothing when no screen waits.
        pending_ = stg;
        std::weak_ptr<LumoStageCtrl> weak = self<LumoStageCtrl>();
        // Weak links: a screen may keep its callback until it is released.
        std::weak_ptr<Istage> leaving = current_;
        current_->destory([weak, leaving] {
            auto ctrl = weak.lock();
            auto old = leaving.lock();
            // Makes the callback harmless when it comes late or twice: the controller may be gone,
            // clean may have dropped the waiting screen, or another screen may already be current.
            if (!ctrl || !old || ctrl->current_ != old || !ctrl->pending_) return;
            ctrl->takeOff(old->display(), "goStage");
            ctrl->current_.reset();
            // Emptied before the build, so that a goStage made from the new screen's build or
            // afterBuild starts a switch of its own and is not parked with nobody left to build
            // it.
            auto next = std::move(ctrl->pending_);
            ctrl->pending_.reset();
            ctrl->buildStage(next);
        });
    }
    // Sent for a screen that merely waits as well, so listeners can hear of one that is replaced
    // before it is built.
    dispatchEvent(std::make_shared<LumoStageEvent>(LumoStageEvent::CHANGE_STATE, stg));
    return true;
}

void LumoStageCtrl::buildStage(const IstagePtr& stg) {
    if (changeStateMouseGap > 0) blockPointerInput();
    // Assigned before build, so the screen's own code already finds itself as the current screen.
    // The display is asked for after build, which may create it.
    current_ = stg;
    stg->build();
    root_->addChild(stg->display());
    stg->afterBuild();
}

void LumoStageCtrl::blockPointerInput() {
    auto stage = runtimeStage();
    if (!stage) return;
    stage->inputBlocked = true;
    // A switch inside the gap of the one before starts the gap again.
    rt::clearTimeout(gapTimeout_);
    std::weak_ptr<rt::Stage> weakStage = stage;
    // With a gap of 300, a switch 200 ms after another keeps input blocked until 500 ms after the
    // first. The weak link keeps the timer from holding the stage alive.
    gapTimeout_ = rt::setTimeout(
        [weakStage] {
            if (auto s = weakStage.lock()) s->inputBlocked = false;
        },
        changeStateMouseGap);
}

// Callers clear `current_` after this call, so a standard exception from the removal must not get
// out and leave the switch half done.
void LumoStageCtrl::takeOff(const rt::DisplayObjectPtr& display, std::string_view where) {
    try {
        root_->removeChild(display);
    } catch (const std::exception& e) {
        rt::Log::trace("LumoStageCtrl: " + std::string(where) + ": " + e.what());
    }
}

void LumoStageCtrl::addLayer(const IstagePtr& layer, std::optional<double> x, std::optional<double> y,
                             bool removeElse, const IStageFadEffectPtr& effect, std::function<void()> addBack) {
    if (!layer) throw rt::ScriptError("LumoStageCtrl.addLayer: no layer");
    if (removeElse) removeAllLayer();
    layer->build();
    auto d = layer->display();
    auto stage = runtimeStage();
    const double stageW = stage ? stage->stageWidth : 0, stageH = stage ? stage->stageHeight : 0;
    // A stage 800 wide and a layer 200 wide under a root of scale 1 give x = 300. Without a stage
    // its size counts as 0.
    d->x = x ? *x : (stageW - d->width() * root_->scaleX) / 2;
    d->y = y ? *y : (stageH - d->height() * root_->scaleY) / 2;
    root_->addChild(d);
    // Listed before its entry runs, so that afterBuild and addBack see it as a layer.
    layers_.push_back(layer);
    // Holds the layer by shared pointer, so it lives until the entry effect has ended.
    auto added = [layer, addBack = std::move(addBack)] {
        layer->afterBuild();
        if (addBack) addBack();
    };
    if (effect)
        effect->fadIn(layer, added);
    else
        added();
}

bool LumoStageCtrl::hasLayer(const IstagePtr& layer) const {
    return std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

bool LumoStageCtrl::hasLayer(const rt::Class& layerClass) const {
    return std::any_of(layers_.begin(), layers_.end(), [&](const IstagePtr& l) {
        // The interface is no rt::Object itself, so a layer that does not also derive from one
        // never matches.
        auto* o = dynamic_cast<const rt::Object*>(l.get());
        return o && layerClass.isInstance(*o);
    });
}

void LumoStageCtrl::removeLayer(const IstagePtr& layer, const IStageFadEffectPtr& effect,
                                std::function<void()> removeBack) {
    if (!layer) return;
    std::weak_ptr<LumoStageCtrl> weak = self<LumoStageCtrl>();
    // Until the exit effect ends the layer stays listed and hasLayer still finds it. If the
    // controller is gone by then, `removeBack` is not called either.
    auto removed = [weak, layer, removeBack = std::move(removeBack)] {
        auto ctrl = weak.lock();
        if (!ctrl) return;
        try {
            ctrl->root_->removeChild(layer->display());
            layer->destory();
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("LumoStageCtrl: removeLayer: ") + e.what());
        }
        std::erase(ctrl->layers_, layer);
        if (removeBack) removeBack();
    };
    if (effect)
        effect->fadOut(layer, removed);
    else
        removed();
}

void LumoStageCtrl::removeAllLayer() {
    // Iterates over a copy because each removal erases from `layers_`.
    auto all = layers_;
    for (auto& layer : all) removeLayer(layer);
    layers_.clear();
}

void LumoStageCtrl::clean(bool removeAll) {
    if (removeAll) removeAllLayer();
    // A screen that is destroying itself for a waiting switch is not destroyed again.
    const bool destroying = pending_ != nullptr;
    // Also disarms the callback of the leaving screen, which returns when nothing waits.
    pending_.reset();
    if (!current_) return;
    auto old = current_;
    if (!destroying) old->destory();
    takeOff(old->display(), "clean");
    current_.reset();
}

}  // namespace lumo
