/*
 * Turns the advertising SDK's events and the engine's notices into advert requests. After
 * `initAD`, the SDK's ready report runs the start-up callback, arms a time-out and asks for the
 * opening advert; its end, its failure or the time-out leads to `openAdOver`. `_topAdShowing`
 * follows opening and video adverts from show to close or error and holds back further requests
 * meanwhile. Both start-up callbacks are emptied as they are taken, so whichever path comes first
 * uses them up.
 */
#include "mob/ctrls/AdManager.h"

#include <utility>

#include "ane/adsdk/AdSdkEvent.h"
#include "core/MainGame.h"
#include "mob/ctrls/MobileCtrler.h"
#include "rt/Array.h"
#include "rt/Json.h"
#include "rt/Log.h"
#include "rt/Random.h"
#include "rt/Timeout.h"

namespace qarn {

namespace {

constexpr const char* AD_EVENTS[] = {AdSdkEvent::SDK_INIT_OK, AdSdkEvent::AD_CLICK, AdSdkEvent::AD_SHOW,
                                     AdSdkEvent::AD_CLOSE, AdSdkEvent::AD_ERROR};

}  // namespace

const std::shared_ptr<AdManager>& AdManager::I() {
    static const auto instance = rt::make<AdManager>();
    return instance;
}

AdManager::~AdManager() {
    // The time-out and the SDK listener both hold a bare `this`, so they are withdrawn before the
    // object goes.
    rt::clearTimeout(openTimeout_);
    listen(false);
}

void AdManager::listen(bool on) {
    if (!ane_) return;
    for (const char* type : AD_EVENTS)
        if (on)
            ane_->addEventListener(type, onAd_);
        else
            ane_->removeEventListener(type, onAd_);
}

void AdManager::initAD(std::function<void()> initSdkBack, std::function<void()> openCloseBack) {
    initSdkBack_ = std::move(initSdkBack);
    openCloseBack_ = std::move(openCloseBack);
    // Must come before `ane_` and `onAd_` are replaced: `listen` works on the current pair, and a
    // second `initAD` would otherwise leave the old SDK object still reporting here.
    listen(false);
    ane_ = rt::make<AdSdkANE>();
    onAd_ = [this](rt::Event& e) { onAdEvent(e); };
    // Listening starts before `init`, so a report sent during that call is heard.
    listen(true);
    ane_->setAutoShowInter(false);
    ane_->setAutoShowVideo(false);
    ane_->setAutoShowOpen(true);
    ane_->init(AD_ACCOUNT, AD_APP_KEY);
    // No advert can come: the opening advert is over before it began.
    if (!ane_->hasContext()) openAdOver();
}

// The SDK listener stays: a later ready report still asks for the opening advert, but runs no
// callback and arms no time-out.
void AdManager::cancelInitBack() {
    rt::clearTimeout(openTimeout_);
    openTimeout_ = 0;
    initSdkBack_ = nullptr;
    openCloseBack_ = nullptr;
}

void AdManager::onGameInited() {
    auto game = MainGame::I();
    if (!game || !game->stage()) return;
    if (!onNotice_) onNotice_ = [this](rt::Event& e) { onNotice(e); };
    game->stage()->addEventListener("kr_message", onNotice_);
}

void AdManager::showInterAd() {
    if (!_topAdShowing && ane_) ane_->showInter();
}

void AdManager::showVideoAd() {
    if (!_topAdShowing && ane_) ane_->showVideo();
}

void AdManager::showOpenAd() {
    if (!_topAdShowing && ane_) ane_->showOpen();
}

void AdManager::onPause() {
    if (ane_) ane_->pause();
}

void AdManager::onResume() {
    if (ane_) ane_->resume();
    rt::Log::trace("ad.resume");
}

void AdManager::onSdkReady() {
    if (auto back = std::exchange(initSdkBack_, nullptr)) {
        back();
        rt::clearTimeout(openTimeout_);
        // Armed before the advert is requested, so that an immediate show event finds a time-out
        // to clear.
        openTimeout_ = rt::setTimeout([this] { openAdOver(); }, OPEN_AD_WAIT_MS);
    }
    showOpenAd();
}

void AdManager::openAdOver() {
    rt::clearTimeout(openTimeout_);
    openTimeout_ = 0;
    if (auto back = std::exchange(openCloseBack_, nullptr)) back();
}

void AdManager::onAdEvent(rt::Event& e) {
    auto* event = e.as<AdSdkEvent>();
    if (!event) return;
    const std::string& type = e.type();
    if (type == AdSdkEvent::SDK_INIT_OK) return onSdkReady();
    const std::string adType = event->param.value_or("");
    const bool open = adType == AdSdkEvent::ADTYPE_OPEN;
    // Interstitials stop here, so they neither pause the app nor set `_topAdShowing`.
    if (!open && adType != AdSdkEvent::ADTYPE_VIDEO) return;
    if (type == AdSdkEvent::AD_SHOW) {
        _topAdShowing = true;
        if (open) {
            rt::clearTimeout(openTimeout_);
            openTimeout_ = 0;
        }
        MobileCtrler::I()->pause();
    } else if (type == AdSdkEvent::AD_CLOSE || type == AdSdkEvent::AD_ERROR) {
        // An error counts as a close, even if the advert had not begun.
        _topAdShowing = false;
        MobileCtrler::I()->resume();
        if (open) openAdOver();
    } else if (type == AdSdkEvent::AD_CLICK) {
        winnerCount_ = 0;
    }
}

void AdManager::onNotice(rt::Event& e) {
    auto* notice = e.as<rt::DataEvent>();
    if (!notice) return;
    rt::Value parsed;
    try {
        parsed = rt::Json::parse(notice->data);
    } catch (const std::exception&) {
        return;
    }
    auto list = parsed.as<rt::Array>();
    if (!list || list->items.empty()) return;
    const std::string name = list->items.front().toString();
    if (name == "game_pause") {
        showInterAd();
    } else if (name == "winner_show") {
        if (_topAdShowing) return;
        // Requests alternate: the first win asks for an interstitial, the second for a video and
        // restarts the count.
        if (++winnerCount_ >= 2) {
            winnerCount_ = 0;
            showVideoAd();
        } else {
            showInterAd();
        }
    } else if (name == "show_continue") {
        showVideoAd();
    } else if (name == MainGame::GO_MENU_NOTICE) {
        // The count is not reset: two returns to the menu pass freely, and from the third on a
        // draw below 0.5 asks for a video.
        if (++menuCount_ > 2 && rt::random() < 0.5) showVideoAd();
    }
}

}  // namespace qarn
