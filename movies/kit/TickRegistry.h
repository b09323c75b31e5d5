#pragma once
// Lists of a movie's callbacks run once per logic tick and once per animation tick of the
// fighter's own game sprite, in registration order. The passes ride the sprite's own
// delayed-call queues (SpriteHooks), so they run inside that sprite's update, wait while
// the fight logic is paused and, while a super-move dimming animates only that fighter,
// the animation pass goes on alone.
//
//   kit::TickRegistry ticks{*this};
//   at(1, ticks.init());                                  // started once the clip is on stage
//   ticks.addTick("linshifunc", [this] { capture(); });   // each logic tick
//   ticks.removeTick("linshifunc");
//
// A key names a callback for its removal: a key added twice runs twice a pass and needs two
// removals; removing a key that is not there changes nothing. A callback may add or remove
// callbacks while a pass runs: one added is first called in the next pass, one removed is
// not called again, also later in the same pass. A callback that fails (a ScriptError) is
// traced and the pass goes on with the next one.
//
// `init` arms the start on the clip's added-to-stage event (the first call only; later
// calls change nothing); the start finds the clip's own sprite (kit::sprites::own), runs
// one animation pass and one logic pass and from then on both every tick. A clip put on the
// stage again while its passes run on the same sprite starts nothing more; one whose sprite
// is not found at its start tries again at its next added-to-stage event. `start(sprite)`
// starts the passes on a given sprite at once (a root that hooks its own sprite).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpriteHooks.h"
#include "Step.h"
#include "rt/DisplayObject.h"
#include "rt/Listener.h"

namespace kit {

class TickRegistry {
public:
    explicit TickRegistry(rt::DisplayObject& clip);
    TickRegistry(const TickRegistry&) = delete;
    TickRegistry& operator=(const TickRegistry&) = delete;

    Step init();
    void start(const qarn::GameSpritePtr& sprite);
    // Whether the passes run (on a sprite still there).
    bool running() const;

    void addTick(std::string key, std::function<void()> callback);
    void addAnimate(std::string key, std::function<void()> callback);
    void removeTick(const std::string& key);
    void removeAnimate(const std::string& key);
    // How many callbacks of the key each list holds.
    int ticks(const std::string& key) const;
    int animates(const std::string& key) const;

private:
    struct Entry {
        std::string key;
        std::function<void()> callback;
        bool registered = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    static void add(List& list, std::string key, std::function<void()> callback);
    static void remove(List& list, const std::string& key);
    static int count(const List& list, const std::string& key);
    // One pass over a list as it stood when the pass began.
    void pass(const List& list) const;
    void onStage();

    rt::DisplayObject& clip_;
    rt::Listener started_;
    bool initialised_ = false;
    std::unique_ptr<SpriteHooks> hooks_;
    List ticks_;
    List animates_;
};

}  // namespace kit
