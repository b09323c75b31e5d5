#pragma once
// Code of a movie run inside a game sprite's own update: once per logic tick and once per
// animation tick, where that sprite stands in the fight's sprite list (GameSprites moves
// it there). The hooks ride the sprite's own timers: each call schedules the next one
// (`delayCall` after one logic tick, `setAnimateFrameOut` after one animation tick) and
// then runs the hook, so they run for as long as the sprite is updated. A sprite that is
// no BaseGameSprite (a bullet) gets no hooks.
//
//   kit::SpriteHooks front{sprite};
//   front.onTick([this] { kit::sprites::placeBeside(front.sprite(), owner, false, false); guard(); });
//   front.onTick({});                     // cleared: the chain runs on, idle
//
// The chains end with the hooks object (or the sprite); clearing a hook keeps them idle.
// The hooks hold their sprite weakly: a clip that keeps hooks on its own sprite (whose
// display it is) makes no cycle with it.
#include <functional>
#include <memory>

#include "interfaces/IGameSprite.h"

namespace kit {

class SpriteHooks {
public:
    explicit SpriteHooks(qarn::GameSpritePtr sprite);
    ~SpriteHooks();
    SpriteHooks(const SpriteHooks&) = delete;
    SpriteHooks& operator=(const SpriteHooks&) = delete;

    // Whether the sprite takes hooks (a BaseGameSprite).
    bool hooked() const;
    // The sprite, or none once it is gone.
    qarn::GameSpritePtr sprite() const { return sprite_.lock(); }
    // The hook of each logic tick and of each animation tick; none clears it.
    void onTick(std::function<void()> hook);
    void onAnimate(std::function<void()> hook);

private:
    struct Hooks {
        std::function<void()> tick;
        std::function<void()> animate;
    };

    std::weak_ptr<qarn::IGameSprite> sprite_;
    std::shared_ptr<Hooks> hooks_;
};

}  // namespace kit
