#pragma once
// The wall-bounce fighter's character clip (`mc` of its root): one timeline of 2800 frames
// holding every move. Besides the moves it runs three things of its own on its displayed
// frames (also while the fight logic is paused):
//
// - the skill lock (`WJC`, by name too): started by the standing frame and never stopped,
//   it closes the up + attack skill's slot on every frame while the fighter's own super
//   gauge is 20 or less, however often the engine or a move opens it again;
// - the keep-hittable listener (`hitsUp`, by name too): while the opponent's clip shows
//   "被打", the opponent is hittable again at once, so every blow of a rush lands;
// - the wall bounce (`HitTheWall`, the kit's wall-crash watch): after a knock-away that
//   connects, sparks on the opponent every 20 ms and a crash `WallMN` or `WallMN2` when it
//   reaches a side of the stage still hurt within 11 frames; else it falls, damped.
//
// `Background` (by name) puts it beneath the root's other children.
//
// It reaches four parents up to the fight screen to show and hide the stage and the HUD,
// to put the camera on the fighter alone and to put up its speed-lines overlay `spdLi`
// (kept in its field of that name). It marks itself with `IS_WALLBOUNCER` (true, also by
// name), which other fighters read on their opponent, and reads the opponent's
// `IS_WALLBOUNCER` and `IS_CINEMATIC` for its intro and win variants; its win pose's draw
// is kept in its field `stand`.
//
// The moves are written in three files: the ground moves, skills and specials (frames 1 to
// 639), the catches and supers (641 to 2052), the intro, win and loss (2053 on).
#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "MoveSketch.h"
#include "ScreenCalls.h"
#include "StrikeSet.h"
#include "WallCrash.h"
#include "Watch.h"

namespace wallBounceFighter {

class WallBounceClip : public kit::CharacterClip {
public:
    RT_CLASS("wallBounceFighter::WallBounceClip")
    WallBounceClip();

    static constexpr int totalFrames = 2800;
    static constexpr bool IS_WALLBOUNCER = true;

private:
    void groundMoves();
    void specials();
    void catches();
    void supers();
    void closing();

    // The fighter's own super gauge is 20 or less (false without an opponent).
    bool gaugeLow() const;
    // The stage shown; the camera on the fighter alone at `zoom`.
    kit::Step stageShown() const;
    kit::Step onSelf(double zoom) const;
    // The speed-lines overlay put up, or taken off the fight screen if it stands there.
    kit::Step speedLinesUp() const;
    kit::Step speedLinesOff() const;
    // The wall bounce after the knock-away `hit`, crashing with a clip from `crash`: six
    // sparks, an 11-frame window, and an end of it when the opponent is gone.
    kit::Step bounce(kit::Make crash, const char* hit) const;
    // An attack clip of the movie added, without gravity.
    kit::Step add(const kit::Child& clip) const;
    // The opponent carried on a child of the clip. Its gravity is left as it is: switched
    // off, a carried opponent let go by a return to neutral (which leaves gravity alone)
    // would float away.
    kit::Step carry(const char* point) const;

    const kit::FightScreenCalls view;
    const kit::ScreenCalls screen;
    const kit::WallCrash wallCrash;
    kit::Watch lock_;
    kit::Watch hitsUp_;
    // The hit boxes of fists, feet and the whole figure, at the fighter's sizes.
    static const kit::StrikeSet box;
    // The move art sketched from the fighter's look.
    static const kit::MoveSketch M;
};

}  // namespace wallBounceFighter
