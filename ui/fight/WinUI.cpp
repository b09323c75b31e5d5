/*
 * Plays the entrance of one win mark, chosen by the win count and the team.
 */
#include "ui/fight/WinUI.h"

#include "rt/ScriptError.h"

namespace qarn {

void WinUI::show(const std::shared_ptr<FighterVO>& data, int wins) {
    if (!data || (wins != 1 && wins != 2)) return;
    // The order is mirrored between the teams: a first win lights w1 for team 1 and w2 for team 2.
    const bool first = (wins == 1) == (team_ == 1);
    auto mark = mc_->child<rt::MovieClip>(first ? "w1" : "w2");
    if (!mark) throw rt::ScriptError("WinUI: the win marks " + mc_->name + " lack w1 or w2");
    if (data->comicType == 0) mark->gotoAndPlay("in_velth");
    if (data->comicType == 1) mark->gotoAndPlay("in_ombrin");
}

}  // namespace qarn
