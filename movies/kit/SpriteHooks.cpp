#include "SpriteHooks.h"

#include "interfaces/BaseGameSprite.h"

namespace kit {

namespace {

using Schedule = void (qarn::BaseGameSprite::*)(std::function<void()>, int);

// One call after one tick of the sprite's timer, which schedules the next and then runs
// the hook `which` picks; it stops once the hooks or the sprite are gone.
template <class Hooks>
void chain(const std::weak_ptr<qarn::BaseGameSprite>& sprite, const std::weak_ptr<Hooks>& hooks, Schedule schedule,
           std::function<void()> Hooks::*which) {
    auto sp = sprite.lock();
    if (!sp) return;
    ((*sp).*schedule)(
        [sprite, hooks, schedule, which] {
            auto h = hooks.lock();
            if (!h) return;
            chain(sprite, hooks, schedule, which);
            if (auto run = (*h).*which) run();
        },
        1);
}

}  // namespace

SpriteHooks::SpriteHooks(qarn::GameSpritePtr sprite) : sprite_(sprite), hooks_(std::make_shared<Hooks>()) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    if (!base) return;
    chain<Hooks>(base, hooks_, &qarn::BaseGameSprite::delayCall, &Hooks::tick);
    chain<Hooks>(base, hooks_, &qarn::BaseGameSprite::setAnimateFrameOut, &Hooks::animate);
}

SpriteHooks::~SpriteHooks() = default;

bool SpriteHooks::hooked() const { return std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite_.lock()) != nullptr; }

void SpriteHooks::onTick(std::function<void()> hook) { hooks_->tick = std::move(hook); }
void SpriteHooks::onAnimate(std::function<void()> hook) { hooks_->animate = std::move(hook); }

}  // namespace kit
