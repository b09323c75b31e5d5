/*
 * Four watches on the character clip read the root's stand fields; the leash writes `removeSP`
 * back and the other three only switch the visibility of children. Each one passes `onRoot` before
 * it touches the root, and `start` turns them on together.
 */
#include "StandHandlers.h"

#include <cmath>

#include "fighter/FighterMain.h"

namespace kit {

StandHandlers::StandHandlers(rt::MovieClip& clip, const EngineRef& root)
    : clip_(clip),
      root_(root),
      fighterCtrler_(root, "$fighter_ctrler"),
      opponent_(fighterCtrler_, "getTargetSP"),
      leash_(clip, [this] {
          if (onRoot()) leash();
      }),
      ring_(clip, [this] {
          if (onRoot()) show("vary", nullptr, root_.read("SP").toBool());
      }),
      idle_(clip, [this] {
          if (onRoot()) show("idle2", "idle1", root_.read("SP").toBool());
      }),
      walk_(clip, [this] {
          if (onRoot()) show("walk", "run", root_.read("walk").toBool());
      }) {}

Step StandHandlers::start() {
    return [this] {
        for (Watch* w : {&leash_, &ring_, &idle_, &walk_}) w->on(true);
    };
}

// Whichever handler first finds the clip off its root switches off all four, itself included, so
// they run again only after another `start`.
bool StandHandlers::onRoot() {
    if (clip_.parent() && root_.resolve()) return true;
    for (Watch* w : {&leash_, &ring_, &idle_, &walk_}) w->on(false);
    return false;
}

void StandHandlers::leash() {
    auto ring = clip_.getChildByName("vary");
    if (!ring || !hasOpponent()) return;
    // Measured in the clip's own coordinates, so mirroring or scaling of the clip itself does not
    // change the reach: a ring 300 wide gives 150, and a fighter 151 away has strayed while one at
    // 150 has not.
    const double reach = ring->getBounds(&clip_).width / 2;
    auto own = [this](const char* key) { return root_.call("getAttribute", {true, key}); };
    const std::string shown = own("label").toString();
    // While `SPX` and `SPY` are not a number, both comparisons are false, so a stand without a
    // reported place never counts as strayed.
    const bool strayed = root_.read("SP").toBool() && (std::abs(own("x").toNumber() - root_.read("SPX").toNumber()) > reach ||
                                                       std::abs(own("y").toNumber() - root_.read("SPY").toNumber()) > reach);
    root_.put("removeSP", strayed || shown == "被打" || shown == "击飞");
}

bool StandHandlers::hasOpponent() const {
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(opponent_.resolve());
    return opponent && std::dynamic_pointer_cast<qarn::FighterMain>(opponent->getCurrentTarget());
}

void StandHandlers::show(const char* shown, const char* hidden, bool on) const {
    if (auto s = clip_.getChildByName(shown)) s->visible = on;
    if (!hidden) return;
    if (auto h = clip_.getChildByName(hidden)) h->visible = !on;
}

}  // namespace kit
