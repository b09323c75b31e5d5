/*
 * Puts the character clip together: the constructor sets up the watches, publishes methods under
 * script names and then has the move tables written into the timeline. Most helpers do nothing
 * when called but return a step, which a move stores for its frame; the extra brackets in code
 * such as `blurOff()()` run a step at once. The moves share counters and a blurred picture, and
 * the standing set-up brings these back to their starting state.
 */
#include "CinematicClip.h"

#include <cmath>
#include <map>
#include <vector>

#include "CinematicLook.h"
#include "CinematicCoolDown.h"
#include "CinematicTimeStop.h"
#include "FightSteps.h"
#include "GroundCrack.h"
#include "HitHard.h"
#include "LateSpark.h"
#include "NumberDisplay.h"
#include "WallCrackClip.h"
#include "WallImpactClip.h"
#include "rt/Class.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/Random.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"

namespace cinematicFighter {

using kit::Slot;

namespace {

kit::Child coolDownChild(const char* name, Slot slot, int until) {
    // Closed from frame 1 to `until`; the clip leaves the fight at `until` + 4.
    return kit::child<CinematicCoolDown>(name, slot, until);
}

}  // namespace

// The table is built on the first call and shared by all clips of this class, so the returned
// reference stays good. Moves ask for their cool-down while they are being written, so a slot
// without an entry throws during construction and not in the middle of a fight.
const kit::Child& CinematicClip::coolDown(Slot slot) {
    static const std::map<Slot, kit::Child> clips{
        {Slot::skill1, coolDownChild("Coolskill1", Slot::skill1, 20)},
        {Slot::skill2, coolDownChild("Coolskill2", Slot::skill2, 20)},
        {Slot::zhao1, coolDownChild("Coolzhao1", Slot::zhao1, 20)},
        {Slot::zhao2, coolDownChild("Coolzhao2", Slot::zhao2, 40)},
        {Slot::zhao3, coolDownChild("Coolzhao3", Slot::zhao3, 20)},
        {Slot::bishaUP, coolDownChild("CooldownBishaUP", Slot::bishaUP, 50)},
    };
    auto found = clips.find(slot);
    if (found == clips.end()) throw rt::ScriptError("cinematic fighter: no cool-down for that slot");
    return found->second;
}

const kit::Child& CinematicClip::stopEnemy() {
    static const kit::Child clip = kit::child<CinematicTimeStop>("stopEnemy");
    return clip;
}

// The names ending in b differ from their partners only in the last argument. An unknown name
// throws, with the name in the message.
const kit::Child& CinematicClip::numberDisplay(const std::string& name) {
    static const std::map<std::string, kit::Child> clips{
        {"display1", kit::child<NumberDisplay>("display1", 1, false)},  {"display2", kit::child<NumberDisplay>("display2", 2, false)},
        {"display3", kit::child<NumberDisplay>("display3", 3, false)},  {"display1b", kit::child<NumberDisplay>("display1b", 1, true)},
        {"display2b", kit::child<NumberDisplay>("display2b", 2, true)}, {"display3b", kit::child<NumberDisplay>("display3b", 3, true)},
        {"cancel", kit::child<NumberDisplay>("cancel", 0, false)},
    };
    auto found = clips.find(name);
    if (found == clips.end()) throw rt::ScriptError("cinematic fighter: no number display " + name);
    return found->second;
}

const kit::Child& CinematicClip::crack() {
    static const kit::Child clip = kit::child<GroundCrack>("crack");
    return clip;
}

CinematicClip::CinematicClip()
    : TemplateClip(frameCount, CinematicLook::look().figure),
      changeSpeed(*this,
                  [this] {
                      const int f = currentFrame();
                      // Frames 10 to 112 hold the walk, run, dashes and jump, which set speeds of
                      // their own; the watch must not overwrite them. In an attack, say at frame
                      // 116, it sets 8.
                      if (f >= 10 && f <= 112) return;
                      fighter.speed(currentLabel() == "走" ? 5 : 8)();
                  }),
      skillInput(*this,
                 [this] {
                     // With neither key down the last choice is kept; with both, right wins
                     // because it is written second.
                     if (getControl("left", 999)) set("selectedDirect", std::string("left"));
                     if (getControl("right", 999)) set("selectedDirect", std::string("right"));
                 }),
      playDestructiveFinish(*this,
                            [this] {
                                auto target = opponent();
                                // Goes to the ending only at exactly 0 hp, and not while there is
                                // no opponent.
                                if (target && kit::sprites::hp(target) == 0) machine.gotoAndPlay("ustkEnd")();
                            }),
      removeAllAttacker(*this, [this] { sweepAttackers(ownSide); }),
      removeAllEnemyAttacker(*this,
                             [this] {
                                 if (!opponent()) return;
                                 sweepAttackers(opposing);
                                 opposing.machine.setSteelBody(false)();
                             }),
      wallHitDuringLurk(*this, [this] {
          auto target = opponent();
          // The counter lets the wall be struck once per lurk: it must be 0 here and becomes 1
          // before the impact is made, so the following frames on the wall add no second one.
          // lurkWall sets it back.
          if (!target || countWallHitBisha.toInt() != 0 || !target->getIsTouchSide()) return;
          countWallHitBisha = 1;
          // Named, so that its hand-over finds this child and no other.
          auto impact = std::make_shared<WallImpactClip>();
          impact->name = "wallImpact";
          addChild(impact);
          opposing.machine.movePercent(-0.2, -0.05)();
      }) {
    set("IS_CINEMATIC", IS_CINEMATIC);
    method("playVoice", [this](std::string family, int first, int count) { return voice(family, first, count); });
    // The optional arguments fill in what a script leaves out: mode 1 here, off for hitsUp, on for
    // removeEverything.
    method("getControl", [this](std::string direction, std::optional<int> mode) { return getControl(direction, mode.value_or(1)); });
    method("EnableAction", [](bool on) { EnableAction(on)(); });
    method("speedActivate", [this](bool on) { changeSpeed.on(on); });
    method("hitsUp", [this](std::optional<bool> on) { hitsUpWatch.on(on.value_or(false)); });
    method("removeEverything", [this](std::optional<bool> clean) { removeEverything(clean.value_or(true))(); });
    // This clip's wall watch by name takes the sparks flag third, the window fourth.
    method("HitTheWall", [this](rt::ObjectPtr crack, std::string hitId, std::optional<bool> withSparks, std::optional<int> window) {
        // Checked when the watch is started, so a wrong argument fails here and not later at the
        // wall. The lambda keeps the class alive and makes a new crack each time it is called.
        auto cls = std::dynamic_pointer_cast<rt::Class>(crack);
        if (!cls) throw rt::ScriptError("HitTheWall: the crack is no class");
        wallCrash.start(wallWatch([cls] { return cls->newInstanceAs<rt::DisplayObject>(); }, std::move(hitId), withSparks.value_or(true),
                                  window.value_or(10)));
    });
    // Each box is x, y, width and height, with its lower edge on y 0. The last one starts at -60
    // and is 380 wide, so it reaches from -60 to 320 and also covers a strip behind the fighter.
    rangeBoxes({{"kanmian", {0, -120, 120, 120}}, {"jizhaomian", {0, -130, 200, 130}}, {"zhaomian", {0, -120, 260, 120}},
                {"bsmian", {0, -140, 320, 140}}, {"cbsmian", {-60, -180, 380, 180}}});
    basicMoves();
    specialMoves();
    beamMoves();
    specialSupers();
    finisherMoves();
    closingMoves();
    secondFinisherMoves();
}

// Runs on the standing frame. The watches and counters are reset even when the clip is off screen;
// sweeping away effects and making the blurred picture need it on screen.
kit::Step CinematicClip::standingSetUp() {
    return [this] {
        stepback.on(true);
        changeSpeed.on(true);
        countHidden = 0;
        countBeam = 0;
        countWallHitBisha = 0;
        isOnAir = 0;
        if (!view.onScreen()()) return;
        removeAllAttacker.on(false);
        // Must come before the new picture is made: blurOff finds the old one through blurred_,
        // and replacing that first would leave the old picture on the map.
        removeEverything(true)();
        blurred_ = blurredMap(8, 0);
    };
}

// Ends what an interrupted move could not end itself. If 砍5 is cut off at 300, for example, its
// frame 302 never plays, and its close-up and blur are closed here.
kit::Step CinematicClip::removeEverything(bool clean) {
    return [this, clean] {
        // From frame 10 on a move is playing whose effects must stay, so the call does nothing
        // there; the standing and guard frames lie below 10.
        if (!clean || currentFrame() >= 10) return;
        machine.isApplyG(true)();
        effect.endBisha()();
        effect.endShake()();
        effect.endShadow()();
        screen.removeIfShown("speedline2")();
        screen.removeIfShown("speedline3")();
        lurkWall(false)();
        blurOff()();
        EnableAction(true)();
        hitsUpWatch.on(false);
        finisherCutShort()();
        introCutShort()();
        throwCutShort()();
    };
}

// Picks one of `count` numbered sounds: first 1 and count 3 give 1, 2 or 3. The number is returned
// only for the two named families and only if it is 1 or 2; otherwise the result is 0.
int CinematicClip::voice(const std::string& family, int first, int count) {
    const int n = first + static_cast<int>(std::floor(count * rt::random()));
    sound(family + std::to_string(n))->play();
    return (family == "ustk1" || family == "megaQuote1") && (n == 1 || n == 2) ? n : 0;
}

kit::Step CinematicClip::playVoice(std::string family, int first, int count) {
    return [this, family = std::move(family), first, count] {
        const int kept = voice(family, first, count);
        // Other families leave the kept number alone, so a voice played in between does not
        // disturb the pair.
        if (family == "ustk1" || family == "megaQuote1") tempSnd = kept;
    };
}

kit::Step CinematicClip::playVoiceAgain(std::string family) {
    // With a count of 1 the draw adds nothing, so the kept number itself is played: after a kept
    // 2, number 2 of the given family.
    return [this, family = std::move(family)] { voice(family, tempSnd.toInt(), 1); };
}

kit::Step CinematicClip::speedActivate(bool on) { return on ? changeSpeed.start() : changeSpeed.stop(); }

kit::Step CinematicClip::HitEffect(std::string hitId) {
    return kit::when(fighter.justHit(hitId, false), [this] {
        auto spark = std::make_shared<HitHard>();
        spark->name = "hit";
        const double sign = rt::random() < 0.5 ? -1 : 1;
        // A whole angle to either side: a draw of 0.5 gives 35 or -35 degrees.
        spark->rotation = std::trunc(rt::random() * 70 * sign);
        // The spark has to be a named child before the next line, which hands it over by the name
        // "hit".
        addChild(spark);
        machine.addAttacker("hit", {.gravity = false})();
    });
}

kit::HitTheWall CinematicClip::wallWatch(std::function<rt::DisplayObjectPtr()> crack, std::string hitId, bool withSparks, int window) {
    kit::HitTheWall watch{.crash = std::move(crack), .hit = std::move(hitId), .time = window, .holdLabel = "击飞"};
    // Without sparks the field keeps its default, and the crack is still made.
    if (withSparks) watch.spark = kit::make<LateSpark>;
    return watch;
}

kit::Step CinematicClip::HitTheWall(std::string hitId, bool withSparks, int window) {
    return wallCrash.hitTheWall(wallWatch(kit::make<WallCrackClip>, std::move(hitId), withSparks, window));
}

kit::Step CinematicClip::EnableAction(bool on) { return kit::fight::enableAction(on); }

// Any direction other than left or right gives false, as does a missing fighter or one without a
// side.
bool CinematicClip::getControl(const std::string& direction, int mode) const {
    auto self = own();
    if (!self || !kit::sprites::sideName(self) || (direction != "left" && direction != "right")) return false;
    return ownKeys.key(direction, mode);
}

kit::Step CinematicClip::blurOn() {
    return [this] {
        auto layer = view.mapLayer();
        // There is no picture until the standing set-up has run on screen; until then, or without
        // a map layer, nothing is shown.
        if (!layer || !blurred_) return;
        layer->addChild(blurred_);
    };
}

kit::Step CinematicClip::blurOff() {
    return [this] {
        // Checks for a parent first, so it may be called twice or with no blur showing.
        if (blurred_ && blurred_->parent()) blurred_->parent()->removeChild(blurred_);
    };
}

kit::Step CinematicClip::closeUp() const { return view.focusSelf(3); }

// The cost is skipped when the own fighter cannot be found, which includes the case of no
// opponent.
kit::Step CinematicClip::ownQi(double n) const {
    return [this, n] {
        if (own()) fighter.ownUseQi(n)();
    };
}

kit::Step CinematicClip::ownEnergy(double n) const {
    return [this, n] {
        if (own()) fighter.ownUseEnergy(n)();
    };
}

// One step holding n shines in a row; n becomes a vector's size, so it must not be negative.
kit::Step CinematicClip::shines(int n) const { return kit::seq(std::vector<kit::Step>(n, effect.shine())); }

kit::Step CinematicClip::lurkWall(bool on) {
    return [this, on] {
        // Cleared on switching on and off alike, so each lurk starts with its one wall impact
        // unused.
        countWallHitBisha = 0;
        wallHitDuringLurk.on(on);
    };
}

kit::Step CinematicClip::setText(std::string field, std::optional<std::string> value) {
    return [this, field = std::move(field), value = std::move(value)] {
        if (value)
            set(field, *value);
        else
            set(field, rt::Value());
    };
}

std::string CinematicClip::text(const std::string& field) const {
    const rt::Value v = get(field);
    return v.isString() ? v.toString() : std::string();
}

std::shared_ptr<rt::Sound> CinematicClip::sound(const std::string& symbolName) const {
    auto owner = movie();
    // A missing movie, class space or symbol all end as null here, and so reach the one error
    // below that names the sound.
    auto cls = owner && owner->space() && owner->space()->hasDefinition(symbolName) ? owner->space()->getDefinition(symbolName) : nullptr;
    auto made = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
    if (!made) throw rt::ScriptError(className() + ": the movie has no sound " + symbolName);
    return made;
}

qarn::GameSpritePtr CinematicClip::opponent() const { return kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite)); }

// Found by way of the opponent, as the target of our target. Without an opponent it is therefore
// null, and callers have to test for that.
qarn::GameSpritePtr CinematicClip::own() const {
    if (!opponent()) return nullptr;
    return kit::sprites::asFighter(kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget")));
}

void CinematicClip::sweepAttackers(const kit::FighterHandles& side) const {
    // The on-screen test comes before the parents are followed, since the next line uses parent()
    // without checking it.
    if (!side.sprite.resolve() || !view.onScreen()()) return;
    auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent()->parent());
    if (!layer) return;
    for (int i = 0; i < layer->numChildren(); ++i) {
        // The name is copied, so it outlives the child if the calls below take it off the layer.
        // The loop reads the number of children afresh each time round, which keeps the index
        // inside a list that shrinks.
        const std::string childName = layer->getChildAt(i)->name;
        for (int twice = 0; twice < 2; ++twice) side.machine.removeAttacker(childName)();
    }
}

}  // namespace cinematicFighter
