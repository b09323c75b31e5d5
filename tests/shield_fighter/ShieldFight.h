#pragma once
// The shield fighter in the movie rig, from its roster entry, with helpers to read what its
// scripts leave behind: the shared hit freezes, the slots and prices of its action record,
// the cut-ins on the fight screen and the camera.
#include <string>

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/FighterAction.h"
#include "state/GameCamera.h"
#include "support/MovieRig.h"

namespace shieldtest {

class ShieldFight : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("shieldFighter", "", {}, opponentId));
        toNeutral();
    }

    qarn::FighterAction& action() const { return *machine().getAction(); }
    static int freeze(int hitType) { return qarn::EffectModel::I()->getHitEffect(hitType)->freeze; }
    static void freeze(int hitType, int ms) { qarn::EffectModel::I()->getHitEffect(hitType)->freeze = ms; }

    // Back in neutral through the standing frame's reset: a short move played to its end.
    void toNeutral() {
        play("MISS2");
        ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 40)) << label();
        frames(1);
    }
    bool backInNeutral(int limit = 400) {
        return waitFor([this] { return label() == "站立"; }, limit);
    }

    // The cut-in the clip keeps under `name`, while it is still on the fight screen.
    rt::MovieClipPtr overlay(const std::string& name) const {
        auto shown = clip()->get(name).as<rt::MovieClip>();
        return shown && shown->parent().get() == screen.get() ? shown : nullptr;
    }
    qarn::GameCamera& camera() const { return *screen->camera; }
};

}  // namespace shieldtest
