#pragma once
// The guard-crush fighter's character clip (`mc` of its root): one timeline of 1594 frames
// holding every move, and the toolkit its frame scripts call by name.
//
// The hit-spark routines (`hitq`, `hizj`, `hijj`, `hizjj`, `cbsdg`) each make three checks
// after a hit of their id: a spark on the opponent when the id hurt it, the fighter's own
// guard spark when the opponent still guards, and the guard crush when a watched opponent
// is out of its guard with 10 energy or less. Six stage-frame listeners run beside the
// moves, also while the fight logic is paused: `Stepback` (the root's `face`), `fyjc` (the
// guard watch), `dz` (the heavy-blade spark the cut effect asks for), `slsk` (the range
// flag, and 0.05 HP a frame while the opponent is far), `hx` (0.05 HP a frame while one of
// the chain's hits holds the opponent) and `sx` (the super screen, the shake and the HUD
// restored once `fdjt` is 2); `jc` (the counter stance's watch) runs only in the stance.
// Its state lives in the root's flags (GuardCrushRoot). The moves are written in three
// files: stand, walk, runs, dash and the chains; the skills and specials; the supers, the
// ultimate's cut-scene and the closing spans.
#include <string>

#include "FightScreenCalls.h"
#include "FighterHandles.h"
#include "MoveSketch.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"
#include "Watch.h"

namespace guardCrushFighter {

class GuardCrushClip : public kit::TemplateClip {
public:
    RT_CLASS("guardCrushFighter::GuardCrushClip")
    GuardCrushClip();

    static constexpr int totalFrames = 1594;
    // The opponent's energy at or below which a watched hit crushes its guard.
    static constexpr double crushEnergy = 10;

    // The five spark kinds of the hit-spark routines.
    enum class Spark { Fist, Heavy, Blade, HeavyBlade, Finisher };

private:
    void standAndRuns();
    void airChain();
    void groundChain();
    void dashStrikes();
    void counterStance();
    void specials();
    void wallFinisher();
    void supers();
    void cutScene();
    void closingSpans();

    // The hit-spark routine of `kind` for `id`, the screen shaken by (sx, sy) with a spark.
    kit::Step spark(Spark kind, const char* id, double dx, double dy = 0);
    kit::Step hitq(const char* id, double dx, double dy = 0) { return spark(Spark::Fist, id, dx, dy); }
    kit::Step hijj(const char* id, double dx, double dy = 0) { return spark(Spark::Blade, id, dx, dy); }
    kit::Step hizjj(const char* id, double dx, double dy = 0) { return spark(Spark::HeavyBlade, id, dx, dy); }
    kit::Step cbsdg(const char* id, double dx, double dy = 0) { return spark(Spark::Finisher, id, dx, dy); }
    // The three checks of a hit-spark routine, now.
    void sparkChecks(Spark kind, const std::string& id, double sx, double sy);
    // A spark clip of `kind` on the opponent (5 px beyond, 22 above), turned where the kind is.
    void sparkOnTarget(Spark kind);
    // The guard spark "DF1" and the guard crush "Crash1", where the fighter stands in the clip.
    void guardSpark();
    void guardCrush();
    // A clip made at run time, added to the clip under `name` and handed to the fight.
    void launch(const rt::DisplayObjectPtr& clip, const std::string& clipName, const kit::Launch& options);

    // The guard watch: a watch clip while the opponent guards and none is running.
    void watchGuard();
    void heavyBladeWanted();
    void rangeRegain();
    void holdRegain();
    void counterWatch();
    void screenRestore();

    // A root flag that starts unset, read as the scripts read it: unset is not true and
    // equals no number.
    bool isSet(const char* flag) const;
    double numberSet(const char* flag) const;
    // The red flash `times` times in a row.
    kit::Step redFlashes(int times) const;
    // The after-image trail in crimson.
    kit::Step shadow() const;
    // The carry onto a guide child at a speed.
    kit::Step carry(const char* point, double speed = 0) const;
    // The carry onto "move" (or "wu_move") while `id` holds the opponent, guarded or hurt.
    kit::Step pinned(const char* id, const char* point) const;
    // The opponent's action state is one of `states`.
    kit::Test targetStateIn(std::initializer_list<int> states) const;

    const kit::FightScreenCalls view{*this, fighter};
    const kit::ScreenCalls screen{*this, machine};
    const kit::FighterHandles foe{fighter.targetSprite, true};
    kit::NumberField dz{home, "dz"};
    kit::NumberField slsk{home, "slsk"};
    kit::NumberField abc{home, "abc"};
    kit::NumberField fdjt{home, "fdjt"};
    kit::Watch fyjc;
    kit::Watch dzWatch;
    kit::Watch slskWatch;
    kit::Watch hx;
    kit::Watch jc;
    kit::Watch sx;
    int watches_ = 0;

    static const kit::MoveSketch M;
};

}  // namespace guardCrushFighter
