/*
 * Runs start-up loading as a chain of steps, each begun from the success callback of the one
 * before, and mirrors the progress on the cover. One phase value steers it: a step sets the phase
 * before calling its loader, and its callbacks act only while that phase stands, so late or
 * repeated reports do nothing. Text and bar writes look their targets up in the cover each time
 * and skip what is absent. The chain ends in onDone or onFail, which empty both stored callbacks
 * before calling one, so a load reports its end at most once.
 */
#include "state/GameLoadingState.h"

#include <algorithm>

#include "ctrl/AssetManager.h"
#include "data/GameData.h"
#include "rt/ClassSpace.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(GameLoadingState);

namespace {

constexpr const char* PRELOAD_FAIL_TRACE = "游戏初始化失败：准备游戏资源失败：";
constexpr const char* CONFIG_FAIL_TRACE = "游戏初始化失败：加载配置文件失败：";
constexpr const char* ASSETS_FAIL_TRACE = "游戏初始化失败：加载游戏资源失败：";
// The status line of a failure shown with its own text.
constexpr const char* START_FAIL_HEAD = "游戏初始化失败：";

// The English name of a kind of basic asset the asset manager reports.
std::string englishKind(const std::string& kind) {
    // A kind not listed here gets the general word, so the English line still reads as a sentence.
    if (kind == "声音") return "sounds";
    if (kind == "特效") return "effects";
    if (kind == "字体") return "font";
    if (kind == "图片") return "pictures";
    return "assets";
}

// The cover's progress strip.
rt::ContainerPtr strip(const rt::MovieClipPtr& cover) {
    // Before build there is no cover; the null passes on through the three getters, and the
    // writers then do nothing.
    return cover ? cover->child<rt::DisplayObjectContainer>("bar") : nullptr;
}

}  // namespace

void GameLoadingState::build() {
    cover_ = std::dynamic_pointer_cast<rt::MovieClip>(
        ResUtils::I()->createDisplayObject(ResUtils::loading, "loading_cover_mc"));
    // The cast gives null both when nothing was created and when the object is no clip; either
    // stops here.
    if (!cover_) throw rt::ScriptError("GameLoadingState: loading_cover_mc is not a clip");
}

void GameLoadingState::destory(std::function<void()> back) {
    if (back) back();
}

rt::DisplayObjectPtr GameLoadingState::progressBar() const {
    auto s = strip(cover_);
    // The name occurs twice, one inside the other: strip() finds the container, this line the bar
    // in it. Scaling the container would stretch the status texts too.
    return s ? s->getChildByName("bar") : nullptr;
}

rt::TextFieldPtr GameLoadingState::statusText() const {
    auto s = strip(cover_);
    return s ? s->child<rt::TextField>("txt") : nullptr;
}

rt::TextFieldPtr GameLoadingState::statusTextEn() const {
    auto s = strip(cover_);
    return s ? s->child<rt::TextField>("txt_en") : nullptr;
}

// Every callback handed to the loaders holds the screen weakly: the loaders are
// singletons and may report after the screen is gone.
void GameLoadingState::loadGame(Success succ, Fail fail) {
    // Stored before any loader starts, because a loader may answer inside the call and the chain
    // could then end before this method returns.
    succ_ = std::move(succ);
    fail_ = std::move(fail);
    if (!AssetManager::I()->needPreLoad()) return loadConfig();
    phase_ = Phase::Preload;
    std::weak_ptr<GameLoadingState> weak = self<GameLoadingState>();
    AssetManager::I()->loadPreLoad(
        [weak] {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Preload) s->loadConfig();
        },
        [weak] {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Preload) s->onFail(PRELOAD_FAIL_TRACE, PRELOAD_FAIL_TEXT, PRELOAD_FAIL_TEXT_EN, PRELOAD_ERROR);
        },
        [weak](double p) {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Preload) s->setBar(p);
        });
    showFor(Phase::Preload, PRELOAD_TEXT, PRELOAD_TEXT_EN);
}

