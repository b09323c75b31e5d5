#pragma once
// The cinematic fighter in a training fight from its own entry on the shipped movie (with
// the wall-bounce fixture fighter listed as a possible opponent), for its suites: the
// action record, the way back to standing and the script failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "support/MovieRig.h"

namespace cinematic_fighter {

class CinematicFighterRig : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("cinematicFighter", "", extra, opponentId));
        frames(2);
    }
    const std::vector<testsupport::ExtraFighter> extra{
        {"cinematicFighter", "assets/fighter/cinematicFighter.movie", 1},
        {"wallbouncer_fighter", "assets/test/fighter/wallbouncer_fighter.movie", 1}};
    qarn::FighterAction& action() const { return *machine().getAction(); }
    // Stage frames until the character clip stands again.
    bool standing(int limit = 200) {
        return waitFor([this] { return label() == "站立" && me()->actionState == 0; }, limit);
    }
    void noScriptErrors() const {
        for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
    }
};

}  // namespace cinematic_fighter
