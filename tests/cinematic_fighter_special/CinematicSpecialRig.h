#pragma once
// The cinematic fighter in a training fight against the plain fighter (standing still), for its specials,
// throws and supers: the opponent placed ahead or behind, made to guard, the attack
// sprites of a name found in the fight, the camera and the fight's action switch read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace cinematic_special {

class CinematicSpecialRig : public testsupport::MovieRig {
protected:
    void fight() {
        // Its own entry on the shipped movie, whatever the catalogue lists.
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("cinematicSpecials", "", {{"cinematicSpecials", "assets/fighter/cinematicFighter.movie", 1}},
                                                "plainFighter"));
        frames(2);
    }
    qarn::FighterMcCtrler& opponentMachine() const { return *opponent()->getCtrler()->getMcCtrl(); }
    // The opponent `dx` along the fighter's facing from it, on the fighter's floor.
    void opponentAt(double dx) {
        opponent()->x(me()->x() + dx * me()->direct());
        opponent()->y(me()->y());
        frames(1);
    }
    // Back to standing, with nothing left of the move.
    bool standing(int limit = 600) {
        return waitFor([this] { return label() == "站立" && me()->actionState == 0; }, limit);
    }
    // The fighter's attack sprites of that instance name in the fight now.
    std::vector<qarn::FighterAttackerPtr> spritesNamed(const std::string& name) const {
        std::vector<qarn::FighterAttackerPtr> found;
        for (const auto& s : ctrl()->gameState->getGameSprites()) {
            auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(s);
            if (a && a->getOwner() == me() && a->getDisplay() && a->getDisplay()->name == name) found.push_back(a);
        }
        return found;
    }
    qarn::GameCamera& camera() const { return *ctrl()->gameState->camera; }
    static bool actionsOn() { return ctrl()->actionEnable; }

};

}  // namespace cinematic_special
