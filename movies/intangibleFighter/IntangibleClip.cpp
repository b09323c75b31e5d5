/*
 * Holds the machinery that the character's moves share. The constructor registers symbols and
 * range boxes and then the moves; `setUp` gives the step that switches on the standing watches.
 * Some methods act at once on the fighter, opponent or stage, while those returning a `Step` or
 * `Test` build closures that act later, when the timeline runs them. The two kinds meet in flags
 * such as `swx`, `zooom`, `hwall` and `isOnWood`: one step raises a flag and another method reads
 * or clears it.
 */
#include "IntangibleClip.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "CrashWall.h"
#include "FightSteps.h"
#include "FighterNumbers.h"
#include "GameSprites.h"
#include "HitFreezes.h"
#include "IntangibleLook.h"
#include "IntangibleRoot.h"
#include "SymbolLaunch.h"
#include "WoodHoldClip.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"

namespace intangibleFighter {

using kit::Step;
using kit::Test;

namespace {

// Every colour channel becomes 0.5 red + 0.5 green + 0.082 blue: a grey picture.
constexpr std::array<double, 20> GREY{0.5, 0.5, 0.082, 0, 0, 0.5, 0.5, 0.082, 0, 0,
                                      0.5, 0.5, 0.082, 0, 0, 0,   0,   0,     1, 0};

}  // namespace

IntangibleClip::IntangibleClip() : CharacterClip(TOTAL_FRAMES, IntangibleLook::figure()) {
    // Publishes the member `addAttacker` under its name, so launches made by name also pass its
    // check that a fighter still has health.
    method("addAttacker", kit::launchMethod(className(), [this](const std::string& symbol, double rotation) { addAttacker(symbol, rotation); }));
    // All boxes but one end at y 0 (-150 + 150); "tzmian" runs from -60 to 80 and so also covers
    // ground below the fighter.
    rangeBoxes({
        {"tkanmian", {0, -150, 120, 150}}, {"tzmian", {0, -60, 130, 140}},   {"kanmian", {0, -140, 130, 140}},
        {"kj1mian", {0, -140, 160, 140}},  {"kj2mian", {0, -140, 220, 140}}, {"zh1mian", {0, -150, 200, 150}},
        {"zh2mian", {0, -140, 200, 140}},  {"zh3mian", {0, -250, 260, 250}}, {"bsmian", {0, -160, 260, 160}},
        {"kbsmian", {0, -200, 300, 200}},  {"sbsmian", {0, -220, 200, 220}}, {"cbsmian", {0, -160, 320, 160}}});
    // Attack clips its scripts make on the opponent: walked by the checks as children.
    creates("WoodHit", [] { return std::make_shared<WoodHoldClip>(); });
    // `wallCrash` launches the two walls by these names, so the strings must match.
    creates("wall1", [] { return std::make_shared<CrashWallOf<WallSide::Back>>(); });
    creates("wall2", [] { return std::make_shared<CrashWallOf<WallSide::Front>>(); });
    firstMoves();
    laterMoves();
}

qarn::GameSpritePtr IntangibleClip::selfMain() const {
    auto root = parent();
    return root ? kit::sprites::of(*root) : nullptr;
}

// Inside the closure a trailing `()` runs a built step at once; without it the step would be made
// and dropped. Bank 12 is filled here but not played. `colorMat` must exist before `grey(true)`,
// which otherwise sets an empty filter list.
Step IntangibleClip::setUp() {
    return [this] {
        colorMat = std::make_shared<rt::ColorMatrixFilter>(std::span<const double>(GREY));
        tishi.on(true);
        veil.allow(true)();
        voices(12, false)();
        FlameE.on(true);
        veil.start()();
        zoombug.on(true);
        hitthewall.on(true);
        hurtglowOn = 0;
        hurtglow.on(true);
    };
}

// Throws instead of returning null, so callers may use the result unchecked.
qarn::GameSpritePtr IntangibleClip::opponent() const {
    auto target = kit::sprites::of(fighter.targetSprite);
    if (!target) throw rt::ScriptError(className() + ": no opponent");
    return target;
}

// Finds the sprite through the opponent's current target, so it needs an opponent that is a
// fighter and is targeting something; otherwise it throws.
qarn::GameSpritePtr IntangibleClip::ownAsTarget() const {
    auto self = kit::sprites::asFighter(opponent()) ? kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget")) : nullptr;
    if (!self) throw rt::ScriptError(className() + ": the opponent targets no sprite");
    return self;
}

void IntangibleClip::pocketWatch() {
    if (swx.toInt() == 1) toshi.on(true);
}

// Pins the target at speed 0 on each run while `swx` stands. The check comes last, so the run that
// finds `swx` at 0 ends by releasing the target and switching `toshi` off, which `pocketWatch` can
// switch on again.
void IntangibleClip::pocketHold() {
    machine.moveTarget({.followmc = "move_mc", .speed = 0})();
    fighter.setCross(true)();
    if (swx.toInt() == 0) {
        machine.release()();
        toshi.on(false);
    }
}

// Takes 0.75 health a run, so 120 runs cost the opponent 90.
void IntangibleClip::burn() {
    if (!flameHit) return;
    fighter.target.read("$fighter_ctrler").toObject()->call("addHp", {-0.75});
}

// Undoes the camera and the opponent's tilt when the fighter is back in neutral or hurt with
// `zooom` still 1, as after a seizure that was broken off. Clearing `zooom` makes this happen
// once.
void IntangibleClip::cameraBack() {
    auto self = kit::sprites::asFighter(selfMain());
    if (!self) return;
    const int state = self->get("actionState").toInt();
    if ((state == kit::state::neutral || state == kit::state::hurt) && zooom.toInt() == 1) {
        tiltTarget(0);
        effect.endBisha()();
        zooom = 0;
    }
}

// `hwall` remembers the blast: 1 for "k11", 2 for "k10", 0 for none. Leaving the hurt state clears
// it, and touching a side while hurt launches the matching wall. A new blast is taken up just when
// it is 0, so an earlier one is not overwritten.
void IntangibleClip::wallCrash() {
    if (!fighter.ref().resolve()) return;
    if (!fighter.targetStateBetween(kit::state::hurt, kit::state::hurt)()) {
        hwall = 0;
    } else if (opponent()->getIsTouchSide()) {
        auto root = parent();
        const double facing = root ? root->scaleX : 1;
        // Facing 1 gives `wall1` -90 degrees and `wall2` -270, which is the same as 90; the walls
        // thus face opposite ways, and both turn over with the fighter.
        if (hwall.toInt() == 1) addAttacker("wall1", 90 * -facing);
        else if (hwall.toInt() == 2) addAttacker("wall2", 270 * -facing);
    }
    if (hwall.toInt() == 0) {
        if (fighter.justHit("k11")()) hwall = 1;
        else if (fighter.justHit("k10")()) hwall = 2;
    }
}

void IntangibleClip::hurtFreezeCancel() {
    if (hurtglowOn.toInt() != 1) return;
    auto target = kit::sprites::asFighter(opponent());
    // A plain resume would also set the fight going under an open pause menu.
    if (target && kit::sprites::holdsHurt(target) && !kit::fight::pauseMenuOpen()()) kit::fight::resume()();
}

// Does nothing while the move `label` plays. On the first run after it, however the move ended, it
// straightens the opponent and switches off the watch it was handed.
void IntangibleClip::untilLeft(const char* label, kit::Watch& self) {
    if (currentLabel() == label) return;
    tiltTarget(0);
    self.on(false);
}

// Clears the grey picture once "招21" is left, even if the move was cut short before its own
// clearing step.
void IntangibleClip::greyUntilLeft() {
    if (currentLabel() == "招21") return;
    grey(false);
    blackbug.on(false);
}

// `woodhit` is a request that is cleared when served, so each one makes a single hold. It is
// served before the label check, so a request raised as the move ends still counts.
void IntangibleClip::woodRequest() {
    if (woodhit) {
        makeWoodHold(0);
        woodhit = false;
    }
    if (currentLabel() != "砍技2") WoodWJhit.on(false);
}

// The machine gets the name alone, so the instance is named, added as a child and stored as
// `woodHit` before the call.
void IntangibleClip::makeWoodHold(double dy) {
    auto wood = instanceOf("WoodHit");
    wood->name = "WoodHit";
    addChild(wood);
    set("woodHit", rt::Value(rt::ObjectPtr(wood)));
    machine.ref().call("addAttacker",
                       {std::string("WoodHit"), kit::Launch{.x = kit::atTarget(0), .y = kit::atTarget(dy), .gravity = false}.options()});
}

// A missing opponent throws, but one without a child "mc" is passed over.
void IntangibleClip::tiltTarget(double degrees) const {
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fighter.target.resolve());
    if (!root) throw rt::ScriptError(className() + ": no opponent to tilt");
    if (auto mc = root->getChildByName("mc").get()) mc->rotation = degrees;
}

