#pragma once
// The dodge fighter in the movie rig: loaded from the shipped fighter list (or from an
// entry "dodgeEndless" of start frame 2 added to it), standing plainly with no hover and
// no opening attack pending, far from the fixture opponent.
#include "support/MovieRig.h"

namespace dodgetest {

class DodgeFight : public testsupport::MovieRig {
protected:
    static constexpr const char* MOVIE = "assets/fighter/dodgeFighter.movie";

    void fight(const std::string& id = "dodgeFighter", const std::string& assistId = "") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(id, assistId, {{"dodgeEndless", MOVIE, 2}}));
        field("yidongzhong", 0);
        field("feixing", 0);
        stand();
    }

    // Back to the standing frame the way a move leaves: through a stretch that ends in
    // neutral, so the standing frame's script runs (the hurt "受伤" ends so).
    void stand() {
        play("受伤");
        frames(1);
        for (int i = 0; i < 40 && frame() >= 60 && frame() <= 76; ++i) frames(1);
    }

    // A hit of the opponent on the dodge fighter, as the fight delivers it.
    // (The fixture fighter's "k1", power 40.)
    qarn::HitVOPtr blow() const { return opponent()->getCtrler()->hitModel->getHitVO("k1"); }
};

}  // namespace dodgetest
