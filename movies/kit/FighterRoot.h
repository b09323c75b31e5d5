#pragma once
// The root of a fighter movie. It takes the engine's three hooks and keeps the
// controllers in `$fighter_ctrler`, `$effect_ctrler` and `$mc_ctrler`; with the fighter
// controller it keeps that controller's `defineAction` in the root's field of the same
// name, through which the set-up registers the attack table. Frame 1 stops the root; the
// engine moves it to the set-up frame of the fighter's roster entry.
//
// Each form frame is one call: `form<Clip>(frame, {...})` places the form's character
// clip as "mc" on that frame and sets the form up there, in this order: the attack table,
// the super-move faces, the voices, the statistics (written into the fighter's record),
// the movie's own step `then`, and the clip handed to `initMc`. A frame reached before
// the fighter controller came does nothing. A root with several forms (a transformation,
// a form switch) declares one frame each; every entry to a form's frame registers it anew
// on a new instance of its clip.
//
//   struct PlainRoot : kit::FighterRoot {
//       PlainRoot() : FighterRoot(2) {
//           form<PlainClip>(2, {.attacks = table,
//                               .faces = {{"佩沃21", "bsface1"}},
//                               .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt2"}, .die = {"snd_die"}},
//                               .stats = {.speed = 10, .jumpPower = 16, .heavy = 3, .defenseType = 1}});
//       }
//   };
//
// The check adds, for each form: every hit box of its clip (and of the clip's attack
// clips) names an attack of one of the root's forms (the hit model keeps them all once
// registered), every face its clip shows is registered,
// and every face and voice symbol it names is in the movie.
//
// What a fight will show that the frame tables already tell is a second check, by-name
// member "kitFightCheck" (a list of {kind, item, cause}), which the roster suite compares with its
// known faults while the movies it finds are mended: on each form's clips, a hit box of an
// attack that stands longer than the engine's hit gap (it strikes again each time the gap
// runs out) where the movie declares no repeats, and an engine label the engine plays a
// number of frames of (MovieContract::playedLabels) that has fewer frames of its own, so
// that the hold shows the next label's frames. The declared repeats are by-name member
// "kitRepeats" (a list of {id, hits}, the attack each box names).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Attack.h"
#include "EffectCalls.h"
#include "FighterCalls.h"
#include "Figure.h"
#include "FigurePicture.h"
#include "KitClip.h"
#include "MachineCalls.h"
#include "rt/Class.h"

namespace kit {

// A super-move face: the id the cut-ins pass and the movie's picture symbol for it.
struct SuperFace {
    std::string id{};
    std::string symbol{};
};

// The sound symbols of the three voices the engine plays.
struct Voices {
    std::vector<std::string> hurt{};
    std::vector<std::string> hurtFly{};
    std::vector<std::string> die{};
};

// The statistics a form writes; one left out keeps the engine's value.
struct Stats {
    std::optional<double> speed{};
    std::optional<double> jumpPower{};
    std::optional<double> heavy{};
    std::optional<int> defenseType{};
    std::optional<double> hp{};
    std::optional<double> energy{};
};

struct Form {
    std::vector<Attack> attacks{};
    std::vector<SuperFace> faces{};
    Voices voices{};
    Stats stats{};
    // The movie's own step of the set-up, before the clip is handed over.
    Step then{};
    // The root's child the character clip stands as (other movies read `mc` on their
    // opponent's root; a clip under another name shows them nothing).
    std::string clip = "mc";
};

class FighterRoot : public KitClip {
public:
    explicit FighterRoot(int totalFrames);

    std::vector<std::string> timelineProblems() const override;
    // The attack ids of its forms' tables that no hit box of its clips (or of the clips
    // their steps make, as a wall-crash's crash clip), no child they launch, no bullet they
    // fire and no step striking the opponent directly carries (by-name member
    // "kitUncarried"): attacks no frame can land. The form frames are the by-name member "kitForms".
    std::vector<std::string> uncarriedAttacks() const;
    // One finding of the second check: its kind ("repeats" for a box, "pose" for a label),
    // a word that names it ("<box>@<first frame>" after the kit clip children that hold the
    // box, "mc." for the character clip; "<label>@<first frame>"; either after "f<form
    // frame>." on a root of several forms) and what it does.
    struct Finding {
        std::string kind;
        std::string item;
        std::string cause;
    };
    std::vector<Finding> fightProblems() const;

protected:
    template <class Clip>
    void form(int frameNumber, Form f) {
        form(frameNumber, std::move(f), [] { return std::make_shared<Clip>(); });
    }
    void form(int frameNumber, Form f, std::function<rt::DisplayObjectPtr()> clip);

    // Registers each line through the kept `defineAction`, in order; raises rt::ScriptError
    // before the fighter controller has come.
    void defineAttacks(const std::vector<Attack>& table) const;
    // Offers the fighter's portrait and its figure pictures in its own named poses, drawn
    // from its figure (FacePicture::offer).
    void offerFace(Figure figure, FigurePicture::Poses poses = {});
    // Offers the form switch that a form's character clip asks of its root by name,
    // `pathSwitch(frames = 1, label = null, isStop = false)`, without the engine's
    // transformation: the root moves `frames` frames on (back when negative) and stops
    // there, which sets that form up and hands its clip over in neutral. With a label the
    // fighter then goes to neutral on it (every slot closed) and, 100 ms later in real
    // time, the action machine plays the label kept in the root's `lastSwitchParam` (`label`,
    // `isStop`) at that moment again, or rests on it; a later switch within those 100 ms
    // overwrites what both time-outs play.
    void offerPathSwitch();
    // The same for a movie of several fighters whose roster records start on different
    // form frames: the figure of the form frame the root shows (the engine shows a
    // record's start frame + 1), the first one's on any other frame.
    void offerFaces(std::map<int, Figure> byFrame, FigurePicture::Poses poses = {});

    // The movie's own step, run each time the engine hands over the effect controller
    // (`setEffectCtrler`, the last of the three hooks), once the controller is kept.
    void onEffectCtrler(Step then) { effectCtrlerCame_ = std::move(then); }
    const FighterCalls fighter{EngineRef(*this, "$fighter_ctrler")};
    const MachineCalls machine{EngineRef(*this, "$mc_ctrler")};
    const EffectCalls effect{EngineRef(*this, "$effect_ctrler")};

    // The class of a symbol of the root's movie; rt::ScriptError naming it when missing.
    rt::ClassPtr symbol(const std::string& symbolName) const;

private:
    // The attacks of every form's table (the hit model keeps them all once registered).
    std::vector<Attack> everyForm() const;
    void setUp(const Form& f);
    void switchPath(int frames, const std::string& label, bool isStop);

    std::map<int, Form> forms_;
    Step effectCtrlerCame_;
};

// The step of a form's character clip: its root's `pathSwitch` (FighterRoot::offerPathSwitch).
// The clip leaves its root with it, so the step ends the clip's run.
Step pathSwitch(const EngineRef& root, int frames, std::string label = {}, bool isStop = false);

}  // namespace kit
