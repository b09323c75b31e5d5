#pragma once
// The summoning fighter's attack, effect and scene clips in a real fight, each launched
// straight from the movie's symbol the character clip would place: put on the character
// clip under its instance name and handed to the fight by the action machine, as the
// moves hand them; the fighter faces the opponent across the stage.
#include <gtest/gtest.h>

#include <string>

#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace summonclips {

class SummonClipRig : public testsupport::MovieRig {
protected:
    void enter() {
        // Against a fighter with every label of the engine's (it falls, lands and gets up).
        ASSERT_NO_FATAL_FAILURE(fight("cloneSummonFighter", "", {{"cloneSummonFighter", "assets/fighter/cloneSummonFighter.movie", 1}},
                                      "plainFighter"));
        runtime.stage()->addChild(gameRoot);  // on show, as in the game: what is laid on it plays
        frames(2);
    }
    // A new instance of the movie's symbol for `instance` ("dyg3", "hzj"), or of a class name.
    rt::MovieClipPtr make(const std::string& instance) const {
        auto space = clip()->movie()->space();
        auto cls = space->find("cloneSummonFighter::" + instance);
        return cls ? cls->newInstanceAs<rt::MovieClip>() : nullptr;
    }
    // Launch options: gravity, and the target-relative axes when given.
    static rt::ObjectPtr options(bool gravity, rt::Value x = {}, rt::Value y = {}) {
        auto o = rt::make<rt::Object>();
        o->set("applyG", gravity);
        if (!x.isUndefined()) o->set("x", x);
        if (!y.isUndefined()) o->set("y", y);
        return o;
    }
    static rt::ObjectPtr atTarget(double offset, bool follow = false) {
        auto o = rt::make<rt::Object>();
        o->set(follow ? "followTarget" : "moveToTarget", true);
        o->set("offset", offset);
        return o;
    }
    // The clip `instance` put on the character clip at (x, y) and launched, as a frame script
    // launches a child of its frame (whose frame 1 runs after that script); its sprite.
    qarn::GameSpritePtr launch(const std::string& instance, const rt::ObjectPtr& how, double x = 0, double y = 0) {
        rt::MovieClip::DeferFirstFrames asAScriptDoes;
        auto made = make(instance);
        if (!made) {
            ADD_FAILURE() << "no symbol for " << instance;
            return nullptr;
        }
        made->name = instance;
        made->x = x;
        made->y = y;
        clip()->addChild(made);
        machine().addAttacker(instance, rt::Value(how));
        return spriteOf(*made);
    }
    qarn::GameSpritePtr spriteOf(const rt::DisplayObject& display) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (sp->getDisplay().get() == &display) return sp;
        return nullptr;
    }
    static rt::MovieClipPtr clipOf(const qarn::GameSpritePtr& sp) {
        return sp ? std::dynamic_pointer_cast<rt::MovieClip>(sp->getDisplay()) : nullptr;
    }
    bool inFight(const qarn::GameSpritePtr& sp) const {
        const auto& list = ctrl()->gameState->getGameSprites();
        return std::find(list.begin(), list.end(), sp) != list.end();
    }
    // Frames until the launched clip shows `frameNumber` (false once it left).
    bool untilClipFrame(const qarn::GameSpritePtr& sp, int frameNumber, int limit = 600) {
        return waitFor([&] { return !inFight(sp) || clipOf(sp)->currentFrame() >= frameNumber; }, limit) && inFight(sp) &&
               clipOf(sp)->currentFrame() == frameNumber;
    }
    // The point of the child `name` of the launched clip on the stage.
    double childX(const qarn::GameSpritePtr& sp, const std::string& name) const {
        return sp->x() + clipOf(sp)->getChildByName(name)->x * sp->direct();
    }
    double childY(const qarn::GameSpritePtr& sp, const std::string& name) const {
        return sp->y() + clipOf(sp)->getChildByName(name)->y;
    }
};

}  // namespace summonclips
