/*
 * Turns the Escape key into a toggle for the exit dialog during a LAN match, and routes a
 * confirmed exit to the side that is active. init and dispose bracket the match; the key listener
 * lives only between them.
 */
#include "mob/ctrls/LanGameMenuCtrl.h"

#include "core/MainGame.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "rt/KeyboardEvent.h"
#include "rt/Log.h"
#include "utils/KeyBoarder.h"

namespace qarn {

LanGameMenuCtrl* LanGameMenuCtrl::I() {
    static LanGameMenuCtrl instance;
    return &instance;
}

void LanGameMenuCtrl::init() {
    // Disposing first also removes the key listener, so a repeated init does not register it
    // twice.
    if (dialog_) dispose();
    dialog_ = rt::make<LANExitDialog>();
    dialog_->init();
    KeyBoarder::listen(onKey_);
    listening_ = true;
}

void LanGameMenuCtrl::dispose() {
    if (dialog_) {
        auto game = MainGame::I();
        const auto& root = game ? game->root() : nullptr;
        // The dialog joins the root only when first shown, so it may have no parent yet.
        if (root && dialog_->parent().get() == root.get()) root->removeChild(dialog_);
        dialog_->destory();
        dialog_.reset();
    }
    if (listening_) KeyBoarder::unListen(onKey_);
    listening_ = false;
    // Otherwise a match ended with Escape held would swallow the next match's first press.
    escapeHeld_ = false;
}

void LanGameMenuCtrl::exitMatch() {
    // The mixed conditional yields a copy of the hook, which stays alive through the call.
    const auto& exit = LANServerCtrl::I()->active ? exits.host : LANClientCtrl::I()->active ? exits.guest : nullptr;
    if (exit)
        exit();
    else
        rt::Log::trace("LanGameMenuCtrl : no match exit to run");
}

void LanGameMenuCtrl::onKey(rt::Event& e) {
    auto* key = e.as<rt::KeyboardEvent>();
    if (!key || key->keyCode != ESCAPE) return;
    if (e.type() == rt::KeyboardEvent::KEY_UP) {
        escapeHeld_ = false;
        return;
    }
    // A held key can repeat KEY_DOWN: down, down, down, up toggles once.
    if (e.type() != rt::KeyboardEvent::KEY_DOWN || escapeHeld_ || !dialog_) return;
    escapeHeld_ = true;
    if (dialog_->isShowing()) {
        dialog_->hide();
        return;
    }
    auto game = MainGame::I();
    if (game && game->root()) game->root()->addChild(dialog_);
    dialog_->show();
}

}  // namespace qarn
