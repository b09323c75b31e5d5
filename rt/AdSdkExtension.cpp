/*
 * Answers the game's advert calls by queueing status reports and sending them from the frame
 * callback, never from inside the call itself. A report waits for both a frame number and a clock
 * time. The text in showing_ is the lock that admits one advert at a time: show() sets it, and
 * delivering the close report clears it.
 */
#include "rt/AdSdkExtension.h"

#include "rt/Log.h"

namespace rt {

namespace {

// Registers the factory during static initialisation, so the id can be created without any
// explicit set-up call.
const bool registered = ExtensionContext::registerExtension(
    AdSdkExtension::ID, [](const std::string&) { return std::make_shared<AdSdkExtension>(); });

constexpr const char* AD_INIT_OK = "AdSdkEvent_AD_INIT_OK";
constexpr const char* AD_INIT_FAIL = "AdSdkEvent_AD_INIT_FAIL";
constexpr const char* AD_SHOW = "AdSdkEvent_AD_SHOW";
constexpr const char* AD_CLOSE = "AdSdkEvent_AD_CLOSE";
constexpr const char* AD_ERROR = "AdSdkEvent_AD_ERROR";

}  // namespace

AdSdkExtension::AdSdkExtension() : io_(&IoService::current()) {
    io_->attach(this);
    function("init", [this](std::string channelId, std::string appId) {
        bool ok = !channelId.empty() && !appId.empty();
        Log::trace(ok ? "Ad SDK stand-in: ready; no adverts are shown on the desktop"
                      : "Ad SDK stand-in: init needs a channel id and an app id");
        initialised_ = ok;
        later(ok ? AD_INIT_OK : AD_INIT_FAIL, "");
    });
    function("getSdkVersion", [] { return std::string(SDK_VERSION); });
    function("pause", [] {});
    function("resume", [] {});
    function("checkAndRequestPremission", [] {});
    function("showOpen", [this] { show("ADTYPE_OPEN"); });
    function("showInter", [this] { show("ADTYPE_INTER"); });
    function("showVideo", [this] { show("ADTYPE_VIDEO"); });
    function("setAutoShowInter", [](bool) {});
    function("setAutoShowOpen", [](bool) {});
    function("setAutoShowVideo", [](bool) {});
}

AdSdkExtension::~AdSdkExtension() {
    if (io_) io_->detach(this);
}

void AdSdkExtension::show(const char* type) {
    // A refused request leaves showing_ alone, so the advert in progress keeps its own close
    // report.
    if (!initialised_ || !showing_.empty()) {
        later(AD_ERROR, type);
        return;
    }
    showing_ = type;
    later(AD_SHOW, type);
    // The minimum of two frames keeps the close behind the show report, which waits one, even when
    // the duration is 0.
    later(AD_CLOSE, type, adDurationMs_, 2);
}

void AdSdkExtension::later(std::string code, std::string level, double delayMs, long frames) {
    reports_.push_back({frame_ + frames, io_ ? io_->runtime().now() + delayMs : 0, std::move(code), std::move(level)});
}

void AdSdkExtension::ioFrame() {
    ++frame_;
    double now = io_->runtime().now();
    std::vector<Report> due, waiting;
    for (auto& r : reports_) (r.frame <= frame_ && r.due <= now ? due : waiting).push_back(std::move(r));
    // Stored before any report goes out, so what a listener requests now joins the new queue and
    // waits for a later frame.
    reports_ = std::move(waiting);
    // Listeners may ask for more or dispose the context meanwhile.
    auto keep = weak_from_this().lock();
    for (auto& r : due) {
        if (disposed()) return;
        // Cleared before the status is sent, so a listener can ask for the next advert from within
        // the close report.
        if (r.code == AD_CLOSE) showing_.clear();
        status(r.code, r.level);
    }
}

void AdSdkExtension::ioShutdown() {
    // The null pointer tells the destructor not to detach from a service that has shut down.
    io_ = nullptr;
    reports_.clear();
}

void AdSdkExtension::onDispose() {
    reports_.clear();
    showing_.clear();
}

}  // namespace rt
