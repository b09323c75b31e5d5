#pragma once
// A movie's own full-screen cut-scene with a copy of the opponent: a clip laid on top of
// the fight screen (above the HUD) that plays by itself, one frame a stage frame, holds
// and releases the fight logic, pauses the music, lowers a 60 frames per second stage to
// 30 and restores it, shakes the screen and shows a copy of the opponent's own character
// clip held in one pose. Its frame table reads like its Part's:
//
//   struct Summon : kit::CutScene {
//       Summon() : CutScene(283, {.pose = "击飞_落", .marker = "XY"}) {
//           at(1, pauseMusic(), follow());
//           at(2, lowerRate());
//           during(7, 211, holdFight());
//           at(24, shake(8, 8));
//           at(54, scaleCopy(-2, 2));
//           at(212, releaseFight());
//           at(257, resumeMusic());
//           at(282, restoreRate());
//           at(283, end());
//       }
//   };
//   // on the character clip: the copy put in at index 10, the scene shown over the fight
//   at(953, kit::presentCutScene(*this, "cbsvideo2", fighter.targetClip, {.index = 4, .scale = 3}));
//
// - `follow()` starts, on every stage frame until `end()`, the placement of the copy (the
//   child "mc"): sent to `pose` and stopped there, and put where the child `marker` is
//   (left alone when no marker is named).
// - `lowerRate()` sets the stage to 30 when it runs at 60 and notes it in the field `FPS`;
//   `restoreRate()` sets 60 again only when this cut-scene lowered it.
// - `holdFight()` pauses the fight logic (given on every frame of a hold, it re-asserts
//   the pause that something else ended); `releaseFight()` resumes it without the menu.
// - The shakes go through the effect controller of side 1's current fighter, whichever
//   side owns the scene: the shake moves the whole screen.
// - `followTicks()` holds the scene where it stands and from then on steps it one frame on
//   every stage frame on which its owner's animation tick count (the fighter's clip
//   stepper in the field `owner_mc`, set by whoever shows it) has changed: a cut-in that
//   holds through a hit-stop and slows with the fighter. Without `owner_mc` the step fails
//   before the hold, so the scene plays on by itself.
// - `shine()` flashes the screen white through side 1's current fighter; `slowDown`
//   slows the fight through the effect controller.
// - `end()` ends the placement and the stepping, stops and takes the scene off the screen.
// The copy is the first child named "mc"; without one the copy steps do nothing.
#include <optional>
#include <string>

#include "DrawnClip.h"
#include "EngineRef.h"
#include "NumberField.h"
#include "Step.h"
#include "Watch.h"
#include "rt/MovieClip.h"

namespace kit {

struct CutSceneCopy {
    std::string pose = "击飞_落";
    std::string marker{};
};

class CutScene : public DrawnClip {
public:
    CutScene(int totalFrames, CutSceneCopy copy = {});

    static constexpr const char* COPY = "mc";
    // The copy of the opponent in the scene, or none.
    rt::MovieClipPtr copy() const;

protected:
    Step pauseMusic() const;
    Step resumeMusic() const;
    Step lowerRate();
    Step restoreRate();
    Step holdFight() const;
    Step releaseFight() const;
    Step shake(double powX, double powY) const;
    Step startShake(double powX, double powY) const;
    Step endShake() const;
    Step follow();
    Step followTicks();
    Step shine() const;
    Step slowDown(double rate, int ms) const;
    Step scaleCopy(double sx, double sy) const;
    Step showCopy(bool shown) const;
    Step end();

private:
    void placeCopy() const;
    int ownerTicks() const;

    CutSceneCopy copy_;
    NumberField lowered_{*this, "FPS", 0};
    Watch follower_{*this, [this] { placeCopy(); }};
    NumberField frameCount_{*this, "frameCount", 0};
    Watch ticker_{*this, [this] {
        const int ticks = ownerTicks();
        if (ticks != frameCount_) nextFrame();
        frameCount_ = ticks;
    }};
};

// How the launching clip puts the copy in: at child `index` of the scene, its scale the
// opponent clip's times `scale` (the horizontal one mirrored with `mirror`), turned by
// `rotation` degrees. Without `copyRequired` an opponent with no character clip gets a
// scene shown without a copy (else the step fails).
struct OpponentCopy {
    int index = 10;
    double scale = 1;
    bool mirror = true;
    double rotation = -5;
    bool copyRequired = true;
};

// A new instance of the class of `clip` (a character clip), made in the space of the
// movie it belongs to, held on frame 1; its own frame-1 scripts run without a trace (off
// its root they find none of its controllers), and the handlers they turn on are dropped.
rt::MovieClipPtr copyOfClip(const rt::MovieClip& clip);
// Puts a copy of `opponentClip` named "mc" into `scene` as `how` says and lays the scene
// on top of the fight screen.
void presentCutScene(const rt::MovieClipPtr& scene, const rt::MovieClip& opponentClip, const OpponentCopy& how = {});
// Lays the scene on top of the fight screen as it is.
void presentCutScene(const rt::MovieClipPtr& scene);
// The step: the child `sceneName` of `clip` presented with a copy of the clip `opponent`
// finds.
Step presentCutScene(rt::DisplayObjectContainer& clip, std::string sceneName, const EngineRef& opponent,
                     OpponentCopy how = {});

}  // namespace kit
