/*
 * Assembles the fighter's timeline and runs the rules that watch the fight around it. The
 * constructor registers what can be made by name, then calls five builders that fill the frames
 * with steps, which are closures run later and so look up sprites at that moment. Frame 1 runs the
 * set-up step, which switches on the per-frame watches. Those watches and the moves talk to each
 * other through numbers kept on the root, such as `hwall` and `hurtglow`.
 */
#include "PhasingClip.h"

#include "FightSteps.h"
#include "FighterNumbers.h"
#include "GameSprites.h"
#include "PhasingLook.h"
#include "PhasingWall.h"
#include "SymbolLaunch.h"
#include "WoodPrisonClip.h"
#include "data/GameMode.h"
#include "rt/Function.h"
#include "rt/KeyboardEvent.h"
#include "rt/Movie.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"

namespace phasingFighter {

using kit::Step;

namespace {

constexpr unsigned KEY_GAUGE = 88;   // X
constexpr unsigned KEY_RELOAD = 82;  // R

}  // namespace

const kit::StrikeSet PhasingClip::box{{.hand = {70, 56}, .foot = {76, 56}, .tip = {80, 64}, .around = {200, 150}}};
const kit::MoveSketch PhasingClip::M{PhasingLook::look(), PhasingLook::veilColor};

PhasingClip::PhasingClip() : CharacterClip(TOTAL_FRAMES, PhasingLook::look().figure) {
    method("addAttacker", kit::launchMethod(className(), [this](const std::string& symbol, double rotation) { addAttacker(symbol, rotation); }));
    rangeBoxes({{"tkanmian", {0, -150, 120, 150}}, {"kanmian", {0, -140, 130, 140}}, {"kj1mian", {0, -140, 180, 140}},
                {"zh1mian", {0, -150, 200, 150}}});
    // The walls the wall crash makes at the opponent, walked by the checks as children.
    creates("wall1", [] { return std::make_shared<PhasingWallOf<1>>(); });
    creates("wall2", [] { return std::make_shared<PhasingWallOf<2>>(); });
    creates("wall3", [] { return std::make_shared<PhasingWallOf<3>>(); });
    creates("WoodHit", [] { return std::make_shared<WoodPrisonClip>(); });
    // Kept as a member because taking the listener off the stage needs the same object that was
    // put on. Events of another type fail the cast and are ignored.
    ac_ = [this](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e)) debugKey(key->keyCode);
    };
    // The stage's key handler ends with the clip: released, it answers no key.
    leaves_ = [this] { stopKeys(); };
    addEventListener(rt::Event::REMOVED_FROM_STAGE, leaves_);
    basicMoves();
    chainMoves();
    specials();
    supers();
    closingMoves();
}

// The key listener captures `this`, so it must be off the stage before the clip is gone, even if
// the clip was never removed from the stage first.
PhasingClip::~PhasingClip() { stopKeys(); }

// Can run twice, on removal and on destruction: after the first call the stage pointer is empty
// and the second does nothing. The weak pointer also covers a stage that has already gone.
void PhasingClip::stopKeys() {
    if (auto s = keyStage_.lock()) s->removeEventListener(rt::KeyboardEvent::KEY_DOWN, ac_);
    keyStage_.reset();
}

const std::vector<std::string>& PhasingClip::hurtVoices() {
    static const std::vector<std::string> voices{"hurt1", "hurt2", "hurt3", "hurt4", "hurt5", "die", "die1"};
    return voices;
}

// `voices` looks a bank up with `at`, so a number missing here throws as soon as the step is
// built. The movie registers its sounds from this table too, so a new sound needs adding here
// alone.
const std::map<int, std::vector<std::string>>& PhasingClip::voiceBanks() {
    static const std::map<int, std::vector<std::string>> banks{
        {12, {"xuhua1", "xuhua2", "xuhua3", "xuhua4", "xuhua5"}},  // phasing in
        {11, {"zh2", "zh21", "zh22"}},                              // the wood special
        {4, {"ku1", "ku2", "ku3"}},                                 // the wood-prison follow-up
        {5, {"cbs1", "cbs2"}},                                      // the summon finisher
        {15, {"win1", "win4"}},                                     // the win
        {151, {"win3"}},                                            // the win over a near knock-out
    };
    return banks;
}

// Found through the parent on each call, so it is null while the clip has no parent.
qarn::GameSpritePtr PhasingClip::selfMain() const {
    auto root = parent();
    return root ? kit::sprites::of(*root) : nullptr;
}

Step PhasingClip::setUp() {
    return [this] {
        // The second pair of parentheses runs the step at once; without it the step would be built
        // and dropped.
        veil.allow(true)();
        // The keys of the process's one stage, whether or not the fight screen shows on it.
        // Not in a fight between two players: the keys act for whichever side this fighter
        // plays, and over LAN on the pressing device alone, which would part the two.
        if (auto* runtime = rt::Runtime::current(); runtime && runtime->stage() && !qarn::GameMode::isVsPeople()) {
            runtime->stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, ac_);
            keyStage_ = runtime->stage();
        }
        // Bank 12 is filled but not played. `hurtglowOn` is cleared before its watch is switched
        // on, so a 1 left by a move that was cut short cannot end a pause in neutral.
        voices(12, false)();
        veil.start()();
        hitthewall.on(true);
        hurtglowOn = 0;
        hurtglow.on(true);
    };
}

