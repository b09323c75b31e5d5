#pragma once
// The phone's entry object: the one container the app puts on its display root. It keeps
// a splash picture up while the advertising SDK starts and the opening advert plays, then
// installs the phone's platform layer (before anything reads the engine's settings), sets
// the mobile defaults (with a keyboard, the arcade shows how to play first), creates the
// touch pads, loads the phone's UI movie and starts the engine on its game sprite.
// When the engine has loaded everything it starts the remaining phone services and opens
// the logo screen.
//
// The start-up goes on once, on the first of: the advert SDK not ready within 10 s, the
// opening advert's end (closed or failed), or the advert manager's own 5 s wait for the
// opening advert to begin.
//
//   auto entry = rt::make<launch>();
//   runtime.stage()->addChild(entry);          // the start-up begins
#include <memory>

#include "core/MainGame.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Bitmap.h"
#include "rt/Listener.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace qarn {

class launch : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn::launch")

    // How long the start-up waits for the advert SDK.
    static constexpr double SDK_WAIT_MS = 10000;

    // Switches the engine to touch play and waits to be put on the display root.
    launch();
    ~launch() override;

    // The entry object once it is on the display root; none before.
    static std::shared_ptr<launch> I();

    // Rescales the game view for the current screen mode.
    void updateSize();
    // Adds a view to the game sprite, scaled with the engine's view.
    void addChildToGameSprite(const rt::DisplayObjectPtr& view);

    const ScreenScalerPtr& screen() const { return screen_; }
    const MainGamePtr& mainGame() const { return mainGame_; }
    // Whether the start-up has gone past the splash (it runs once).
    bool gameInited() const { return gameInited_; }

private:
    void initlize();
    void sdkBack();
    void initGame();
    void buildGame();
    void initBackHandler();

    ScreenScalerPtr screen_;
    MainGamePtr mainGame_;
    rt::BitmapPtr splash_;
    unsigned sdkTimeout_ = 0;
    bool gameInited_ = false;
    std::weak_ptr<rt::Stage> stage_;
    rt::Listener onAdded_, onDeactivate_, onActivate_, onKeyDown_, onResize_;
};

using launchPtr = std::shared_ptr<launch>;

}  // namespace qarn