void GameLoadingState::loadConfig() {
    // Must come before the loader call: if it answered at once with the phase still unset, the
    // callback would be ignored and the chain would stand still.
    phase_ = Phase::Config;
    std::weak_ptr<GameLoadingState> weak = self<GameLoadingState>();
    GameData::I()->loadConfig(
        [weak] {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Config) s->loadAssets();
        },
        [weak](const std::string& e) {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Config) s->onFail(CONFIG_FAIL_TRACE, CONFIG_FAIL_TEXT, CONFIG_FAIL_TEXT_EN, e);
        });
    showFor(Phase::Config, CONFIG_TEXT, CONFIG_TEXT_EN);
}

void GameLoadingState::loadAssets() {
    phase_ = Phase::Assets;
    std::weak_ptr<GameLoadingState> weak = self<GameLoadingState>();
    AssetManager::I()->loadBasic(
        [weak] {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Assets) s->onDone();
        },
        [weak](double p, const std::string& kind, int step, int totalStep) {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Assets) s->onAssetProgress(p, kind, step, totalStep);
        },
        // A preload list or font the game cannot start without.
        [weak](const std::string& e) {
            auto s = weak.lock();
            if (s && s->phase_ == Phase::Assets) s->onFail(ASSETS_FAIL_TRACE, ASSETS_FAIL_TEXT, ASSETS_FAIL_TEXT_EN, e);
        });
    showFor(Phase::Assets, ASSETS_TEXT, ASSETS_TEXT_EN);
}

void GameLoadingState::showFor(Phase phase, const char* text, const char* english) {
    // Example: a preload that completes inside loadPreLoad has already run loadConfig, so the
    // phase is past Preload here and the preload line is not written over the newer one.
    if (phase_ == phase) setText(text, english);
}

void GameLoadingState::setText(const std::string& text, const std::string& english) {
    if (auto txt = statusText()) txt->setText(text);
    if (auto txt = statusTextEn()) txt->setText(english);
}

void GameLoadingState::setBar(double fraction) {
    // A fraction of 1.2 is drawn as a full bar, scaleX 1, and a negative one as an empty bar.
    if (auto bar = progressBar()) bar->scaleX = std::clamp(fraction, 0.0, 1.0);
}

void GameLoadingState::onAssetProgress(double fraction, const std::string& kind, int step, int totalStep) {
    if (fraction > 1) rt::Log::trace(kind + "::进度超过100%");
    setBar(fraction);
    // Step 2 of 4 for "声音" gives "(2/4)", and the English line ends in "loading the sounds (2/4)".
    const std::string count = "(" + std::to_string(step) + "/" + std::to_string(totalStep) + ")";
    setText("游戏初始化：正在加载" + kind + "资源" + count, "Starting up: loading the " + englishKind(kind) + " " + count);
}

void GameLoadingState::onDone() {
    phase_ = Phase::Done;
    // Moved to a local first, so the members are already empty if the callback starts another load
    // or lets go of this screen.
    auto succ = std::move(succ_);
    succ_ = nullptr;
    fail_ = nullptr;
    if (succ) succ();
}

void GameLoadingState::failAfterLoading(const std::string& error) {
    phase_ = Phase::Failed;
    setText(std::string(START_FAIL_HEAD) + error, ASSETS_FAIL_TEXT_EN);
}

void GameLoadingState::onFail(const char* traceHead, const char* line, const char* english, const std::string& error) {
    // Set first, so that further reports from the failed step no longer pass their phase check and
    // cannot overwrite the failure line.
    phase_ = Phase::Failed;
    rt::Log::trace(traceHead + error);
    setText(line, english);
    auto fail = std::move(fail_);
    succ_ = nullptr;
    fail_ = nullptr;
    if (fail) fail(error);
}

}  // namespace qarn