void PhasingClip::debugKey(unsigned keyCode) {
    if (keyCode == KEY_GAUGE) machine.addQi(100)();
    if (keyCode == KEY_RELOAD) kit::fight::reloadGame()();
}

// Throws where `targetOf` would give null, so callers can use the result unchecked.
qarn::GameSpritePtr PhasingClip::opponent() const {
    auto target = kit::sprites::targetOf(selfMain());
    if (!target) throw rt::ScriptError(className() + ": no opponent");
    return target;
}

// Launching comes before arming, so a hit armed in this pass sends out its wall in a later pass at
// the earliest. For example, "k11" sets `hwall` to 1; in the next pass, with the opponent still
// hurt and at a side, `wall1` goes out at -90 degrees for a root `scaleX` of 1, or at 90 for -1. A
// value such as 999 launches nothing and also blocks new arming, until the opponent leaves the
// hurt state and it drops to 0.
void PhasingClip::wallCrash() {
    if (!fighter.ref().resolve()) return;
    if (opponent()->getIsTouchSide()) {
        auto root = parent();
        const double facing = root ? root->scaleX : 1;
        const int armed = hwall.toInt();
        if (armed == 1) addAttacker("wall1", 90 * -facing);
        else if (armed == 2) addAttacker("wall2", 270 * -facing);
        else if (armed == 3) addAttacker("wall3", 270 * -facing);
    }
    if (!fighter.targetStateBetween(kit::state::hurt, kit::state::hurt)()) hwall = 0;
    if (hwall.toInt() != 0) return;
    if (fighter.justHit("k11")()) hwall = 1;
    else if (fighter.justHit("k10")()) hwall = 2;
    else if (fighter.justHit("k1P")() || fighter.justHit("kkk")()) hwall = 3;
}

// The flag stays at 1 until the opponent holds a hurt, then is used up by that one hit. It is
// cleared even when the open pause menu keeps the resume from running.
void PhasingClip::hurtFreezeCancel() {
    if (hurtglowOn.toInt() != 1) return;
    if (!kit::sprites::holdsHurt(opponent())) return;
    // A resume lifts a freeze, never the player's pause menu.
    if (!kit::fight::pauseMenuOpen()()) kit::fight::resume()();
    hurtglowOn = 0;
}

void PhasingClip::addAttacker(const std::string& symbol, double rotation) {
    // The target's own target stands for this fighter here, so one of the two having HP is enough
    // for a launch.
    const auto standing = [](const qarn::GameSpritePtr& f) { return kit::sprites::asFighter(f) && kit::sprites::hp(f) > 0; };
    auto target = kit::sprites::targetOf(selfMain());
    if (!standing(target) && !standing(kit::sprites::targetOf(target))) return;
    kit::launchSymbol(*this, machine, symbol, rotation);
}

Step PhasingClip::window(bool open) const { return veil.allow(open); }

// Phasing is tested before cooling down, and a perfect dodge counts only while phasing is on. The
// last branch ends any shadow an earlier frame left.
Step PhasingClip::shadowByState() const {
    return kit::either(veil.on(), kit::either(veil.perfect(), effect.shadow(150, -50, 150), effect.shadow(-200, -200, -200)),
                       kit::either(veil.cooling(), effect.shadow(150, -50, -50), effect.endShadow()));
}

// With both keys held the left one wins, because it is applied last. The fighter is reached as the
// opponent's target, and a missing one throws.
Step PhasingClip::turn() const {
    return [this] {
        auto self = kit::sprites::targetOf(opponent());
        if (!self) throw rt::ScriptError(className() + ": the opponent targets no sprite");
        if (keys_.key("right", 0)) self->direct(1);
        if (keys_.key("left", 0)) self->direct(-1);
    };
}

// A missing opponent throws, but an opponent without a child "mc" is left as it is.
Step PhasingClip::tilt(double degrees) const {
    return [this, degrees] {
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fighter.target.resolve());
        if (!root) throw rt::ScriptError(className() + ": no opponent to turn");
        if (auto mc = root->getChildByName("mc").get()) mc->rotation = degrees;
    };
}

Step PhasingClip::launch(const kit::Child& child) const { return machine.addAttacker(child, {.gravity = false}); }

// The bank is filled before it is played, so the sound comes from this bank's own list.
Step PhasingClip::voices(int bank, bool play) const {
    const Step fill = fighter.voiceBank(*this, bank, voiceBanks().at(bank));
    return play ? kit::seq(fill, fighter.playVoice(bank)) : fill;
}

Step PhasingClip::removeVeilClip(std::string name) const { return machine.removeAttacker(name); }

}  // namespace phasingFighter
