#pragma once
// Decides when the phone shows adverts and drives the advertising SDK: the opening advert
// at start-up (the start-up waits on it through two callbacks), interstitials and videos
// in answer to the engine's notices, and a video for "more games". While an opening or a
// video advert shows the app is paused, and no further advert is asked for.
//
//   AdManager::I()->initAD([] { /* SDK ready */ }, [] { /* opening advert over */ });
//   AdManager::I()->onGameInited();           // engine notices from now on
#include <functional>
#include <memory>
#include <string>

#include "ane/adsdk/AdSdkANE.h"
#include "rt/Event.h"
#include "rt/Listener.h"
#include "rt/Object.h"

namespace qarn {

class AdManager : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.ctrls::AdManager")

    // The advertising account name (the SDK's channel id) and the application key (its
    // app id); settings of the build.
    static inline std::string AD_ACCOUNT = "qarn";
    static inline std::string AD_APP_KEY = "qarn-app";
    // How long after the SDK's ready report the opening advert may take to begin.
    static constexpr double OPEN_AD_WAIT_MS = 5000;

    static const std::shared_ptr<AdManager>& I();
    ~AdManager() override;

    // Keeps both callbacks and starts the SDK. `initSdkBack` runs once when the SDK is
    // ready; `openCloseBack` once when the opening advert ends or fails, or 5,000 ms
    // after the ready report if it has not begun by then. Without an advertising
    // extension the SDK never answers, and `openCloseBack` runs at once.
    void initAD(std::function<void()> initSdkBack, std::function<void()> openCloseBack);
    // Clears the opening advert's time-out and drops both callbacks.
    void cancelInitBack();
    // Listens to the engine's "kr_message" notices on its stage.
    void onGameInited();

    void showInterAd();
    void showVideoAd();
    void showOpenAd();
    void onPause();
    void onResume();

    bool topAdShowing() const { return _topAdShowing; }
    // "winner_show" notices since the last video chosen for one.
    int winnerCount() const { return winnerCount_; }

private:
    void onSdkReady();
    void openAdOver();
    void onAdEvent(rt::Event& e);
    void onNotice(rt::Event& e);
    void listen(bool on);

    std::shared_ptr<AdSdkANE> ane_;
    bool _topAdShowing = false;
    int winnerCount_ = 0;
    int menuCount_ = 0;
    std::function<void()> initSdkBack_;
    std::function<void()> openCloseBack_;
    unsigned openTimeout_ = 0;
    rt::Listener onAd_;
    rt::Listener onNotice_;
};

using AdManagerPtr = std::shared_ptr<AdManager>;

}  // namespace qarn
