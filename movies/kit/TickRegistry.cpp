/*
 * Runs keyed callbacks from hooks on the clip's own sprite, in one list for animates and one for
 * ticks. init() waits for the stage, onStage() finds the sprite and start() hooks it; callbacks
 * can be added before that and simply wait. Both lists are run by pass(), which copes with
 * callbacks that change the lists.
 */
#include "TickRegistry.h"

#include <algorithm>

#include "GameSprites.h"
#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace kit {

TickRegistry::TickRegistry(rt::DisplayObject& clip) : clip_(clip), started_([this] { onStage(); }) {}

Step TickRegistry::init() {
    return [this] {
        if (initialised_) return;
        initialised_ = true;
        clip_.addEventListener(rt::Event::ADDED_TO_STAGE, started_);
        // A clip already on the stage has had its event, so the start is made directly.
        if (clip_.stage().get()) onStage();
    };
}

void TickRegistry::onStage() {
    // Coming onto the stage again must not hook a second time; once the hooks have lost their
    // sprite, running() is false and new ones are made.
    if (running()) return;
    if (auto sprite = sprites::own(clip_)) start(sprite);
}

void TickRegistry::start(const qarn::GameSpritePtr& sprite) {
    hooks_ = std::make_unique<SpriteHooks>(sprite);
    if (!hooks_->hooked()) {
        // Dropping the failed hooks lets a later stage event try again.
        hooks_.reset();
        return;
    }
    hooks_->onAnimate([this] { pass(animates_); });
    hooks_->onTick([this] { pass(ticks_); });
    // One pass at once, animates before ticks, so the callbacks already added do not wait for the
    // first hook.
    pass(animates_);
    pass(ticks_);
}

bool TickRegistry::running() const { return hooks_ && hooks_->sprite(); }

void TickRegistry::addTick(std::string key, std::function<void()> callback) { add(ticks_, std::move(key), std::move(callback)); }
void TickRegistry::addAnimate(std::string key, std::function<void()> callback) {
    add(animates_, std::move(key), std::move(callback));
}
void TickRegistry::removeTick(const std::string& key) { remove(ticks_, key); }
void TickRegistry::removeAnimate(const std::string& key) { remove(animates_, key); }
int TickRegistry::ticks(const std::string& key) const { return count(ticks_, key); }
int TickRegistry::animates(const std::string& key) const { return count(animates_, key); }

void TickRegistry::add(List& list, std::string key, std::function<void()> callback) {
    // Keys need not be unique: a callback added twice under one key runs twice a pass and counts
    // as 2.
    list.push_back(std::make_shared<Entry>(Entry{std::move(key), std::move(callback)}));
}

void TickRegistry::remove(List& list, const std::string& key) {
    // Only the earliest entry with the key goes; a second one stays registered.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->key == key; });
    if (it == list.end()) return;
    (*it)->registered = false;
    list.erase(it);
}

int TickRegistry::count(const List& list, const std::string& key) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& e) { return e->key == key; }));
}

void TickRegistry::pass(const List& list) const {
    // The copy lets callbacks add and remove entries while the loop runs. An added one waits for
    // the next pass, and the shared entry keeps a callback alive that removes itself.
    const List snapshot = list;
    for (const auto& entry : snapshot) {
        // An entry removed earlier in this pass is still in the copy; the flag keeps it from
        // running.
        if (!entry->registered) continue;
        try {
            entry->callback();
        } catch (const rt::ScriptError& e) {
            // A script error is logged and the next callback still runs; other exceptions leave
            // the pass.
            rt::Log::trace("TickRegistry " + entry->key + ": " + e.what());
        }
    }
}

}  // namespace kit
