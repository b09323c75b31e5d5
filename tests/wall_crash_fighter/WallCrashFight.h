#pragma once
// The wall-crash fighter in the movie rig, from its roster entry, with helpers to read
// what its scripts leave behind: the shared hit freezes, the super prices and slots of
// its action record, the overlays on the fight screen and the camera.
#include <string>

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/FighterAction.h"
#include "rt/Random.h"
#include "state/GameCamera.h"
#include "support/MovieRig.h"

namespace wallcrashtest {

class WallCrashFight : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("wallCrashFighter", "", {}, opponentId));
        toNeutral();
    }

    qarn::FighterAction& action() const { return *machine().getAction(); }
    static int freeze(int hitType) { return qarn::EffectModel::I()->getHitEffect(hitType)->freeze; }
    static void freeze(int hitType, int ms) { qarn::EffectModel::I()->getHitEffect(hitType)->freeze = ms; }

    // Back in neutral through the standing frame's reset, on the plain stand: a short move
    // played to its end (the reset's draw, which picks the alternative stand half the
    // time, seeded to skip it).
    void toNeutral() {
        plainStandNext();
        play("MISS");
        ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 40)) << label();
        frames(1);
    }

    // The next reset's draw chooses the plain stand.
    static void plainStandNext() {
        for (uint64_t seed = 1;; ++seed) {
            rt::seedRandom(seed);
            if (rt::random() >= 0.5) return rt::seedRandom(seed);
        }
    }
    // Back in neutral from a move (on either stand).
    bool backInNeutral(int limit = 400) {
        return waitFor([this] { return frame() <= 20 || label() == "站立2"; }, limit);
    }

    // The overlay the clip keeps under `name`, while it is still on the fight screen.
    rt::MovieClipPtr overlay(const char* name) const {
        auto shown = clip()->get(name).as<rt::MovieClip>();
        return shown && shown->parent().get() == screen.get() ? shown : nullptr;
    }
    qarn::GameCamera& camera() const { return *screen->camera; }
};

}  // namespace wallcrashtest