// Climbs three parents to the game layer, so the clip must be in place on the stage. The list
// replaces all filters on children 0 and 2, and an empty one removes them; an index the layer
// lacks is skipped.
void IntangibleClip::grey(bool on) const {
    auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::DisplayObjectPtr(parent()->parent()->parent()));
    if (!layer) throw rt::ScriptError(className() + ": no game layer to grey");
    std::vector<rt::FilterPtr> filters;
    if (on && colorMat) filters.push_back(colorMat);
    for (int index : {0, 2})
        if (index < layer->numChildren()) layer->getChildAt(index)->filters = filters;
}

// Launches while either fighter has health left, so a blow can still play out after one falls.
// With both down, or no fighter found for this side, the request is dropped.
void IntangibleClip::addAttacker(const std::string& symbol, double rotation) {
    auto self = kit::sprites::asFighter(selfMain());
    auto target = self ? kit::sprites::asFighter(kit::sprites::of(fighter.targetSprite)) : nullptr;
    const bool alive = (target && kit::sprites::hp(target) > 0) || (self && kit::sprites::hp(self) > 0);
    if (!alive) return;
    kit::launchSymbol(*this, machine, symbol, rotation);
}

rt::DisplayObjectPtr IntangibleClip::instanceOf(const std::string& symbol) const { return kit::symbolInstance(*this, symbol); }

