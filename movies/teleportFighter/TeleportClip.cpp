/*
 * Builds the fighter's timeline in the constructor and supplies the steps, tests and watches its
 * moves share. Most helpers return a closure that is built with the timeline but looks up sprites,
 * keys and energy when it runs, so it sees the fight as it is at that moment. The super passes
 * through two watches: one throws the kunai on the skill key, and after a delay start() arms the
 * other, which leads to markwarp() and the second stage. The counter stance's capture runs from
 * the per-tick registry until its zone is gone. Each pass through frame 1 resets the shared state.
 */
#include "TeleportClip.h"

#include "GameSprites.h"
#include "FightSteps.h"
#include "ShineClip.h"
#include "SuperKunaiClip.h"
#include "TeleportLook.h"
#include "TeleportRanges.h"
#include "ThrowFlashClip.h"
#include "TrailClip.h"
#include "rt/Event.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace teleportFighter {

using kit::Step;
using kit::Test;

// Launch settings for flashes, strikes and kunai that must not be pulled down by gravity.
const kit::Launch TeleportClip::still{.gravity = false};

// The list is a function-local static, so the returned reference stays valid after the call.
const std::vector<std::string>& TeleportClip::moveVoices() {
    static const std::vector<std::string> sounds{"fls1", "fls2", "fls3"};
    return sounds;
}

const std::vector<std::string>& TeleportClip::winVoices() {
    static const std::vector<std::string> sounds{"sl1", "sl2", "sl3"};
    return sounds;
}

TeleportClip::TeleportClip() : CharacterClip(TOTAL_FRAMES, TeleportLook::figure()) {
    method("getAttacker", [this](std::string instance) { return rt::Value(rt::ObjectPtr(getAttacker(instance))); });
    method("set_Bullet_owner", [this](rt::Value bullet, rt::Value owner) {
        set_Bullet_owner(std::dynamic_pointer_cast<qarn::IGameSprite>(bullet.toObject()),
                         std::dynamic_pointer_cast<qarn::IGameSprite>(owner.toObject()));
    });
    method("addshine1", [this] { addshine1(); });
    method("addshine2", [this] { addshine2(); });
    method("start", [this] { start(); });
    method("markwarp", [this] { markwarp(); });
    place(1, TOTAL_FRAMES, "AImain", [] { return std::make_shared<TeleportRanges>(); });
    creates("ikunaimc", [] { return std::make_shared<SuperKunaiClip>(); });
    // An empty clip that serves as an anchor, 70 px across and 20 px above the origin: 上必杀二段 names
    // it as followmc when it carries the opponent.
    place(1, TOTAL_FRAMES, "move", [] { return rt::make<rt::MovieClip>(); }).at(70, -20);
    basicMoves();
    airMoves();
    attackSkills();
    kunaiSkills();
    counterMoves();
    superMoves();
    airSupers();
    ultimateMoves();
    closingMoves();
}

// Runs again on each return to idle, so the watch is taken off before it is put on and never
// stands twice. The helpers return steps, and the trailing () is what runs them; without it the
// line does nothing. Rate 0 fills the voice bank without playing a sound.
Step TeleportClip::setUp() {
    return [this] {
        voice(20, moveVoices(), 0)();
        markwarpcd.on(false);
        markwarpcd.on(true);
        ticks.init()();
        qh = 0;
        effect.endShake()();
        effect.endBisha()();
    };
}

qarn::GameSpritePtr TeleportClip::selfMain() const {
    auto root = parent();
    return root ? kit::sprites::of(*root) : nullptr;
}

// Gives none until the clip has a root and that root has a parent of its own.
qarn::GameSpritePtr TeleportClip::target() const {
    auto root = parent();
    if (!root || !root->parent()) return nullptr;
    auto display = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.target.resolve());
    return display ? kit::sprites::of(*display) : nullptr;
}

qarn::GameSpritePtr TeleportClip::getAttacker(const std::string& instance) const {
    return kit::sprites::attackerNamed(selfMain(), instance);
}

// The offset follows the old owner's facing: one at x 300 facing 1 puts the bullet at 250, facing
// -1 at 350. When no thrower comes back, the bullet keeps its position.
void TeleportClip::set_Bullet_owner(const qarn::GameSpritePtr& bullet, const qarn::GameSpritePtr& owner) const {
    auto thrower = kit::sprites::takeOverBullet(bullet, owner);
    if (thrower) bullet->x(thrower->x() - 50 * thrower->direct());
}

void TeleportClip::addshine1() { addShine("shinemc1", true); }
void TeleportClip::addshine2() { addShine("shinemc2", false); }

