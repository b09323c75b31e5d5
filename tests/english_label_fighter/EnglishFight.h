#pragma once
// The English-label fighter in the movie rig, from its roster entry, with helpers to read
// what its scripts leave behind: its action record, its root flags, the opponent's clip and
// machine, and a clip of its movie launched by instance name as its moves launch it.
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "support/MovieRig.h"

namespace englishtest {

class EnglishFight : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("englishLabelFighter", "", {}, opponentId));
        frames(2);
    }

    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    bool backInNeutral(int limit = 400) {
        return waitFor([this] { return label() == "站立"; }, limit);
    }
    // The id of the opponent's current hurting hit ("" when it is not hurt).
    std::string hurtBy() const { return opponent()->hurtHit ? opponent()->hurtHit->id : ""; }

    // The clip the movie registers as `instance`, placed on the character clip under that
    // name and handed to the fight as the moves launch it (gravity off), its frame 1 run
    // after the hand-over as in a frame script.
    void launch(const std::string& instance) {
        rt::MovieClip::DeferFirstFrames handOver;
        auto cls = root()->movie()->space()->find("englishLabelFighter::linked::" + instance);
        ASSERT_TRUE(cls) << instance << " is not registered";
        auto child = cls->newInstanceAs<rt::DisplayObject>();
        child->name = instance;
        clip()->addChild(child);
        rt::ObjectPtr options = rt::make<rt::Object>();
        options->set("applyG", false);
        machine().addAttacker(instance, rt::Value(options));
    }
};

}  // namespace englishtest
