/*
 * Scales the fixed-size game sprite to the device screen and publishes the stage and the landscape
 * screen size through one static record. attach supplies the stage, buildGameSprite makes the
 * sprite, and updateSize then places it by the configured mode. A resize event refreshes only the
 * shared size; the sprite keeps its scale and place until updateSize runs again.
 */
#include "mob/utils/ScreenScaler.h"

#include <algorithm>

#include "mob/data/ExtendConfig.h"
#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/Rectangle.h"
#include "rt/Value.h"

namespace qarn {

namespace {

// What the entry object shares with the rest of the phone layer.
struct Shared {
    // Weak, so this static record does not keep the stage alive; STAGE gives null once it is gone.
    std::weak_ptr<rt::Stage> stage;
    rt::Point fullScreenSize;
};

Shared& shared() {
    static Shared s;
    return s;
}

std::string num(double n) { return rt::Value::numberToString(n); }

}  // namespace

ScreenScaler::ScreenScaler(const rt::ContainerPtr& host) : host_(host) {
    // Captures nothing, because the refresh works on the shared record alone.
    onResize_ = [] { refreshFullScreenSize(); };
}

ScreenScaler::~ScreenScaler() { detach(); }

rt::StagePtr ScreenScaler::STAGE() { return shared().stage.lock(); }

rt::Point ScreenScaler::FULL_SCREEN_SIZE() { return shared().fullScreenSize; }

void ScreenScaler::refreshFullScreenSize() {
    auto stage = STAGE();
    if (!stage) return;
    // A screen reported as 1080 × 2400 is stored as x 2400, y 1080.
    shared().fullScreenSize = {double(std::max(stage->fullScreenWidth, stage->fullScreenHeight)),
                               double(std::min(stage->fullScreenWidth, stage->fullScreenHeight))};
}

void ScreenScaler::attach(const rt::StagePtr& stage) {
    // Ends the earlier subscription, so that a repeated attach does not leave a listener on the
    // old stage.
    detach();
    stage_ = stage;
    shared().stage = stage;
    refreshFullScreenSize();
    stage->addEventListener(rt::Event::RESIZE, onResize_);
}

void ScreenScaler::detach() {
    // Ends only this scaler's own subscription; the shared stage and size stay as they are.
    if (auto old = stage_.lock()) old->removeEventListener(rt::Event::RESIZE, onResize_);
    stage_.reset();
}

const rt::SpritePtr& ScreenScaler::buildGameSprite() {
    if (gameSprite_) return gameSprite_;
    gameSprite_ = rt::make<rt::Sprite>();
    // Whatever the engine draws outside its 800 × 600 view stays out of the side bands.
    gameSprite_->scrollRect = rt::Rectangle{0, 0, GAME_WIDTH, GAME_HEIGHT};
    if (auto host = host_.lock()) host->addChild(gameSprite_);
    return gameSprite_;
}

void ScreenScaler::updateSize() {
    if (!gameSprite_) return;
    refreshFullScreenSize();
    rt::Point screen = FULL_SCREEN_SIZE();
    double w = screen.x, h = screen.y;
    switch (ExtendConfig::I()->screenMode) {
        case ExtendConfig::SCREEN_MODE_FILL:
            // The axes scale separately: 2400 × 1080 gives scaleX 3 and scaleY 1.8.
            gameSprite_->scaleX = w / GAME_WIDTH;
            gameSprite_->scaleY = h / GAME_HEIGHT;
            gameSprite_->x = gameSprite_->y = 0;
            if (sideBg_) sideBg_->destory();
            sideBg_ = nullptr;
            break;
        case ExtendConfig::SCREEN_MODE_CENTER: {
            double rx = w / GAME_WIDTH, ry = h / GAME_HEIGHT;
            // The smaller ratio lets the whole view fit. For 2400 × 1080, rx is 3 and ry 1.8, so
            // the game is 1440 × 1080 at x (2400 - 1440) / 2 = 480, y 0.
            double scale = rx < ry ? rx : ry;
            gameSprite_->scaleX = gameSprite_->scaleY = scale;
            gameSprite_->x = rx < ry ? 0 : (w - GAME_WIDTH * ry) / 2;
            gameSprite_->y = rx < ry ? (h - GAME_HEIGHT * rx) / 2 : 0;
            rt::Rectangle game{gameSprite_->x, gameSprite_->y, GAME_WIDTH * scale, GAME_HEIGHT * scale};
            rt::Log::trace("resize " + num(w) + " x " + num(h) + " " + game.toString());
            if (sideBg_) {
                sideBg_->update(screen, game);
            } else {
                sideBg_ = rt::make<GameSideBg>(screen, game);
                // Index 0 puts the background beneath the game sprite, which is already on the
                // host.
                if (auto host = host_.lock()) host->addChildAt(sideBg_, 0);
            }
            break;
        }
        default:
            break;
    }
}

void ScreenScaler::addChildToGameSprite(const rt::DisplayObjectPtr& view) {
    if (gameSprite_) gameSprite_->addChild(view);
}

}  // namespace qarn
