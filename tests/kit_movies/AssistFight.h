#pragma once
// A shipped assist called by the assist key in a fight, for the assist suites: the test
// fighter with the assist, against another test fighter, placed at the given x, calls it
// with a full assist gauge, and the fight's own loop plays the call. `playCall` runs the
// call to its end and returns the root's frame after every tick, so a test reads which
// frames were shown and where the timeline jumped.
//
//   ASSERT_NO_FATAL_FAILURE(meet("doubleChargeAssist", 400, 470));
//   ASSERT_TRUE(callIn());
//   auto shown = playCall();                  // {2, 3, 3, ..., 33, 103, 104, ...}
//   auto [from, to] = firstJump(shown);       // {33, 103}
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fighter/Assister.h"
#include "fighter/FighterAttacker.h"
#include "support/MovieRig.h"

namespace testsupport {

class AssistFight : public MovieRig {
protected:
    // The fight with assist `id`, the owner at ownerX and the opponent at opponentX.
    void meet(const std::string& id, double ownerX, double opponentX) {
        ASSERT_NO_FATAL_FAILURE(
            fight("test_fighter", id, {{"test_fighter", "assets/test/fighter/test_fighter.movie", 1}}, "test_fighter"));
        me()->x(ownerX);
        opponent()->x(opponentX);
        frames(2);
    }
    // Fills the assist gauge and holds the assist key until the assist is in the fight.
    bool callIn() {
        me()->fzqi = qarn::FighterMain::fzqiMax;
        hold({"special"});
        const bool in = waitFor([&] { return inFight(); }, 4);
        release();
        return in;
    }
    // Runs the call to its end (at most `limit` ticks); the root's frame after each tick,
    // `each` called after each tick while the assist is in the fight.
    std::vector<int> playCall(const std::function<void()>& each = {}, int limit = 3000) {
        std::vector<int> shown;
        for (int i = 0; i < limit && inFight(); ++i) {
            frames(1);
            shown.push_back(assistRoot()->currentFrame());
            if (each && inFight()) each();
        }
        return shown;
    }
    // The first jump in `shown` (a frame followed by one more than a frame on), as the
    // frame before it and the frame after it; {0, 0} for none. A jump taken on the tick
    // that enters a frame leaves from the frame shown before that one.
    static std::pair<int, int> firstJump(const std::vector<int>& shown) {
        for (size_t i = 1; i < shown.size(); ++i)
            if (shown[i] > shown[i - 1] + 1) return {shown[i - 1], shown[i]};
        return {0, 0};
    }
    static bool showed(const std::vector<int>& shown, int from, int to) {
        return std::ranges::any_of(shown, [&](int f) { return f >= from && f <= to; });
    }

    bool inFight() const {
        const auto& list = screen->getGameSprites();
        return std::find(list.begin(), list.end(), assist) != list.end();
    }
    rt::MovieClipPtr assistRoot() const { return std::dynamic_pointer_cast<rt::MovieClip>(assist->getDisplay()); }
    // The attack sprites in the fight now whose clip has that instance name, oldest first.
    std::vector<qarn::FighterAttackerPtr> attackSprites(const std::string& name) const {
        std::vector<qarn::FighterAttackerPtr> out;
        for (const auto& s : screen->getGameSprites())
            if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(s); a && a->clip() && a->clip()->name == name)
                out.push_back(a);
        return out;
    }
};

}  // namespace testsupport
