/*
 * Keeps the frame dispatch, the running fight, the music, the analytics and the adverts in step
 * with the app's pauses. Two pauses can overlap: the process pause, tracked by runtimePaused_, and
 * the advert pause, tracked by isAdPause. Music comes back on resume only when no advert pause is
 * on.
 */
#include "mob/ctrls/MobileCtrler.h"

#include "ctrl/GameRender.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "mob/ctrls/AdManager.h"
#include "mob/ctrls/AnalyticsAneManager.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Log.h"

namespace qarn {

const std::shared_ptr<MobileCtrler>& MobileCtrler::I() {
    static const auto instance = rt::make<MobileCtrler>();
    return instance;
}

void MobileCtrler::pause() {
    rt::Log::trace("pause process");
    // Both sides of a LAN match step the fight together: one side standing still (or
    // opening its pause menu) while the other runs on would pull the two apart.
    const bool lanMatch = LANServerCtrl::I()->active || LANClientCtrl::I()->active;
    if (!lanMatch) {
        // Saved on the first pause only: a second one would store the false set below, and resume
        // would then leave the frames stopped.
        if (!runtimePaused_) renderBeforePause_ = GameRender::isRender;
        runtimePaused_ = true;
        GameRender::isRender = false;
        GameCtrl::I()->pause(true);
    }
    SoundCtrl::I()->pauseBGM();
    AnalyticsAneManager::I()->onDeactive();
    AdManager::I()->onPause();
}

void MobileCtrler::resume() {
    rt::Log::trace("resume process");
    // After a pause in a LAN match the flag is still false, so the lock-step's own decision stays
    // untouched.
    if (runtimePaused_) GameRender::isRender = renderBeforePause_;
    runtimePaused_ = false;
    AnalyticsAneManager::I()->onActive();
    AdManager::I()->onResume();
    if (!isAdPause) SoundCtrl::I()->resumeBGM();
}

void MobileCtrler::adPause() {
    if (isAdPause) return;
    isAdPause = true;
    rt::Log::trace("adPause");
    // Made once and kept for later adverts; adResume only takes it off its parent.
    if (!view_) view_ = rt::make<AdPauseView>(ScreenScaler::FULL_SCREEN_SIZE());
    if (auto stage = ScreenScaler::STAGE()) stage->addChild(view_);
    GameCtrl::I()->pause(true);
    SoundCtrl::I()->pauseBGM();
}

void MobileCtrler::adResume() {
    if (!isAdPause) return;
    isAdPause = false;
    rt::Log::trace("adResume");
    if (view_)
        if (auto parent = view_->parent()) parent->removeChild(view_);
    SoundCtrl::I()->resumeBGM();
    GameCtrl::I()->resume(true);
}

}  // namespace qarn