// The instance is made when the returned factory is called, not here; the factory ignores its
// number and keeps its own copy of the name.
kit::Child IntangibleClip::symbolChild(const std::string& symbol) const {
    return {symbol, [this, symbol](int) { return instanceOf(symbol); }};
}

Step IntangibleClip::make(const std::string& symbol, double rotation) {
    return [this, symbol, rotation] { addAttacker(symbol, rotation); };
}

Step IntangibleClip::window(bool open) const { return veil.allow(open); }

// Left is read after right, so with both keys held the fighter turns left.
Step IntangibleClip::heldTurn() const {
    return [this] {
        auto self = ownAsTarget();
        if (keys_.key("right", 0)) self->direct(1);
        if (keys_.key("left", 0)) self->direct(-1);
    };
}

Step IntangibleClip::releasePocket() const {
    return when([this] { return swx.toInt() == 1; }, sendAttacker("pp", "end"));
}

// The hit is tested when the step runs; if it landed, the opponent is fixed to `point` at speed 0.
Step IntangibleClip::confirmHold(const std::string& hitId, const std::string& point, bool includeDefense) const {
    return when(fighter.justHit(hitId, includeDefense), machine.moveTarget({.followmc = point, .speed = 0}));
}

Step IntangibleClip::greying(bool on) const {
    return [this, on] { grey(on); };
}

// Setting `zooom` to 1 lets `cameraBack` restore the view if the move never reaches
// `seizeCameraOff`.
Step IntangibleClip::seizeCamera(double zoom) const {
    return kit::seq(view.focusTarget(zoom), zooom.set(1));
}

Step IntangibleClip::seizeCameraOff() const { return kit::seq(effect.endBisha(), zooom.set(0)); }

Step IntangibleClip::tilt(double degrees) const {
    return [this, degrees] { tiltTarget(degrees); };
}

