#pragma once
// A movie's own bar over its side's HP bar in the fight HUD (a sign that a super goes on,
// an energy of the movie's own). The bar is a clip of the movie's (`HudBarClip`, drawn
// like any kit clip) that plays by itself at the stage rate from frame 1, untouched by the
// fight's pauses, takes itself off the HUD on its leave frame and stops on its stop frame.
// `HudBar` is the routine that shows one kind of bar and takes it off early:
//
//   struct EnergyBar60 : kit::HudBarClip { EnergyBar60() : HudBarClip(67, 66, 67) { ... } };
//   kit::HudBar bar60{*this, [] { return rt::make<EnergyBar60>(); }, {.kept = "$Fighter_Ui2"}};
//   at(1561, when(keys.held("right"), either(kit::stageRateAtLeast(60), bar60.add(), bar30.add())));
//   at(1612, bar30.remove(), bar60.remove());
//
// `add`: nothing while the root's flag (`Ui`, shared by the bars of one root) is set; else
// a new bar named "Ui" + the own team name, at `at` inside the side's HP bar (the HUD
// display's "bar1" for team "P1", "bar2" for any other), the root's fields `copies` copied
// onto it, kept in the root's field `kept` whether or not it is shown, shown only when the
// HP bar has no child of that name yet, and then the flag set; with no HP bar in the HUD
// the bar is kept, not shown, and the flag stays clear. `remove`: the flag cleared, and
// the kept bar, if it is still in the HUD, sent to its leave frame, which takes it off at
// once.
#include <functional>
#include <string>
#include <vector>

#include "DrawnClip.h"
#include "Step.h"
#include "rt/DisplayObjectContainer.h"
#include "ui/movies/HpBarBarMC.h"

namespace kit {

class HudBarClip : public DrawnClip {
public:
    HudBarClip(int totalFrames, int leaveFrame, int stopFrame);
    int leaveFrame() const { return leave_; }

    // The HP bar it stands in, in its own units: the bar's full length, its end at the
    // screen's edge side (it empties towards it) and its height.
    static constexpr double hpBarLength = qarn::uimovies::HpBarBarMC::LENGTH;
    static constexpr double hpBarAnchor = qarn::uimovies::HpBarBarMC::ANCHOR;
    static constexpr double hpBarHeight = qarn::uimovies::HpBarBarMC::HEIGHT;

private:
    int leave_;
};

struct HudBarOptions {
    std::string flag = "Ui";
    std::string kept = "$Fighter_Ui";
    double x = 0;
    double y = 0;
    std::vector<std::string> copies{};
};

class HudBar {
public:
    // On `clip`, a character clip: its root keeps the flag and the bar.
    HudBar(rt::DisplayObject& clip, std::function<std::shared_ptr<HudBarClip>()> make, HudBarOptions options = {});
    HudBar(const HudBar&) = delete;
    HudBar& operator=(const HudBar&) = delete;

    Step add() const;
    Step remove() const;

    // The HP bar of the side of that team name in the fight HUD, or none.
    static rt::Ref<rt::DisplayObjectContainer> hpBarOf(const std::string& teamName);

private:
    void show() const;
    void takeOff() const;
    rt::ObjectPtr root() const;

    rt::DisplayObject& clip_;
    std::function<std::shared_ptr<HudBarClip>()> make_;
    HudBarOptions options_;
};

// The stage's frame rate is at least `fps` as the step runs (a movie's 60 and 30 frames
// per second forms of one clip); with no game object to ask, the fight's rate `FPS_GAME`.
Test stageRateAtLeast(double fps);

}  // namespace kit
