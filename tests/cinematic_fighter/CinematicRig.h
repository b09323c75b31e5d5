#pragma once
// The cinematic fighter in a training fight from its own roster entry, against a fixture
// fighter, the wall fighter fixture (`wallbouncer_fighter`, which carries the marker
// `IS_WALLBOUNCER`) or a shipped fighter: its action record, the opponent's character
// clip, the clip's and the root's fields, the clips of its library handed to the fight as
// a move's launch hands them, and the failures the fight logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "support/MovieRig.h"

namespace cinematic {

class CinematicRig : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("cinematicFighter", "", extra, opponentId));
        frames(2);
    }
    // Stage frames until the character clip stands again.
    bool standing(int limit = 200) {
        return waitFor([this] { return label() == "站立" && me()->actionState == 0; }, limit);
    }
    double clipField(const char* name) const { return clip()->get(name).toNumber(); }
    bool flag(const char* name) const { return root()->get(name).toBool(); }
    // A clip of the movie's library placed on the character clip as `name` and handed to
    // the fight without gravity, as a move's launch does; kept in `launched`.
    void launch(const std::string& symbol, const std::string& name) {
        rt::MovieClip::DeferFirstFrames handOver;
        auto made = root()->movie()->space()->getDefinition(symbol)->newInstanceAs<rt::DisplayObject>();
        ASSERT_TRUE(made) << symbol;
        made->name = name;
        launched = made;
        clip()->addChild(made);
        auto options = rt::make<rt::Object>();
        options->set("applyG", false);
        machine().addAttacker(name, rt::Value(rt::ObjectPtr(options)));
    }
    bool inFight(const std::string& name) const { return static_cast<bool>(machine().getAttacker(name)); }

    const std::vector<testsupport::ExtraFighter> extra{
        {"cinematicFighter", "assets/fighter/cinematicFighter.movie", 1},
        {"wallbouncer_fighter", "assets/test/fighter/wallbouncer_fighter.movie", 1}};
    rt::DisplayObjectPtr launched;
};

}  // namespace cinematic