const std::map<int, std::vector<std::string>>& IntangibleClip::voiceBanks() {
    static const std::map<int, std::vector<std::string>> banks{
        {12, {"xuhua1", "xuhua2", "xuhua3", "xuhua4", "xuhua5"}},  // the intangibility
        {10, {"k6", "k61", "k62", "k63", "k64"}},                   // the chain's last blow
        {11, {"zh2", "zh21", "zh22"}},                              // the wood skill
        {3, {"zh3", "zh31"}},                                       // the warp slam
        {4, {"ku1", "ku2", "ku3"}},                                 // the wood follow-up
        {5, {"cbs1", "cbs2"}},                                      // the summon
        {15, {"win1", "win4"}},                                     // the win
        {151, {"win3"}},                                            // the win over a near knock-out
    };
    return banks;
}

// The bank is filled before it is played; with `play` false it is just filled. A number absent
// from `voiceBanks` throws at once, while the step is being built.
Step IntangibleClip::voices(int bank, bool play) const {
    const Step fill = fighter.voiceBank(*this, bank, voiceBanks().at(bank));
    return play ? kit::seq(fill, fighter.playVoice(bank)) : fill;
}

Step IntangibleClip::sendAttacker(const std::string& name, const std::string& label) const { return machine.sendAttacker(name, label); }

// `isOnWood` is 1 for held and 2 for burning, but the value counts just while the "WoodHit"
// attacker is still there. Both parts are tested anew at each call.
Test IntangibleClip::woodHeld() const {
    return [alive = attackerAlive("WoodHit"), held = isOnWood.is(1)] { return alive() && held(); };
}

Test IntangibleClip::woodBurning() const {
    return [alive = attackerAlive("WoodHit"), burning = isOnWood.is(2)] { return alive() && burning(); };
}

// Picks the ending to suit the state, "end1" for held or "hotend1" for burning, and sends nothing
// if the hold is gone.
Step IntangibleClip::woodEnd() const {
    return kit::seq(when(woodHeld(), sendAttacker("WoodHit", "end1")), when(woodBurning(), sendAttacker("WoodHit", "hotend1")));
}

// `isHotHit` lets the first landed hit through and blocks later ones until it is cleared. It is
// set even when no wood is held; the "hot" label and the shake need the hold.
Step IntangibleClip::ignite(Test landed) const {
    return when([this, landed = std::move(landed)] { return !isHotHit && landed(); }, isHotHit.set(true),
                when(woodHeld(), sendAttacker("WoodHit", "hot"), effect.shake(6, 4)));
}

rt::Object& IntangibleClip::attack(const std::string& id) const { return *fighter.attackRecord(id); }

Step IntangibleClip::opponentFaces() const {
    return [this] { kit::EngineRef(fighter.target, "$fighter_ctrler").call("setDirectToTarget"); };
}

Step IntangibleClip::fireBurns(bool shown) {
    return kit::hitOverlay(kit::hitType::fire, shown ? std::optional<std::string>("fire_ing") : std::nullopt);
}

// Builds a watch that waits while the label is one of `run`, then switches itself off and calls
// `restore` once. With `run` holding A and B, going from A to B changes nothing, but going to C
// restores. The callback keeps a plain pointer to its own holder, since a shared one would form a
// cycle and never be freed; the returned step owns the watch, so it must be kept as long as the
// watch is needed.
Step IntangibleClip::restoreOnLeaving(std::vector<std::string> run, Step restore) {
    auto watch = std::make_shared<std::unique_ptr<kit::Watch>>();
    *watch = std::make_unique<kit::Watch>(*this, [this, run = std::move(run), restore = std::move(restore), w = watch.get()] {
        if (std::ranges::find(run, currentLabel()) != run.end()) return;
        (*w)->on(false);
        restore();
    });
    return [watch] { (*watch)->on(true); };
}

Test IntangibleClip::attackerAlive(const std::string& name) const { return machine.hasAttacker(name); }

Test IntangibleClip::inAir() const {
    return [this] {
        auto self = std::dynamic_pointer_cast<qarn::BaseGameSprite>(ownAsTarget());
        return self && self->isInAir;
    };
}

// The root is looked up when the test runs, so the test can be built before the clip has a parent.
Test IntangibleClip::checkKey(std::string name, bool combo, int mode) const {
    return [this, name = std::move(name), combo, mode] { return root<IntangibleRoot>().checkKey(name, "self", combo, mode); };
}

}  // namespace intangibleFighter