// addAttacker gets just the instance name, so the flash must be named and attached first.
void TeleportClip::addShine(const std::string& instance, bool departing) {
    auto shine = rt::make<ShineClip>(departing);
    shine->name = instance;
    addChild(shine);
    machine.addAttacker(instance, still)();
}

qarn::FighterKeyCtrl& TeleportClip::key() { return keys_.reader(); }

// In other labels with no cool-down running, the slot is left as the move's own frames set it.
// While the cool-down lasts, it is closed even where a move such as 砍2 opens it.
void TeleportClip::coolDownWatch() {
    if (!target()) return;
    if (machine.ref().call("getAttacker", {std::string("markwarpCD")}).toObject()) {
        machine.writes(kit::Slot::zhao1, std::nullopt)();
    } else if (currentLabel() == "站立" || currentLabel() == "走") {
        machine.opens(kit::Slot::zhao1)();
    }
}

// A kunai that has left the fight makes this a quiet no-op. With the kunai at (400, 200) the
// fighter lands at (400, 200) for Kunai, (400, 230) for Below30 and (400, 175) for Above25, while
// AcrossOnly sets x to 400 and keeps its y. The early returns skip "end", which is what lets the
// kunai play on.
Step TeleportClip::teleport(const std::string& kunaiName, Onto onto) const {
    return [this, kunaiName, onto] {
        auto kunai = machine.ref().call("getAttacker", {kunaiName}).toObject();
        if (!kunai) return;
        auto self = selfMain();
        auto at = getAttacker(kunaiName);
        if (!self || !at) throw rt::ScriptError(className() + ": no sprite to teleport onto " + kunaiName);
        self->x(at->x());
        if (onto == Onto::AcrossOnly) return;
        if (onto == Onto::Above25) {
            self->y(at->y() - 25);
            return;
        }
        self->y(onto == Onto::Below30 ? at->y() + 30 : at->y());
        kunai->call("gotoAndPlay", {std::string("end")});
    };
}

// With both keys held the later test wins, so the fighter faces -1; with neither, the facing is
// unchanged.
Step TeleportClip::keysTurn() {
    return [this] {
        auto self = selfMain();
        if (!self) throw rt::ScriptError(className() + ": no own sprite to turn");
        if (keys_.key("right", 0)) self->direct(1);
        if (keys_.key("left", 0)) self->direct(-1);
    };
}

Step TeleportClip::keysTurnedBack() {
    return [this] {
        auto self = selfMain();
        if (!self) throw rt::ScriptError(className() + ": no own sprite to turn");
        if (keys_.key("right", 0)) self->direct(-1);
        if (keys_.key("left", 0)) self->direct(1);
    };
}

Test TeleportClip::hasEnergy(double v) const {
    return [this, v] {
        auto self = selfMain();
        if (!self) throw rt::ScriptError(className() + ": no own sprite");
        return self->get("energy").toNumber() >= v;
    };
}

// Makes no test of its own; a move that must not start without the energy needs hasEnergy before
// it, as in 砍4.
Step TeleportClip::useEnergy(double v) const {
    return [this, v] {
        auto self = selfMain();
        if (!self) throw rt::ScriptError(className() + ": no own sprite");
        self->call("useEnergy", {v});
    };
}

// False as well when there is no mark in the fight. Callers that use a ready mark send it to
// "cd循环", so it no longer counts as ready.
Test TeleportClip::markReady() const {
    return [this] {
        auto mark = getAttacker("warpmarkmc");
        auto display = mark ? std::dynamic_pointer_cast<rt::MovieClip>(rt::DisplayObjectPtr(mark->getDisplay())) : nullptr;
        return display && display->currentLabel() == "循环";
    };
}

Step TeleportClip::sendMark(const std::string& label) const { return machine.sendAttacker("warpmarkmc", label); }

Test TeleportClip::computer() const {
    return [this] { return rt::getIfSet(*parent(), "AI").toBool(); };
}

Step TeleportClip::voice(int bank, const std::vector<std::string>& sounds, double rate) const {
    const Step fill = fighter.voiceBank(*this, bank, sounds);
    return rate > 0 ? kit::seq(fill, fighter.playVoice(bank, rate)) : fill;
}

