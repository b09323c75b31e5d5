#pragma once
// The screen part of the entry object: the game sprite, which holds the engine's fixed
// 800 × 600 view, scaled onto the device screen in the settings' screen mode (FILL
// stretches it over the whole screen, CENTER scales it uniformly and centres it over a
// GameSideBg), and the display root and landscape screen size that the touch controls and
// overlays place themselves by, in device pixels.
//
// The entry object owns one scaler, made with itself as the host container: it calls
// `attach` once it is on the display root, hands `buildGameSprite()` to the engine as the
// engine's root, and forwards its own `updateSize` and `addChildToGameSprite` here; its
// `STAGE` and `FULL_SCREEN_SIZE` are this class's. The host holds, from the bottom, the
// side background, the game sprite and the unscaled full-screen views added to it later.
//
//   auto screen = rt::make<ScreenScaler>(launchView);
//   screen->attach(stage);
//   auto root = screen->buildGameSprite();
//   screen->updateSize();                  // after every change of the screen mode
#include <memory>

#include "mob/views/GameSideBg.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Listener.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace qarn {

class ScreenScaler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.utils::ScreenScaler")

    static constexpr double GAME_WIDTH = 800;
    static constexpr double GAME_HEIGHT = 600;

    explicit ScreenScaler(const rt::ContainerPtr& host);
    ~ScreenScaler() override;

    // The display root the entry object was placed on; none before.
    static rt::StagePtr STAGE();
    // The device screen in landscape terms: x the larger and y the smaller side of the
    // full-screen size, whatever way the device is held. Refreshed on every resize of the
    // display root and at every updateSize; (0, 0) before the first attach.
    static rt::Point FULL_SCREEN_SIZE();

    // The host is on the display root: records it as STAGE, computes FULL_SCREEN_SIZE and
    // follows the root's resize events.
    void attach(const rt::StagePtr& stage);

    // The game sprite, made and put on the host on the first call.
    const rt::SpritePtr& buildGameSprite();
    const rt::SpritePtr& gameSprite() const { return gameSprite_; }
    // The side background, present only while the screen mode is CENTER.
    const GameSideBgPtr& sideBg() const { return sideBg_; }

    // Scales and places the game sprite by ExtendConfig's screen mode; nothing before the
    // game sprite exists, and nothing but the size refresh for an unknown mode.
    void updateSize();
    // Adds a view to the game sprite, scaled with the engine's view; nothing before the
    // game sprite exists.
    void addChildToGameSprite(const rt::DisplayObjectPtr& view);

private:
    static void refreshFullScreenSize();
    void detach();

    std::weak_ptr<rt::DisplayObjectContainer> host_;
    std::weak_ptr<rt::Stage> stage_;
    rt::Listener onResize_;
    rt::SpritePtr gameSprite_;
    GameSideBgPtr sideBg_;
};

using ScreenScalerPtr = std::shared_ptr<ScreenScaler>;

}  // namespace qarn
