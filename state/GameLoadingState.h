#pragma once
// The first screen of the game: it loads everything the menus need and shows how far it
// got on the cover "loading_cover_mc" (its strip `bar` holds the filling bar `bar`, the
// status line `txt` and its English line `txt_en`). The chain: the asset loader's preload when it asks for one, the
// configuration files, then the four stages of basic assets; it ends in the success
// callback, or stops at the first failure with the failure line shown and the failure
// callback given the error text. A failure of what the success callback goes on to do is
// shown here too (failAfterLoading), so that start-up never stops on a silent screen. The
// start-up code that owns the screen passes both callbacks (the success one goes on to the
// effect table and the logo screen).
//
//   auto loading = rt::make<GameLoadingState>();
//   stageCtrl->goStage(loading);
//   loading->loadGame([] { startUpDone(); }, [](const std::string& e) { startUpFailed(e); });
#include <functional>
#include <memory>
#include <string>

#include "lumo/stage/Istage.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/TextField.h"

namespace qarn {

class GameLoadingState : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::GameLoadingState")
    using Success = std::function<void()>;
    using Fail = std::function<void(const std::string& error)>;

    // Status lines, in the order the chain shows them.
    static constexpr const char* PRELOAD_TEXT = "游戏初始化：准备游戏资源";
    static constexpr const char* CONFIG_TEXT = "游戏初始化：正在加载配置文件";
    static constexpr const char* ASSETS_TEXT = "游戏初始化：正在加载游戏资源";
    static constexpr const char* PRELOAD_FAIL_TEXT = "游戏初始化失败：准备游戏资源失败!";
    static constexpr const char* CONFIG_FAIL_TEXT = "游戏初始化失败：加载配置文件失败!";
    static constexpr const char* ASSETS_FAIL_TEXT = "游戏初始化失败：加载游戏资源失败!";
    // Their English lines.
    static constexpr const char* PRELOAD_TEXT_EN = "Starting up: preparing the game's assets";
    static constexpr const char* CONFIG_TEXT_EN = "Starting up: loading the configuration files";
    static constexpr const char* ASSETS_TEXT_EN = "Starting up: loading the game's assets";
    static constexpr const char* PRELOAD_FAIL_TEXT_EN = "Start-up failed: the game's assets could not be prepared!";
    static constexpr const char* CONFIG_FAIL_TEXT_EN = "Start-up failed: the configuration files could not be loaded!";
    static constexpr const char* ASSETS_FAIL_TEXT_EN = "Start-up failed: the game's assets could not be loaded!";
    // The error text of a failed preload: the asset loader reports none of its own.
    static constexpr const char* PRELOAD_ERROR = "预加载失败";

    rt::DisplayObjectPtr display() override { return cover_; }
    // Creates the cover; the UI movies must be loaded.
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;

    // Keeps the callbacks and starts the chain. The cover must be built.
    void loadGame(Success succ, Fail fail);
    // A start-up step after the chain (the effect table its success builds) failed with
    // `error`: the status line shows that text as the failure, its English line the
    // assets' failure line. The caller traces it.
    void failAfterLoading(const std::string& error);

    // The cover's filling bar, status line and its English line; none before build.
    rt::DisplayObjectPtr progressBar() const;
    rt::TextFieldPtr statusText() const;
    rt::TextFieldPtr statusTextEn() const;

private:
    enum class Phase { Idle, Preload, Config, Assets, Done, Failed };

    void loadConfig();
    void loadAssets();
    // Writes the step's status line unless the step already ended inside the call that
    // started it (a later line or a failure line stands then).
    void showFor(Phase phase, const char* text, const char* english);
    void setText(const std::string& text, const std::string& english);
    void setBar(double fraction);
    void onAssetProgress(double fraction, const std::string& kind, int step, int totalStep);
    void onDone();
    void onFail(const char* traceHead, const char* line, const char* english, const std::string& error);

    rt::MovieClipPtr cover_;
    Phase phase_ = Phase::Idle;
    Success succ_;
    Fail fail_;
};

using GameLoadingStatePtr = std::shared_ptr<GameLoadingState>;

}  // namespace qarn