void TeleportClip::capture() {
    auto zone = getChildByName("掣星印传送").get();
    if (!zone) {
        // The callback ends itself once the zone is no longer a child, so the stance needs no step
        // to stop it.
        ticks.removeTick("linshifunc");
        return;
    }
    auto self = kit::sprites::asFighter(selfMain());
    if (!self) throw rt::ScriptError(className() + ": no own sprite to capture for");
    for (const auto& sprite : kit::sprites::targetsOf(self)) {
        auto bullet = kit::sprites::asBullet(sprite);
        auto display = bullet ? bullet->getDisplay() : nullptr;
        // Targets that are not bullets have no display here and are skipped. The loop goes on
        // after a hit, so two bullets touching the zone in one tick are both taken over.
        if (!display || !display->hitTestObject(*zone)) continue;
        set_Bullet_owner(bullet, self);
        machine.sendAttacker("sumc", "触发")();
        machine.gotoAndPlay("招2_loop")();
        kit::fight::slowDown(5, 100)();
    }
}

Step TeleportClip::registersCapture() {
    return {[this] { ticks.addTick("linshifunc", [this] { capture(); }); }, {{kit::Use::Kind::Child, "掣星印传送"}}};
}

Step TeleportClip::registersThrow() { return throwWatch_.start(); }

// runSpeed is read when the step runs. Passing it to movePercent while the timeline is built would
// fix the speed at its initial 0.
Step TeleportClip::run() {
    return [this] { machine.movePercent(runSpeed, 0)(); };
}

void TeleportClip::afterAnimate(std::function<void()> f, int ticks) {
    auto self = selfMain();
    if (!self) throw rt::ScriptError(className() + ": no own sprite to wait on");
    kit::sprites::delayAnimate(self, std::move(f), ticks);
}

void TeleportClip::imarkwarp() {
    if (key().zhao1()) {
        // The key is read as held, so the watch goes off before the throw; otherwise the next
        // reading would throw again.
        throwWatch_.on(false);
        // Thrown from the hand, as the skill's kunai is: this clip's origin is at the feet,
        // and a kunai 10 px above the floor would count as landed at once and never fly.
        auto kunai = rt::make<SuperKunaiClip>();
        kunai->name = "ikunaimc";
        kunai->y = -60;
        addChild(kunai);
        machine.addAttacker("ikunaimc", still)();
        auto flash = rt::make<ThrowFlashClip>();
        flash->name = "qlmc";
        flash->x = 80;
        flash->y = -10;
        addChild(flash);
        machine.addAttacker("qlmc", still)();
        // The second watch reads the same held key; the delay gives the kunai four animation ticks
        // of flight before that key can trigger the teleport.
        afterAnimate([this] { start(); }, 4);
    }
    if (currentLabel() != "必杀") throwWatch_.on(false);
}

void TeleportClip::start() { warpWatch_.on(true); }

void TeleportClip::markwarp_start() {
    if (machine.hasAttacker("ikunaimc")() && key().zhao1()) {
        // Off before the delayed call, so one press arms a single teleport.
        warpWatch_.on(false);
        machine.stopMove()();
        addshine1();
        afterAnimate([this] { markwarp(); }, 4);
    }
    if (currentLabel() != "必杀") warpWatch_.on(false);
}

// A ready mark takes precedence over the kunai. Both are looked up afresh because four ticks have
// passed since the key was read; if neither is there, the fighter is not moved and the second
// stage does not start.
void TeleportClip::markwarp() {
    auto self = selfMain();
    auto kunai = getAttacker("ikunaimc");
    if (markReady()()) {
        sendMark("cd循环")();
        fighter.moveToTarget(0, -30, false)();
    } else if (self && kunai) {
        self->x(kunai->x());
        self->y(kunai->y());
    } else {
        return;
    }
    // Added after the move, so the flash shows at the arrival point.
    addshine2();
    machine.gotoAndPlay("掣星印二段")();
    machine.sendAttacker("ikunaimc", "end")();
}

// The child owns the map and consults it with the frame that adds the trail; a frame not in the
// map gets a trail with no target set.
kit::Child TeleportClip::trailTo(std::map<int, std::string> kunaiByFrame) {
    return {"gjmc", [kunaiByFrame = std::move(kunaiByFrame)](int frame) {
                auto t = std::make_shared<TrailClip>();
                auto kunai = kunaiByFrame.find(frame);
                if (kunai != kunaiByFrame.end()) t->set("target_attacker", kunai->second);
                return rt::DisplayObjectPtr(t);
            }};
}

kit::Child TeleportClip::throwFlash() { return kit::child<ThrowFlashClip>("qlmc").at(60, -10); }
// Departure and arrival have separate instance names, so a lookup by name does not confuse them.
kit::Child TeleportClip::departure() { return kit::child<ShineClip>("shinemc", true); }
kit::Child TeleportClip::arrival() { return kit::child<ShineClip>("shine2mc", false); }

}  // namespace teleportFighter
