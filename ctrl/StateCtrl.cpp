/*
 * Lays a transition overlay on the game root, starts its animation and returns control through a
 * callback once that ends. Both halves of the curtain share one path and the wipe has its own;
 * each path checks the enable switch first and, when it is off, touches no overlay. Pending
 * callbacks hold the overlays weakly, so an animation still running does not keep one alive.
 */
#include "ctrl/StateCtrl.h"

#include "core/MainGame.h"
#include "rt/ScriptError.h"

namespace qarn {

StateCtrl* StateCtrl::I() {
    static const std::shared_ptr<StateCtrl> instance = rt::make<StateCtrl>();
    return instance.get();
}

rt::ContainerPtr StateCtrl::root() {
    auto game = MainGame::I();
    return game ? game->root() : nullptr;
}

const std::shared_ptr<TransUI>& StateCtrl::transUI() {
    if (!trans_) trans_ = rt::make<TransUI>();
    return trans_;
}

const std::shared_ptr<QuickTransUI>& StateCtrl::quickTransUI() {
    if (!quickTrans_) quickTrans_ = rt::make<QuickTransUI>();
    return quickTrans_;
}

void StateCtrl::show(const rt::DisplayObjectPtr& overlay) {
    auto root = StateCtrl::root();
    if (!root) throw rt::ScriptError("StateCtrl: no root to show a transition on");
    root->addChild(overlay);
}

void StateCtrl::takeOff(const rt::DisplayObjectPtr& overlay) {
    auto r = root();
    // The parent check makes a second removal do nothing: after clearTrans, the curtain's late
    // callback finds it already off the root.
    if (r && overlay && overlay->parent() == r) r->removeChild(overlay);
}

std::function<void()> StateCtrl::afterCurtain(std::function<void()> back, bool remove) {
    // Reads trans_ as it is now, so the curtain must exist already; playCurtain sees to that by
    // calling transUI first.
    std::weak_ptr<TransUI> curtain = trans_;
    return [back = std::move(back), remove, curtain] {
        if (back) back();
        if (remove) takeOff(curtain.lock());
    };
}

void StateCtrl::transIn(std::function<void()> back, bool removeAfterComplete) {
    playCurtain(&TransUI::fadIn, std::move(back), removeAfterComplete);
}

void StateCtrl::transOut(std::function<void()> back, bool removeAfterComplete) {
    playCurtain(&TransUI::fadOut, std::move(back), removeAfterComplete);
}

void StateCtrl::playCurtain(CurtainHalf half, std::function<void()> back, bool removeAfterComplete) {
    if (!transEnabled) {
        if (back) back();
        return;
    }
    show(transUI());
    (trans_.get()->*half)(afterCurtain(std::move(back), removeAfterComplete));
}

void StateCtrl::quickTrans(std::function<void()> back) {
    if (!transEnabled) {
        if (back) back();
        return;
    }
    auto wipe = quickTransUI();
    show(wipe);
    std::weak_ptr<QuickTransUI> weakWipe = wipe;
    wipe->fadInAndOut([weakWipe, back = std::move(back)] {
        // The wipe comes off before back runs, so a wipe that back starts is not removed by this
        // callback.
        takeOff(weakWipe.lock());
        if (back) back();
    });
}

void StateCtrl::clearTrans() {
    if (trans_) takeOff(trans_);
}

}  // namespace qarn
