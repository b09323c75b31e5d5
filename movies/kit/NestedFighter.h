#pragma once
// A further fighter on a movie's own side: a root clip with the three fighter hooks and a
// set-up frame (a kit FighterRoot, placed in the movie's art or made new) wrapped into a
// new FighterMain, driven by the engine's computer opponent and added to the fight in the
// summoner's team. It fights, is hit and targets the other side like any fighter, and
// takes no place in its side's fighter order or in the HUD.
//
//   kit::NestedFighter ally{*this, {.ahead = -5, .ownerField = "$owner_main"}};
//   at(179, ally.summon("old1"));                   // the child old1 of this clip
//   at(46, ally.summon([] { return rt::make<TigerRoot>(); }));
//   ally.last();                                    // the last fighter it built, or none
//
// A summon, in this order: the fighter built on the root, `initlize` (the hooks, then the
// root's set-up frame), the computer controller of `aiLevel` installed, the fighter put
// `ahead` pixels ahead of the summoner along its facing at its height (facing as it faces
// with `faceAsSummoner`), the new sprite written into the root's field `mainField` and the
// summoner's sprite into the nested character clip's field `ownerField` (each when
// named), and the fighter added to the summoner's team. The summoner is the clip's own
// sprite (`$self_main`); a summon without it, or without the root, fails as a script does.
#include <functional>
#include <string>

#include "Step.h"
#include "fighter/FighterMain.h"
#include "rt/MovieClip.h"

namespace kit {

struct Summon {
    int aiLevel = 1;
    double ahead = 30;
    bool faceAsSummoner = true;
    std::string mainField = "main";
    std::string ownerField{};
};

// The summon itself, for code of the movie's own: `root` beside `summoner`.
qarn::FighterMainPtr summonFighter(const rt::MovieClipPtr& root, const qarn::GameSpritePtr& summoner,
                                   const Summon& how = {});

class NestedFighter {
public:
    NestedFighter(rt::DisplayObjectContainer& clip, Summon how = {});
    NestedFighter(const NestedFighter&) = delete;
    NestedFighter& operator=(const NestedFighter&) = delete;

    // From the clip's child of that name (the check sees the name), or a root made new.
    Step summon(const std::string& childName);
    Step summon(std::function<rt::MovieClipPtr()> makeRoot);
    const qarn::FighterMainPtr& last() const { return last_; }

private:
    void run(const rt::MovieClipPtr& root);

    rt::DisplayObjectContainer& clip_;
    Summon how_;
    qarn::FighterMainPtr last_;
};

}  // namespace kit
