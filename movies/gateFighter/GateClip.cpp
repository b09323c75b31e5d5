/*
 * Scripts a fighter's whole 2026-frame timeline: the constructor places the range boxes and helper
 * sprites, then calls one builder method for each group of moves. A move joins a label, its art
 * and steps tied to frames; step frames are absolute, while the hit boxes in the art count from
 * the move's first frame. Control passes between moves by jumps, by key slots opened with a target
 * label and by hits that lead into a follow-up. Counters such as `yujin`, `wjSj` and `takong`
 * carry state from one move to the next. A sound has to be made by newSound before `play` may ask
 * for it.
 */
#include "GateClip.h"

#include "BlowArt.h"
#include "BulletClip.h"
#include "EffectClip.h"
#include "GateCoolDownClip.h"
#include "GateLook.h"
#include "GateRoot.h"
#include "LsiClip.h"
#include "PierceFadeClip.h"
#include "PiercingShotClip.h"
#include "StrikeSet.h"
#include "WallCrash.h"
#include "WallHoldClip.h"
#include "rt/Random.h"
#include "rt/Unanswered.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/Sprite.h"

namespace gateFighter {

using kit::either;
using kit::seq;
using kit::unless;
using kit::when;
using L = GateLook;

namespace {

const kit::MoveSketch M{L::look(), L::emberColor};

}  // namespace

// The power is the opponent's full health times the share of health this fighter has lost. With hp
// 250 of 1000 against a maximum of 800 it is 800 * (1 - 0.25) = 600. Full health gives 0, and hp
// of 0 or less counts as 1, which gives 799.2 here. `ownMax` is a divisor and must not be 0.
double GateClip::finalPower(double hp, double ownMax, double opponentMax) {
    const double h = hp <= 0 ? 1 : hp;
    return opponentMax * (1 - h / ownMax);
}

// The three watches are only given their callbacks here. Frame 1 starts `xtzh` and `hplose`, and
// the air barrage alone starts `hitok`.
GateClip::GateClip()
    : CharacterClip(2026, L::figure()),
      xtzh(*this, [this] { coolDownLook(); }),
      hplose(*this, [this] { drain(); }),
      hitok(*this, [this] { fighter.targetHittable()(); }) {
    // The boxes are x, y, width and height with y growing downward, so {0, -130, 130, 130} covers
    // 130 px ahead of the figure and 130 px up from its origin.
    rangeBoxes({{"kanmian", {0, -130, 130, 130}}, {"tkanmian", {0, -140, 130, 140}}, {"kj1mian", {0, -130, 140, 130}},
                {"kj2mian", {0, -160, 160, 160}}, {"zh1mian", {0, -160, 160, 160}}, {"zh2mian", {0, -130, 180, 130}},
                {"zh3mian", {0, -130, 200, 130}}, {"bsmian", {0, -130, 300, 130}}, {"sbsmian", {0, -130, 200, 130}},
                {"cbsmian", {0, -130, 260, 130}}});
    // The carry points and the figures the scripts show or hide.
    const auto point = [this](const char* child, double px, double py) {
        // The point stays on the timeline from the first to the last frame, so a moveTarget that
        // names it in `followmc` finds it from whichever move is playing.
        place(1, 2026, child, [] { return rt::make<rt::Sprite>(); }).at(px, py);
    };
    point("xxx", 70, -10);
    point("fff", 40, 20);
    // These figures exist only on the frames where a script switches them. Code that looks them up
    // from elsewhere gets no child and has to allow for that.
    for (const char* figure : {"zhan1", "zhan2"}) place(1, 1, figure, [] { return rt::make<rt::Sprite>(); });
    for (const char* figure : {"pairA", "pairB"}) place(1376, 1596, figure, [] { return rt::make<rt::Sprite>(); });
    for (const char* figure : {"yujin", "beida", "beidag"}) place(1634, 1721, figure, [] { return rt::make<rt::Sprite>(); });

    walkAndAir();
    attackChain();
    airSteps();
    chargeAndDashStrikes();
    powerUpAndChase();
    superRush();
    airSupers();
    ultimate();
    finalMove();
}

// The key is read when the test runs, not when the move is built. The lambda keeps the bare
// pointer, so `key` must outlive the clip, as the string literals passed here do.
kit::Test GateClip::held(const char* key) const {
    return [this, key] { return root<GateRoot>().checkKey(key, "self", false, 0); };
}

// With both keys held the left one is tested last and wins, leaving `direct` at -1. With neither
// held the facing stays as it was. A missing own sprite is an error, not a silent skip.
kit::Step GateClip::turn() const {
    return [this] {
        const rt::ObjectPtr own = targetCtrl_.call("getTargetSP").toObject();
        if (!own) throw rt::ScriptError("gateFighter: no own sprite to turn");
        const kit::OwnKeys& keys = root<GateRoot>().keys();
        if (keys.key("right", 0)) own->set("direct", 1);
        if (keys.key("left", 0)) own->set("direct", -1);
    };
}

// Picks an air step from the keys held: up is tested first, then down if `down` allows it, then
// the level step if `side` does. Left or right turns the vertical step into the slanted one, so
// down and left give "踏空_-45" when both flags are set. Up and down together go up. If nothing
// matches, no jump is made and the current move plays on.
kit::Step GateClip::airChoice(bool down, bool side) const {
    const kit::Test sideHeld = [l = held("left"), r = held("right")] { return l() || r(); };
    const kit::Step upward = either(sideHeld, machine.gotoAndPlay("踏空_45"), machine.gotoAndPlay("踏空_90"));
    const kit::Step level = side ? when(sideHeld, machine.gotoAndPlay("踏空")) : kit::Step{};
    const kit::Step rest = down ? either(held("down"), either(sideHeld, machine.gotoAndPlay("踏空_-45"), machine.gotoAndPlay("踏空_-90")), level)
                                : level;
    return either(held("up"), upward, rest);
}

// Limits the air steps chained through it. Standing sets `takong` to 0 and each step adds 1 before
// its first check, so the first three steps may lead on (counts 1, 2 and 3) and the fourth, at 4,
// may not.
kit::Step GateClip::chainedChoice() const { return when(takong.below(4), airChoice(true, true)); }

// Plays the sound kept under "xx" and the count, for whole counts from 1 to 5. An unset count, a
// fraction such as 2.5, a count out of range or a sound not yet made leaves the shout silent,
// where `play` would throw.
kit::Step GateClip::shout() const {
    return [this] {
        const rt::Value count = rt::getIfSet(*home.require(), "shoutCount");
        if (!count.isNumber()) return;
        const int n = count.toInt();
        if (n < 1 || n > 5 || count.toNumber() != n) return;
        const auto kept = sounds_.find("xx" + std::to_string(n));
        if (kept != sounds_.end() && kept->second) kept->second->play();
    };
}

// Moves the count on for the next shout, so it has to run after shout(); the moves put it one
// frame later. An unset count stays unset. After the fifth shout the count is 6, and shouts stay
// silent until walking sets it back to 1.
kit::Step GateClip::nextShout() const {
    return [this] {
        const rt::Value count = rt::getIfSet(*home.require(), "shoutCount");
        if (count.isNumber()) home.put("shoutCount", count.toNumber() + 1);
    };
}

// Makes a sound from the class the movie defines under `symbol` and keeps it in `field`, replacing
// one kept there before. The lookup waits until the step runs. A missing movie, symbol or class,
// or one that isn't a sound, throws on that frame rather than later at `play`.
kit::Step GateClip::newSound(std::string field, std::string symbol) {
    return [this, field = std::move(field), symbol = std::move(symbol)] {
        auto owner = movie();
        auto cls = owner && owner->space() && owner->space()->hasDefinition(symbol) ? owner->space()->getDefinition(symbol) : nullptr;
        auto made = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
        if (!made) throw rt::ScriptError("gateFighter: the movie has no sound " + symbol);
        sounds_[field] = made;
    };
}

// The sound must have been made on an earlier frame or earlier in the same one; an empty field
// throws. The lookup is done at each run, so it plays whatever newSound stored last.
kit::Step GateClip::play(std::string field) {
    return [this, field = std::move(field)] {
        const auto kept = sounds_.find(field);
        if (kept == sounds_.end() || !kept->second) throw rt::ScriptError("gateFighter: no sound in " + field);
        kept->second->play();
    };
}

// A child that isn't on the current frame is passed over. The lambda copies the name instead of
// moving it, because the list of uses beside it reads the same string.
kit::Step GateClip::shown(std::string child, bool on) const {
    return kit::Step([this, child, on] {
        if (auto figure = getChildByName(child)) figure->visible = on;
    }, {{kit::Use::Kind::Child, child}});
}

// Both outcomes set the visibility, so a figure is actively hidden when the test fails instead of
// keeping the state an earlier frame gave it.
kit::Step GateClip::showWhen(std::string child, kit::Test test) const {
    return either(std::move(test), shown(child, true), shown(child, false));
}

// Shows exactly one of two looks: "yujin" while the counter of that name is 1, otherwise "beida"
// and "beidag". The three flags are written on both branches, so a change of state between two
// moves can't leave both looks visible.
kit::Step GateClip::emberLook() const {
    return either(yujin.is(1), seq(shown("yujin", true), shown("beida", false), shown("beidag", false)),
                  seq(shown("yujin", false), shown("beida", true), shown("beidag", true)));
}

// Runs from the `hplose` watch and wears the fighter's health down to half. With a maximum of 1000
// it calls loseHp(0.15) at each run while hp is above 500, then switches its own watch off.
// Standing and walking start the watch again, so health regained above half begins to drain once
// more.
void GateClip::drain() {
    double hp = fighter.ref().read("hp").toNumber();
    if (hp <= 0) hp = 1;
    const rt::ObjectPtr own = targetCtrl_.call("getTargetSP").toObject();
    if (!own) throw rt::ScriptError("gateFighter: no sprite for the drain");
    if (hp > own->get("hpMax").toNumber() / 2)
        fighter.ref().call("loseHp", {0.15});
    else
        hplose.on(false);
}

// Shows one of the two figures by whether `wu` equals 1; an unset value counts as not cooling. The
// watch goes on running after the playhead has left frame 1, where the figures are placed, hence
// the check on each child.
void GateClip::coolDownLook() {
    const bool cooling = rt::getIfSet(*home.require(), "wu").toNumber() == 1;
    if (auto on = getChildByName("zhan1")) on->visible = cooling;
    if (auto off = getChildByName("zhan2")) off->visible = !cooling;
}

// The power is worked out by a function, so it uses the health at the moment it is asked for and
// not that of the time the timeline was built. Both sprites are needed for their `hpMax`, and a
// missing one throws.
kit::Step GateClip::setFinalPower() const {
    return fighter.setHitPower("cbs2", [this] {
        const double hp = fighter.ref().read("hp").toNumber();
        const rt::ObjectPtr own = targetCtrl_.call("getTargetSP").toObject();
        const rt::ObjectPtr opponent = fighter.ref().call("getTargetSP").toObject();
        if (!own || !opponent) throw rt::ScriptError("gateFighter: no fighters for the final power");
        return finalPower(hp, own->get("hpMax").toNumber(), opponent->get("hpMax").toNumber());
    });
}

// False without an opponent and false for a marker the opponent doesn't have. The marker's pointer
// is kept, so pass a string literal.
kit::Test GateClip::opponentMarked(const char* marker) const {
    return [this, marker] {
        const rt::ObjectPtr opponent = fighter.target.resolve();
        return opponent && rt::getIfSet(*opponent, marker).toBool();
    };
}

// Either marker on the opponent picks "nemesis". Otherwise a first draw gives "nonemesis" half the
// time, and a second, drawn only when the first fails, splits the rest evenly between "nonemesis2"
// and "nonemesis1". The four sounds have to be made before this step runs.
kit::Step GateClip::closingVoice() {
    return either(
        [nemesis = opponentMarked("IS_ascendant"), named = opponentMarked("IS_NEMESIS")] { return nemesis() || named(); },
        play("nemesis"),
        either([] { return rt::random() > 0.5; }, play("nonemesis"),
               either([] { return rt::random() > 0.5; }, play("nonemesis2"), play("nonemesis1"))));
}

}  // namespace gateFighter

namespace gateFighter {

namespace {

// Fists and feet the gate's size, a little ahead of the hand or foot; a blow around the
// figure ahead of the hip and above it.
const kit::StrikeSet S{{.hand = {120, 100}, .foot = {120, 100}, .around = {220, 180}, .handAhead = 20, .footAhead = 20,
                        .aroundAhead = 60, .aroundDy = -40}};

// The default place is 60 px above the origin, for marks on a standing figure. A bullet passes 0
// for y instead, because its box is centred on the origin.
kit::Mark mark(kit::Mark::Kind kind, int from, int to, double size, uint32_t color, double x = 0, double y = -60) {
    return {.kind = kind, .from = from, .to = to, .x = x, .y = y, .size = size, .color = color};
}

// An attack clip drawn as one mark, hitting with `boxes` (none: an effect only).
kit::Child effectClip(const char* name, int frames, kit::Mark::Kind kind, std::vector<kit::Effect::Box> boxes = {},
                      uint32_t color = L::emberColor, double size = 120) {
    // The mark runs from frame 2 to `frames` - 2, so a clip of 24 frames shows it from 2 to 22.
    // The boxes' frames count from this clip's own start and not from the move that adds it.
    return kit::child<kit::EffectClip>(
        name, kit::Effect{.frames = frames, .boxes = std::move(boxes), .marks = {mark(kind, 2, frames - 2, size, color)}});
}

// In reach, `ahead` runs from x 0 to 170, `wide` from -60 to 220 and `sweep` from -80 to 380; the
// last two also go 20 px below the origin. Keep them above the clips that use them, since objects
// in one source file are initialized in the order they are written.
const rt::Rectangle ahead{0, -150, 170, 150};
const rt::Rectangle wide{-60, -200, 280, 220};
const rt::Rectangle sweep{-80, -220, 460, 240};

// The empty box list makes this a picture only, so the walk and the dash can leave it behind
// without striking.
const kit::Child hongse = effectClip("hongse", 14, kit::Mark::Kind::Flame, {}, 0xC01010, 90);
const kit::Child a4 = kit::child<WallHoldClip>("a4");
const kit::Child a5 = kit::child<WallHoldClip>("a5");
// Frame 263 adds this clip together with "a61". Their boxes open in turn on their own frames 2, 6,
// 10 and 14, which makes four separately named hits over the same area.
const kit::Child a6 = effectClip("a6", 24, kit::Mark::Kind::Slash, {{"k6atm", 2, 3, sweep}, {"k60atm", 6, 7, sweep}});
const kit::Child a61 = effectClip("a61", 26, kit::Mark::Kind::Blast, {{"k66atm", 10, 11, sweep}, {"k61atm", 14, 16, sweep}});
const kit::Child kj2 = effectClip("kj2", 24, kit::Mark::Kind::Wind, {{"kj2atm", 2, 5, ahead}, {"kj21atm", 10, 13, ahead}, {"kj22atm", 16, 19, ahead}});
const kit::Child sj1 = effectClip("sj1", 24, kit::Mark::Kind::Flame, {{"sj1atm", 2, 3, ahead}, {"kj12atm", 6, 7, ahead}});
const kit::Child ts = effectClip("ts", 26, kit::Mark::Kind::Blast, {{"zh21atm", 2, 5, wide}, {"zh20atm", 12, 15, wide}}, L::goldColor, 160);
const kit::Child cd = kit::child<GateCoolDownClip>("cd");
const kit::Child bb = effectClip("bb", 24, kit::Mark::Kind::Crack, {{"zh31atm", 6, 9, wide}, {"sbs3atm", 12, 15, wide}}, L::ashColor, 180);
const kit::Child bbb = effectClip("bbb", 24, kit::Mark::Kind::Blast, {{"cbs3atm", 2, 5, wide}}, L::emberColor, 220);
const kit::Child bsx = kit::child<PierceFadeClip>("bsx");
const kit::Child bsxx = effectClip("bsxx", 30, kit::Mark::Kind::Flame,
                                   {{"bs2atm", 2, 5, wide}, {"bs3atm", 10, 13, wide}, {"sbs4atm", 20, 23, wide}}, L::emberColor, 240);
const kit::Child bstz = effectClip("bstz", 30, kit::Mark::Kind::Crack,
                                   {{"bstzatm", 2, 5, wide}, {"tz2atm", 10, 13, wide}, {"tzxxatm", 18, 21, wide}}, L::goldColor, 200);
const kit::Child XX = kit::child<PiercingShotClip>("XX");
const kit::Child ZH = effectClip("ZH", 26, kit::Mark::Kind::Bolt, {{"zh2atm", 18, 21, wide}}, L::goldColor, 200);
// For effects that stay where they are added: no speed is given and gravity is off.
const kit::Launch still{.gravity = false};

kit::Child bullet(const char* name, double size) {
    // The marks and the box scale with `size`: 40 gives a flame of 20, a spark of about 13 set 10
    // px forward, and the box {-20, -20, 40, 40} around the bullet's centre.
    return kit::child<kit::BulletClip>(
        name, 4,
        std::vector<kit::Mark>{mark(kit::Mark::Kind::Flame, 1, 4, size / 2, L::emberColor, 0, 0),
                               mark(kit::Mark::Kind::Spark, 1, 4, size / 3, L::goldColor, size / 4, 0)},
        rt::Rectangle{-size / 2, -size / 2, size, size}, kit::Mark{.kind = kit::Mark::Kind::Blast, .size = size, .color = L::emberColor});
}
const kit::Child kbs = bullet("kbsatm", 40);
const kit::Child kbs1 = bullet("kbs1atm", 110);

}  // namespace

// Sets up standing, guarding, walking, the ground dash, jumping and the first air skills. Most
// later moves rely on what standing and walking reset here.
void GateClip::walkAndAir() {
    using kit::Slot;
    // Standing clears the air step count, stops the barrage's watch and makes the five sounds
    // shout() looks for. The jump to "复活" comes last, so those resets are done even when `yujin`
    // is 1 and the stand is left at once.
    move("站立", 1, M.stand())
        .at(1, xtzh.start(), hplose.start(), takong.set(0), hitok.stop(), newSound("xx1", "XX1"), newSound("xx2", "XX2"),
            newSound("xx3", "XX3"), newSound("xx4", "XX4"), newSound("xx5", "XX5"), when(yujin.is(1), machine.gotoAndPlay("复活")))
        .held();
    move("防御", 2, M.guard()).held();  // played for 4 frames
    move("防御恢复", 6, M.guard()).held();
    // Frame 21 loops back to 9, so each walking cycle sets `shoutCount` to 1 again and restarts
    // the drain.
    move("走", 9, M.walk())
        .at(9, hitok.stop(), hplose.start(), shoutCount.set(1))
        .at(10, machine.addAttacker(hongse, still))
        .at(18, machine.addAttacker(hongse, still))
        .at(21, machine.loop("走"));
    // The supers may interrupt the dash from frame 24. When it stops, the check on 29 offers only
    // the upward steps, as both flags are false; without the up key the move runs on to idle.
    move("瞬步", 23, M.dash())
        .at(23, machine.addAttacker(hongse, still))
        .at(24, machine.dash(3.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.dash(), effect.shine(0xA80000), effect.startShake(3, 4))
        .at(28, machine.dashStop(), machine.addAttacker(hongse, still))
        .at(29, airChoice(false, false))
        .at(31, machine.idle());
    move("起跳", 32, M.crouch()).held();
    move("跳", 33, M.air()).held();
    move("跳中", 34, M.air()).held();
    move("落", 35, M.air()).held();
    // The red-effect sequence that ends the ember state.
    move("复活", 36, M.gather(30))
        .at({36, 41, 46}, machine.addAttacker(hongse, still))
        .at(51, yujin.set(0), machine.addAttacker(hongse, still))
        .at(56, yujin.set(0), effect.endBisha())
        .at(58, machine.idle());
    // The skill with a one-frame window: "砍技10", which the shout skill's frame 307 opens.
    move("砍技10", 67, M.blow(16, {S.fist("kj1atm", 4, 7)}))
        .at(67, machine.isApplyG(false), machine.writes(Slot::skill2, "砍技2"), when(wjSj.below(3), machine.writes(Slot::skill1, "砍技11")))
        .at(68, machine.isApplyG(true), machine.closes(Slot::skill2), machine.closes(Slot::skill1), machine.closes(Slot::attack),
            machine.setAirMove(true))
        .at(70, effect.shake(3, 3))
        .at(72, machine.move(0, -3), machine.damping(0, 0.3))
        .at(75, machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR))
        .at(80, machine.endAct())
        .at(83, machine.idle());
    // The diving air skill: the dive repeats from "跳招1" until the landing plays "跳招2".
    move("跳招", 86, kit::airborne(M.leap(23, {S.foot("tz1atm", 0, 3)}), L::look().air))
        .enters("跳招1", 90)
        .enters("跳招2", 95)
        .at(86, turn(), machine.movePercent(0, -0.3), machine.dampingPercent(0, 0.01))
        .at(87, effect.shake(3, 3))
        .at(88, effect.dash())
        .at(89, machine.setTouchFloor("跳招2", true), when(fighter.justHit("tz1", true), machine.moveTarget({.followmc = "xxx"})),
            machine.movePercent(2, 1.1))
        .at(94, machine.gotoAndPlay("跳招1"))
        .at(95, machine.dampingPercent(1, 1))
        .at(96, effect.shake(5, 5), machine.addAttacker(kj2, still))
        .at(100, machine.opens(Slot::skill2))
        .at(106, machine.endAct())
        .at(109, machine.idle());
    // The backward leap with a shout; "跳招0" takes it from the shout on. Its wind and the one
    // the air attack before it added each strike with kj21 and kj22: the air attack's still
    // strikes as this leap starts from its window.
    repeats("kj21atm", 2);
    // This allowance and the one for "kj21atm" go together, since both boxes belong to the one
    // "kj2" clip. With a limit of 1 the second wind in the air at the same time would lose its
    // blows.
    repeats("kj22atm", 2);
    // The `zhao2` slot is open only on frame 110, as 111 closes it. The label "跳招0" enters on 112,
    // past the turn, so the leap keeps its facing. Frame 120 offers the same label on `skillAIR`,
    // which lets the leap restart from its shout, and the attack key leads to "砍60" only until
    // 122.
    move("砍技2", 110, M.leap(29))
        .enters("跳招0", 112)
        .at(110, machine.isApplyG(false), machine.writes(Slot::zhao2, "跳招0"))
        .at(111, turn(), machine.isApplyG(true), machine.closes(Slot::zhao2))
        .at(112, shout(), machine.movePercent(-0.5, -0.5))
        .at(113, nextShout(), machine.dampingPercent(0.03, 0.03), effect.dash())
        .at(114, effect.shake(5, 5), machine.addAttacker(kj2, still))
        .at(120, machine.opens(Slot::dash, "踏空"), machine.opens(Slot::skill2), machine.opens(Slot::skill1, "砍技11"),
            machine.opens(Slot::skillAIR, "跳招0"), machine.opens(Slot::bishaAIR), machine.isApplyG(false),
            machine.writes(Slot::attack, "砍60"))
        .at({121, 123, 125}, airChoice(false, true))
        .at(122, machine.isApplyG(true), machine.closes(Slot::attack))
        .at(127, machine.endAct())
        .at(137, machine.idle())
        .at(139, machine.idle());
}

}  // namespace gateFighter

namespace gateFighter {

// Builds the chain of attacks that one key plays through, then the shout skill and the armoured
// charge. Each link opens the attack slot for the next label only when its own blow is over: "砍1"
// strikes on 143 to 146 and opens on 148.
void GateClip::attackChain() {
    using kit::Slot;
    // Frame 141's script reads a counter no script sets and ends there: the frame has no row.
    move("砍1", 140, M.blow(20, {S.fist("k1atm", 3, 6)}))
        .at(140, turn())
        .at(142, machine.movePercent(0.8, 0), machine.dampingPercent(0.03, 0), effect.shake(3, 4))
        .at(146, machine.dampingPercent(1, 0))
        .at(148, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha))
        .at(153, machine.endAct())
        .at(159, machine.idle());
    // The box on 2 to 5 of the art strikes on frames 164 to 167. The next link opens on 170, so
    // pressing attack early doesn't cut the blow short.
    move("砍2", 162, M.blow(19, {S.fist("k2atm", 2, 5)}))
        .at(162, machine.movePercent(0.5, 0), machine.dampingPercent(0.02, 0), effect.dash())
        .at(163, effect.shake(4, 3))
        .at(167, machine.dampingPercent(1, 0))
        .at(170, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha), machine.opens(Slot::skill2))
        .at(176, machine.endAct())
        .at(180, machine.idle());
    // The super slot opens together with the next link on 190, two frames after the kick's box
    // closes on 188. If neither is used, the figure gets a last push on 197 and goes idle on the
    // next frame.
    move("砍3", 183, M.blow(16, {S.foot("k3atm", 2, 5)}))
        .at(183, machine.movePercent(0.6, 0), machine.dampingPercent(0.02, 0), effect.dash())
        .at(184, effect.shake(4, 4))
        .at(187, machine.dampingPercent(1, 0))
        .at(190, machine.opens(Slot::bishaSUPER), machine.opens(Slot::attack, "砍4"))
        .at(197, machine.movePercent(0.8, 0), machine.dampingPercent(0.2, 0))
        .at(198, machine.idle());
    // Unlike the links before it, this one leads on only if "k4" has hit, guarded or not. The test
    // is made once, on frame 209, so after a miss the chain ends here and the other slots remain
    // as ways out.
    move("砍4", 201, M.thrust(14, {S.fist("k4atm", 1, 4)}))
        .at(201, machine.movePercent(0.6, 0), machine.dampingPercent(0.01, 0), effect.dash())
        .at(202, effect.shake(4, 4), machine.addAttacker(a4, still))
        .at(206, machine.dampingPercent(1, 0))
        .at(209, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bishaUP), machine.opens(Slot::skill1), machine.opens(Slot::skill2),
            machine.opens(Slot::zhao2), when(fighter.justHit("k4", true), machine.opens(Slot::attack, "砍5")))
        .at(214, machine.idle());
    // The facing is set on 221 and the jump to the opponent made on 224, one frame before the
    // kick's box opens on 225 to 228. Moved any later, the blow would strike from where the
    // fighter stood before.
    move("砍5", 219, M.leap(28, {S.foot("k5atm", 6, 9, 140, 140)}))
        .at(219, machine.movePercent(0.8, 0), machine.dampingPercent(0.2, 0))
        .at(221, fighter.setDirectToTarget())
        .at(224, fighter.moveToTarget(-50, -80, true))
        .at(229, machine.addAttacker(a5, still))
        .at(230, machine.movePercent(-0.2, -0.5), machine.dampingPercent(0.01, 0.02), effect.dash())
        .at(231, effect.shake(4, 4))
        .at(238, machine.opens(Slot::dash, "踏空"), machine.opens(Slot::attack, "砍6"), machine.opens(Slot::skillAIR),
            machine.opens(Slot::bishaAIR))
        .at(241, machine.endAct())
        .at(246, machine.idle());
    // A short link without a hit box. No x is passed on 253, so only the height is brought to the
    // opponent's before the jump into "砍61", which does the striking.
    move("砍6", 249, kit::airborne(M.blow(6), L::look().air))
        .at(249, fighter.loseHp(1))
        .at(253, fighter.moveToTarget(std::nullopt, 0, false))
        .at(254, machine.gotoAndPlay("砍61"));
    // The strike from behind: the engine's moveToTarget keeps the fighter on the stage's
    // inner side of an opponent near either end.
    move("砍61", 257, M.thrust(36))
        .at(257, fighter.moveToTarget(150, 0, true))
        .at(258, shout(), machine.movePercent(0.45, 0), machine.dampingPercent(0.02, 0), fighter.loseHp(15))
        .at(259, nextShout())
        .at(262, effect.dash())
        .at(263, machine.dampingPercent(1, 0), effect.shine(0xFFFFFF), effect.shake(5, 5), machine.addAttacker(a61, still),
            machine.addAttacker(a6, still))
        .at(271, machine.opens(Slot::zhao3), machine.opens(Slot::skill2))
        .at(292, machine.endAct())
        .at(293, machine.idle());
    // The shout skill is skill 1 (down and attack, "砍技1"), as standing and the chain open it.
    move("砍技1", 294, M.thrust(28))
        .at(294, shout())
        .at(295, nextShout())
        .at(297, machine.movePercent(0.4, 0), machine.dampingPercent(0.02, 0), fighter.loseHp(15))
        .at(299, machine.dampingPercent(0.02, 0), effect.shine(0xFFFFFF), effect.shake(5, 5), machine.addAttacker(sj1, still))
        .at(307, machine.opens(Slot::skill1, "砍技10"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha),
            machine.opens(Slot::dash, "瞬步"))
        .at(315, machine.endAct())
        .at(318, machine.idle());
    // The armoured charge, held with down and skill; a check that finds it let go releases it.
    const kit::Test charging = [this] { return root<GateRoot>().checkKey("zhao2", "self", true, 0); };
    // Five checks, on every second frame from 323 to 331, ask whether the keys are still held.
    // Letting go by then branches to "招21", which costs 20 health. A charge held past 331 can no
    // longer be released early: it pays 50, gives 10 qi and adds the blast on 337. The steel body
    // covers frames 324 to 349.
    move("招2", 323, M.gather(38))
        .at({323, 325, 327, 329, 331}, unless(charging, machine.gotoAndPlay("招21")))
        .at(324, machine.setSteelBody(true), effect.endGlow())
        .at(335, machine.addQi(10), fighter.loseHp(50))
        .at(336, effect.shine(0xFFFFFF), effect.shake(8, 8))
        .at(337, machine.addAttacker(ts, still))
        .at(349, machine.setSteelBody(false))
        .at(352, machine.opens(Slot::skill2), machine.opens(Slot::skill1))
        .at(360, machine.endAct())
        .at(361, machine.idle());
    // The early release adds the same "ts" blast as the full charge, two frames after it starts.
    // Its gain is in the follow-ups: from 373 a dash, a jump, other skills and three supers can
    // all take over.
    move("招21", 362, M.thrust(23))
        .at(362, fighter.loseHp(20), machine.opens(Slot::skill2), machine.opens(Slot::skill1))
        .at(364, machine.addAttacker(ts, still))
        .at(365, effect.shine(0xFFFFFF), effect.shake(5, 5))
        .at(373, machine.opens(Slot::skill2), machine.opens(Slot::skill1), machine.opens(Slot::dash, "瞬步"),
            machine.opens(Slot::jump), machine.opens(Slot::zhao1, "招1"), machine.opens(Slot::zhao3, "招3"),
            machine.opens(Slot::bisha, "必杀", 100), machine.opens(Slot::bishaUP, "上必杀", 100),
            machine.opens(Slot::bishaSUPER, "超必杀", 300))
        .at(381, machine.endAct())
        .at(385, machine.idle());
}

// Builds the five air steps from one table and the landing they share.
void GateClip::airSteps() {
    // One row gives a step's label, its first frame, its push and its damping. A negative `my`
    // goes up, so "踏空_45" with 1 and -1 rises forward. The labels must match those airChoice jumps
    // to.
    struct AirStep {
        const char* label;
        int first;
        double mx, my, dx, dy;
    };
    // Every step uses frames f to f + 15, so rows must start at least 16 apart; the tightest here
    // are 391 and 407. For "踏空_45", f is 407: the push comes on 408, the count on 409, the choices
    // on 414, 416 and 418, and idle on 422.
    for (const AirStep& s : {AirStep{"踏空", 391, 1.5, -0.05, 0.1, 0.1}, AirStep{"踏空_45", 407, 1, -1, 0.1, 0.1},
                          AirStep{"踏空_90", 425, 0, -1, 0, 0.1}, AirStep{"踏空_-45", 442, 1, 1, 0.1, 0.1},
                          AirStep{"踏空_-90", 459, 0, 1, 0, 0.1}}) {
        const int f = s.first;
        // The count is raised on f + 2, before the first choice on f + 7, so a step has already
        // counted itself when the limit is tested. The turn on f comes before the push, which lets
        // the keys held at that moment settle the facing first.
        move(s.label, f, kit::airborne(M.dash(), L::look().air))
            .at(f, machine.setTouchFloor("落地", true), machine.isApplyG(true), fighter.setCross(true), turn())
            .at(f + 1, machine.movePercent(s.mx, s.my), effect.dash(), effect.shake(1, 1))
            .at(f + 2, takong.add(1))
            .at(f + 5, machine.dampingPercent(s.dx, s.dy))
            .at(f + 7, chainedChoice(), machine.setAirAllAct())
            .at({f + 9, f + 11}, chainedChoice())
            .at(f + 13, machine.endAct())
            .at(f + 15, machine.idle());
    }
    // The label that all five air steps hand to setTouchFloor: touching the ground cuts a step
    // short and plays these frames.
    move("落地", 475, M.crouch())
        .at(476, machine.endAct())
        .at(477, machine.idle());
}

// Sets up the rising skill, the short dash into "砍61" and the air strikes that share the counter
// `wjSj`.
void GateClip::chargeAndDashStrikes() {
    using kit::Slot;
    // Setting `wjSj` to 1 makes the next "砍技11" switch to its twin. The voice plays on about four
    // tries in ten, and only while `shoutCount` is at most 1, that is, with no shout since the
    // last walk. The isNumber test keeps an unset count from passing as a low one, and the sound
    // is made on 478 so that it exists on 479.
    move("招1", 478, M.leap(20, {S.fist("zh1atm", 2, 5, 130, 130)}))
        .at(478, turn(), newSound("wj2", "WJ2"))
        .at(479, wjSj.set(1), effect.dash(),
            when([this] { return rt::random() > 0.6 && rt::getIfSet(*home.require(), "shoutCount").isNumber() && shoutCount <= 1; },
                 play("wj2")),
            machine.addAttacker(kj2, still))
        .at(480, fighter.loseHp(10), machine.movePercent(1, -1), machine.dampingPercent(0.02, 0.03), effect.shake(4, 4))
        .at(486, machine.dampingPercent(0.04, 0.06))
        .at(490, machine.opens(Slot::attackAIR, "跳砍"), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR, "空中必杀", 100),
            machine.opens(Slot::dash, "踏空"))
        .at(494, machine.dampingPercent(0.2, 0.3))
        .at(497, machine.endAct())
        .at(498, machine.idle());
    // A shortcut into the end of the attack chain: after a small cost it jumps to "砍61" without
    // the links before it. The air barrage offers it on its super key.
    move("必杀0", 499, M.dash())
        .at(505, machine.addQi(5), fighter.loseHp(5))
        .at(506, machine.gotoAndPlay("砍61"));
    // The push of 510 lasts one frame before 511 replaces it with a level one. With gravity
    // switched off in between, the figure hops up and then flies straight.
    move("跳砍", 507, kit::airborne(M.thrust(14, {S.fist("tkatm", 4, 7, 150, 120)}), L::look().air))
        .at(509, effect.dash(), fighter.loseHp(10), machine.addQi(5))
        .at(510, machine.movePercent(0.5, -1), machine.dampingPercent(0.01, 0.1), machine.isApplyG(false), effect.shake(3, 3))
        .at(511, machine.movePercent(1, 0), fighter.setCross(true), effect.dash())
        .at(519, machine.endAct(), machine.dampingPercent(0.05, 0))
        .at(521, machine.idle());
    // The air dash strike and its twin, which its count turns the next one into.
    const kit::Test dashHeld = held("dash");
    // The strike and its twin alternate by `wjSj`. From 0, this move raises it to 1; the next use
    // finds 1 on frame 529, jumps to the twin and gets 2; the one after plays here again and
    // reaches 3. There the count stays, and "砍技10" no longer offers this strike. The check has to
    // come before the add on 530, or a first use would see its own count.
    move("砍技11", 522, kit::airborne(M.thrust(24, {S.fist("kj11atm", 8, 11, 150, 120)}), L::look().air))
        .at(529, when(wjSj.is(1), machine.gotoAndPlay("砍技111")))
        .at(530, when(wjSj.below(3), wjSj.add(1)), turn(), machine.isApplyG(false), machine.movePercent(1.8, 0),
            machine.dampingPercent(0.04, 0), effect.dash())
        .at(531, machine.addQi(10), fighter.loseHp(15), effect.shake(4, 4))
        .at(535, machine.dampingPercent(0.06, 0))
        .at(540, machine.opens(Slot::skill2, "砍技2"), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR, "空中必杀"),
            machine.opens(Slot::attackAIR, "跳砍"), machine.dampingPercent(0.1, 0), machine.isApplyG(true))
        .at({541, 543}, when(dashHeld, airChoice(true, true)))
        .at(545, machine.endAct())
        .at(546, machine.idle());
    // Repeats the other strike from its push onward, 18 frames later: 530 becomes 548 and 540
    // becomes 558. The wind-up is dropped, so its box opens on 548, one frame in, instead of
    // eight. Changes to the speed, cost or openings of one belong in both if the twins are to stay
    // alike.
    move("砍技111", 547, kit::airborne(M.thrust(18, {S.fist("kj11atm", 1, 4, 150, 120)}), L::look().air))
        .at(547, when(wjSj.below(3), wjSj.add(1)))
        .at(548, turn(), machine.isApplyG(false), machine.movePercent(1.8, 0), machine.dampingPercent(0.04, 0), effect.dash())
        .at(549, machine.addQi(10), fighter.loseHp(15), effect.shake(4, 4))
        .at(553, machine.dampingPercent(0.06, 0))
        .at(558, machine.opens(Slot::skill2, "砍技2"), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR, "空中必杀"),
            machine.opens(Slot::attackAIR, "跳砍"), machine.dampingPercent(0.1, 0), machine.isApplyG(true))
        .at({559, 561}, when(dashHeld, airChoice(true, true)))
        .at(563, machine.endAct())
        .at(564, machine.idle());
    // The air strike the backward leap offers on its attack key.
    move("砍60", 565, kit::airborne(M.blow(12, {S.foot("tkatm", 3, 6, 140, 120)}), L::look().air))
        .at(576, machine.idle());
}

}  // namespace gateFighter

namespace gateFighter {

// Builds the held power-up, the strike it turns into when released, and the chase and slam that
// follow if that strike hits.
void GateClip::powerUpAndChase() {
    using kit::Slot;
    // The power-up charge, held with up and skill; while the cool-down runs it turns into
    // the release strike at once.
    const kit::Test charging = [this] { return root<GateRoot>().checkKey("zhao3", "self", true, 0); };
    // Tested on 583 and then on every second frame from 585 to 599. Only keys held through all
    // nine checks reach the power-up on 602. On 583 a `wu` of 1 forces the same jump even with the
    // keys held, so the power-up can't be had again while that lasts.
    const kit::Step release = unless(charging, machine.gotoAndPlay("招300"));
    move("招3", 577, M.gather(30))
        .at(583, release, when(wu.is(1), machine.gotoAndPlay("招300")))
        .every(585, 599, 2, release)
        .at(601, machine.endAct())
        .at(602,
            [this] {
                // The own sprite is looked up on the frame itself, and its absence is an error.
                // The "cd" clip is added by the same frame after this step, so a release before
                // 602 starts no cool-down.
                const auto own = root<GateRoot>().selfMain();
                if (!own) throw rt::ScriptError("gateFighter: no own sprite for the power-up");
                rt::Value(rt::ObjectPtr(own)).call("getBuffCtrl").call("attackUp", {0.3, 8});
            },
            machine.addAttacker(kj2, still), machine.addAttacker(cd, still))
        .at(603, machine.setMove())
        .at(607, machine.idle());
    // The box strikes on 609 to 612 and the result is read on 617. A hit goes on to the chase at
    // "招30"; a miss leaves the super slot on 621 and then idle.
    move("招300", 608, M.thrust(18, {S.fist("zh3atm", 1, 4, 150, 120)}))
        .at(609, machine.movePercent(0.8, 0), machine.dampingPercent(0.05, 0), fighter.loseHp(10), machine.addQi(5))
        .at(611, effect.dash())
        .at(612, effect.shine(0xFFFFFF), effect.shake(4, 4))
        .at(617, machine.justHitToPlay("zh3", "招30", false, false))
        .at(621, machine.opens(Slot::bishaSUPER, "超必杀", 300))
        .at(625, machine.endAct())
        .at(626, machine.idle());
    // The chase: the fighter keeps jumping onto the launched opponent, grabs it and drops
    // with it until the landing plays the slam.
    const kit::Step onto = seq(fighter.moveToTarget(-5, 0, true), machine.isApplyG(false));
    // From 636 to 670 the fighter is put back onto the opponent every second frame, with gravity
    // off each time, so it keeps up with a flying body. On 680 gravity returns, and the hidden
    // opponent is tied to the point "fff". Frames 677 to 688 then loop, renewing that hold and the
    // push down, until the ground leads to "招32".
    move("招30", 627, kit::airborne(M.leap(61), L::look().air))
        .enters("招31", 677)
        .at(629, machine.addQi(10), fighter.loseHp(5))
        .at(630, effect.dash())
        .at(636, onto, effect.shadow(255, 0, 0))
        .every(638, 670, 2, onto)
        .at(676, fighter.moveToTarget(-5, 0, true))
        .at(680, machine.setTouchFloor("招32", true), view.targetHidden(), machine.moveTarget({.followmc = "fff"}),
            effect.shadow(200, 0, 0), machine.isApplyG(true))
        .at(681, machine.movePercent(0, 2))
        .at(688, machine.loop("招31"));
    // Frame 689 undoes what the fall set up: the opponent is shown again and the shadow ended. The
    // move's own blow comes at once, and the "bb" clip added here brings two more on its frames 6
    // and 12.
    move("招32", 689, M.thrust(13, {S.around("zh32atm", 0, 3)}))
        .at(689, view.targetShown(), machine.dampingPercent(0, 0.1), effect.shine(0xFFFFFF), effect.shake(10, 10), fighter.loseHp(10),
            effect.endShadow(), machine.addAttacker(bb, still))
        .at(690, machine.movePercent(-0.5, -0.9), machine.dampingPercent(0, 0.05))
        .at(701, machine.idle());
}

// Builds the two throws and the supers begun on the ground, each a strike whose hit decides
// whether the longer part follows.
void GateClip::superRush() {
    using kit::Slot;
    // Two boxes with ids of their own strike on 703 to 705 and 707 to 710. Each can have its own
    // power and reaction, the first to hold the opponent and the second to end the throw.
    move("摔1", 702, M.thrust(16, {S.fist("sh1atm", 1, 3, 110, 110), S.fist("sh12atm", 5, 8, 130, 120)}))
        .at(704, machine.addQi(5))
        .at(709, fighter.setCross(true))
        .at(718, machine.idle());
    move("摔2", 719, M.thrust(33, {S.fist("sh2atm", 1, 3, 110, 110), S.fist("sh22atm", 10, 13, 140, 130)}))
        .at(732, machine.addQi(5))
        .at(747, machine.opens(Slot::bishaSUPER, "超必杀", 300))
        .at(752, machine.idle());
    // The turn on 773 lets the player aim again after the pause, just before the push on 776. The
    // fist strikes from 775 to 778, and 785 reads the result: a hit plays "必杀1", a miss ends in
    // idle on 792.
    move("必杀", 753, M.thrust(39, {S.fist("bsatm", 22, 25, 170, 140)}))
        .at(755, effect.bisha(false, "骁1"), fighter.loseHp(30))
        .at(773, turn(), effect.bisha(false, "骁1"))
        .at(774, effect.endBisha())
        .at(775, fighter.setCross(true), effect.shake(5, 5), effect.shine(0xFFFFFF), effect.dash())
        .at(776, machine.movePercent(1.8, 0), machine.dampingPercent(0.05, 0))
        .at(785, machine.justHitToPlay("bs", "必杀1", false, false))
        .at(786, machine.dampingPercent(0.4, 0))
        .at(789, machine.endAct())
        .at(792, machine.idle());
    // Both voices are made on 794 before one is picked by an even draw. The fighter stays on the
    // opponent from 802, moves off to 120, 100 on 851 and pushes ahead on 861. The box of "bs1"
    // and the "bsx" clip both start on 862, so the position set on 851 decides whether they reach.
    move("必杀1", 793, M.thrust(96, {S.fist("bs1atm", 69, 72, 200, 160)}))
        .at(794, fighter.loseHp(10), newSound("iyoung", "IYoung"), newSound("iyoung1", "IYoung1"),
            either([] { return rt::random() > 0.5; }, play("iyoung"), play("iyoung1")))
        .at(798, machine.dampingPercent(0.4, 0))
        .at(799, machine.isApplyG(false))
        .at(802, fighter.moveToTarget(-1, 0, true))
        .at(803, effect.startShake(3, 3))
        .at(846, effect.endShake())
        .at(851, fighter.loseHp(10), fighter.moveToTarget(120, 100, true))
        .at(852, machine.movePercent(-0.5, 0), machine.dampingPercent(0.02, 0))
        .at(854, effect.bisha(false, "骁1"))
        .at(860, effect.endBisha())
        .at(861, machine.movePercent(0.5, 0), machine.dampingPercent(0.03, 0))
        .at(862, machine.addAttacker(bsx, still))
        .at(865, machine.dampingPercent(0.1, 0))
        .at(866, effect.shake(5, 5), effect.shine(0xFFFFFF), effect.dash())
        .at(884, machine.endAct())
        .at(889, machine.idle());
    // The carry finisher: a hit of "itz1", guarded or not, carries the opponent through the
    // dimming and the slow-motion blast.
    const kit::Step carry = when(fighter.justHit("itz1", true), machine.moveTarget({.followmc = "xxx"}));
    // The box is open from 890 to 893, and the catch is tried on 891 and again on 900, after the
    // dimming. The blast added on 908 strikes three times, and frame 914 makes the opponent
    // hittable again in the midst of it.
    move("上必杀", 890, M.gather(46, {S.around("itz1atm", 0, 3, 200, 160)}))
        .at(891, carry)
        .at(892, effect.bisha(false, "骁1"), fighter.loseHp(50))
        .at(899, effect.endBisha())
        .at(900, carry)
        .at(901, effect.slowDown(0.6))
        .at(908, machine.addAttacker(bsxx, still))
        .at(911, effect.shake(16, 16), effect.shine(0xFFFFFF), effect.dash())
        .at(914, fighter.targetHittable())
        .at(930, machine.endAct())
        .at(932, machine.idle());
}

// Builds the supers that start in the air, the plunge that follows a landing, and the intro.
void GateClip::airSupers() {
    using kit::Slot;
    // Frames 942 to 946 repeat until the ground is touched, which plays "必杀跳招2" on 947. The push
    // and the landing label are set on 941, outside the loop, so they are given once. A hit of
    // "tz1" ties the opponent to "xxx" during the dive, and a hit of "itz1" does so on landing.
    move("必杀跳招0", 937, kit::airborne(M.leap(18, {S.foot("tz1atm", 2, 4), S.foot("itz1atm", 5, 8, 150, 130)}), L::look().air))
        .enters("必杀跳招1", 942)
        .enters("必杀跳招2", 947)
        .at(937, effect.bisha(false, "骁1"), effect.endBisha(), fighter.loseHp(50))
        .at(938, turn(), machine.movePercent(0, -0.3), machine.dampingPercent(0, 0.01))
        .at(939, effect.shake(3, 3))
        .at(940, fighter.setCross(true), effect.dash())
        .at(941, machine.setTouchFloor("必杀跳招2", true), when(fighter.justHit("tz1", true), machine.moveTarget({.followmc = "xxx"})),
            machine.movePercent(2, 1.1))
        .at(946, machine.gotoAndPlay("必杀跳招1"))
        .at(947, when(fighter.justHit("itz1", true), machine.moveTarget({.followmc = "xxx"})), machine.dampingPercent(1, 1))
        .at(948, effect.shake(5, 5), machine.addAttacker(bstz, still))
        .at(955, machine.gotoAndPlay("必杀坠岳"));
    // Each landing of the dive above ends here. The small hop on 976 and 979 lifts the figure off
    // the ground before the bolt and the piercing shot are added, one frame apart.
    move("必杀坠岳", 956, M.thrust(36))
        .at(962, effect.bisha(false, "骁1"), fighter.loseHp(50))
        .at(975, effect.endBisha())
        .at(976, machine.movePercent(-0.3, -0.5), machine.dampingPercent(0, 0.01))
        .at(979, machine.movePercent(-0.3, 0), machine.dampingPercent(0.02, 0), effect.shine(0xFFFFFF), effect.shake(8, 8),
            machine.addAttacker(ZH, still))
        .at(980, machine.addAttacker(XX, still))
        .at(991, machine.endAct())
        .at(992, machine.idle());
    // The air barrage: two small bullets on two frames of every three (74 of "kbs", each
    // striking once), a large one to close.
    repeats("kbsatm", 74);
    const auto shot = [this](const kit::Child& source, double spread) {
        // This step is built only for its uses and places, which the returned step passes on. The
        // lambda alone would not tell which child it fires.
        const kit::Step shape = machine.fire(source, {});
        return kit::Step(
            [this, name = source.name, spread] {
                // Drawn at each shot, so the bullets scatter; a plain `fire` step would fix one
                // speed when the move is built. With a spread of 9 and a draw of 0.25, r is -4.5
                // and the vertical start speed 8.5.
                const double r = -spread + 2 * spread * rt::random();
                // The closing parentheses run the step at once, inside the one being played.
                machine.fire(name, {.x = kit::Speed{.start = 15, .hit = 0}, .y = kit::Speed{.start = 13 + r}, .hold = 2, .hits = 1, .hp = 50})();
            },
            shape.uses(), false, shape.places());
    };
    // The two supers that cost nothing here can be taken only on frame 998, since 999 closes them.
    // The small bullets come in pairs on 18 frames from 1013, 18 from 1014 and once more on 1067:
    // 37 pairs, the 74 allowed above, so a change to these spans must change that number. The
    // `hitok` watch runs from 1010 to 1070 and keeps making the opponent hittable, so that one
    // bullet's hit doesn't shield it from the next.
    move("空中必杀", 993, kit::airborne(M.gather(87), L::look().air))
        .at(998, machine.isApplyG(false), machine.writes(Slot::bishaUP, "必杀0"), machine.cost(Slot::bishaUP, 0),
            machine.writes(Slot::bishaSUPER, "必杀跳招0"), machine.cost(Slot::bishaSUPER, 0))
        .at(999, machine.isApplyG(true), machine.closes(Slot::bishaUP), machine.closes(Slot::bishaSUPER))
        .at(1000, effect.bisha(false, "骁1"), fighter.loseHp(50))
        .at(1010, effect.endBisha(), hitok.start())
        .at(1011, machine.setAirMove(true))
        .at(1012, effect.shake(4, 4), machine.isApplyG(false))
        .every(1012, 1068, 8, effect.shine(0xFFFFFF), effect.startShake(3, 4))
        .every(1013, 1066, 3, shot(kbs, 9), shot(kbs, 7))
        .every(1014, 1065, 3, shot(kbs, 9), shot(kbs, 7))
        .at(1067, shot(kbs, 7), shot(kbs, 7))
        .every(1013, 1069, 8, effect.dash())
        .at(1070, hitok.stop())
        .at(1073, machine.fire(kbs1, {.x = kit::Speed{.start = 15, .hit = 3}, .y = kit::Speed{.start = 15, .hit = 3}, .hold = 2, .hits = 1, .hp = 200}))
        .at(1079, machine.endAct())
        .at(1080, machine.idle());
    move("开场", 1081, M.intro())
        .at(1089, machine.idle());
}

}  // namespace gateFighter

namespace gateFighter {

// Builds the ultimate's opening strike, the carried combo a hit leads to, and the other version
// played when the key stays held. In the combo the opponent is caught on 1178 and released on
// 1287, one frame before the closing blast is added.
void GateClip::ultimate() {
    // Frame 1103 is the fork: with the key still held the move switches to "超必杀001", otherwise it
    // strikes on 1124 to 1127. The steel body covers that strike and is taken off on 1154, before
    // the result is read on 1155, so the combo doesn't start with it.
    move("超必杀", 1090, M.thrust(79, {S.fist("cbs002atm", 34, 37, 170, 150)}))
        .at(1090, effect.bisha(false, "骁3"))
        .at(1103, when([this] { return root<GateRoot>().checkKey("bishaSUPER", "self", true, 0); }, machine.gotoAndPlay("超必杀001")))
        .at(1123, effect.endBisha())
        .at(1124, machine.setSteelBody(true), effect.endGlow(), effect.shine(0xFFFFFF), effect.shake(6, 6))
        .at(1126, effect.startShake(4, 4))
        .at(1153, effect.endShake())
        .at(1154, machine.setSteelBody(false))
        .at(1155, machine.justHitToPlay("cbs002", "超必杀002", false, false))
        .at(1164, machine.endAct())
        .at(1168, machine.idle());
    // The carried combo: the opponent held at "xxx" through five blows and a slow-motion close.
    move("超必杀002", 1169,
         M.gather(142, {S.around("cbs001atm", 14, 16), S.around("cbs1atm", 25, 27), S.around("cbs003atm", 37, 39), S.around("cbs004atm", 48, 50),
                        S.around("cbs0atm", 90, 92), S.around("cbs005atm", 117, 119)}))
        .at(1174, view.focusTarget(1))
        .at(1175, machine.isApplyG(false))
        .at(1176, fighter.moveToTarget(-1, 0, true))
        .at(1178, machine.moveTarget({.followmc = "xxx"}))
        .at({1184, 1195, 1207, 1218}, effect.shine(0xFFFFFF), effect.shake(8, 8))
        .at(1250, view.focusTarget(4))
        .at(1255, effect.slowDown(0.6))
        .at(1259, view.focusTarget(1))
        .at(1260, effect.shine(0xFFFFFF), effect.shake(8, 8))
        .at(1262, effect.startShake(7, 7))
        .at(1286, effect.endShake())
        .at(1287, effect.endBisha(), machine.release())
        .at(1288, machine.addAttacker(bbb, still))
        .at(1301, machine.endAct())
        .at(1311, machine.idle());
    // Two strikes, on 1339 to 1342 and 1357 to 1360, are both read on 1370. Either one is enough
    // to start the final move, and as both name the same label their order doesn't matter.
    move("超必杀001", 1312, M.thrust(63, {S.fist("cbs00atm", 27, 30, 180, 150), S.fist("cbsatm", 45, 48, 180, 150)}))
        .at(1318, effect.bisha(false, "骁1"))
        .at(1337, effect.endBisha())
        .at(1339, effect.shine(0xFFFFFF), effect.shake(6, 6))
        .at(1370, machine.justHitToPlay("cbs", "超必杀1", false, false), machine.justHitToPlay("cbs00", "超必杀1", false, false))
        .at(1374, machine.endAct())
        .at(1375, machine.idle());
}

// Builds the final move and its aftermath, then the reactions to being hit, the two win poses and
// the defeat.
void GateClip::finalMove() {
    using kit::Slot;
    // The order of the losses matters. The power is set on 1565, after the smaller costs of 1379
    // and 1556, and the box that uses it opens on 1567. The great loss on 1578 comes after the
    // blow; taken earlier, it would raise the power to nearly the opponent's full health. `hplose`
    // stops there as well. `yujin` is 1 from 1379, so if the move is broken off, the next stand
    // leads into "复活". `pairA` and `pairB` choose which figures and sounds appear on the way.
    move("超必杀1", 1376, M.gather(220, {S.around("cbs2atm", 191, 194, 240, 200)}))
        .at(1379, yujin.set(1), fighter.loseHpPercent(0.05), effect.shine(0xFFFFFF), effect.shake(3, 3))
        .at(1381, view.focusSelf(1.5))
        .at(1394, effect.shine(0xFFFFFF), effect.shake(12, 12))
        .at(1424, effect.bishaUnregistered(false, "0"))
        .at(1425, view.focusSelf(1.5), effect.shine(0xFFFFFF), effect.startShake(7, 7))
        .at(1438, newSound("tmk", "TMK"), when(pairB.is(1), play("tmk")))
        .at({1440, 1466}, showWhen("pairB", pairB.is(1)))
        .at(1443, newSound("pimo", "PIMO"), when(pairA.is(1), play("pimo")))
        .at(1447, newSound("vsr", "VSR"), when(pairB.is(1), play("vsr")))
        .at({1452, 1473}, showWhen("pairA", pairA.is(1)))
        .at(1465, newSound("qiy", "QIY"), when(pairA.is(1), play("qiy")))
        .at(1467, effect.shake(10, 10))
        .at(1486, effect.endShake())
        .at(1489, effect.endBisha(), fighter.moveToTarget(-30, 0, true))
        .at(1490, effect.bishaUnregistered(false, "0"))
        .at(1491, view.focusTarget(2.5))
        .at(1523, effect.endBisha(), fighter.moveToTarget(-24, 0, true), view.focusTarget(3))
        .at(1524, view.focusTarget(3), effect.slowDown(0.6))
        .at(1527, effect.shake(8, 8))
        .at(1529, machine.movePercent(2, 0), effect.startShake(7, 8))
        .at(1530, view.focusTarget(3))
        .at(1541, screen.show("lcbs", kit::make<LsiClip>))
        .at(1556, fighter.loseHpPercent(0.1))
        .at(1560, effect.endShake())
        .at(1561, machine.dampingPercent(0.05, 0))
        .at(1565, setFinalPower())
        .at(1566, machine.dampingPercent(0.1, 0))
        .at(1567, view.focusTarget(2), machine.addAttacker(bbb, still))
        .at(1568, effect.shine(0xFFFFFF), effect.shake(8, 8))
        .at(1575, machine.movePercent(-1.5, 0), machine.dampingPercent(0.05, 0))
        .at(1576, effect.endBisha(), machine.addAttacker(bbb, still))
        .at(1578, fighter.loseHpPercent(0.99), hplose.stop())
        .at(1579, newSound("nemesis", "NEMESIS"), newSound("nonemesis", "NONEMESIS"), newSound("nonemesis1", "NONEMESIS1"),
            newSound("nonemesis2", "NONEMESIS2"))
        .at(1581, closingVoice())
        .at(1582, yujin.set(1), when(fighter.targetStateBetween(62, 62), [this] { machine.ref().call("doWin"); }),
            when(fighter.targetStateBetween(30, 30), [this] { machine.ref().call("doWin"); }))
        .at(1595, machine.endAct())
        .at(1596, machine.gotoAndPlay("余烬"));
    // Clearing `yujin` on 1602 ends the state the final move set, so a later stand doesn't go into
    // "复活" as well.
    move("余烬", 1597, M.lose())
        .at(1602, yujin.set(0))
        .at(1626, machine.idle());
    // The hold while the opponent lives: the pose stays until the next label change.
    move("余烬1", 1627, M.lose())
        .at(1632, unless(fighter.targetStateBetween(30, 30), machine.stop()))
        .at(1633, when(fighter.targetStateBetween(62, 62), machine.idle()))
        .held();
    // Only a pose, held until another label is played. The ember look isn't set here but in the
    // knockdown moves below.
    move("被打", 1634, M.hurt()).held();
    // Each of the knockdown labels chooses its look itself, because the fight can enter one
    // directly without playing those before it.
    move("击飞", 1657, M.air()).at(1657, emberLook()).held();
    move("击飞_落", 1670, M.air()).at(1670, emberLook()).held();
    move("击飞_弹", 1675, M.lying()).at(1675, emberLook()).held();
    move("击飞_倒", 1685, M.lying()).at(1685, emberLook()).held();
    // A super broken off by a hit may not have reached its own endBisha, so getting up ends the
    // dimming on 1710.
    move("击飞_起", 1694, M.getUp())
        .at({1694, 1703}, emberLook())
        .at(1704, machine.movePercent(0.5, 0))
        .at(1710, effect.endBisha())
        .at(1711, machine.idle());
    // The look is chosen on 1719, two frames before idle, and not on the first frame as in the
    // knockdown moves.
    move("起身", 1712, M.getUp())
        .at(1719, emberLook())
        .at(1721, machine.idle());
    // Three flashes come with growing shakes of 5, 7 and 10. endWanKai has to run on 1841 before
    // the move goes idle.
    move("万解", 1722, M.gather(122))
        .at(1752, effect.shine(0x1ADB00), effect.shake(5, 5))
        .at(1781, effect.shine(0x66CCFF), effect.shake(7, 7))
        .at(1803, effect.shine(0xA80000), effect.shake(10, 10))
        .at(1841, effect.endWanKai())
        .at(1844, machine.idle());
    // Either test switches to the other win pose: `yujin` at 1 on frame 1884, or the opponent's
    // marker one frame later. Without the stop on 1961 the playhead would run on into that pose,
    // which starts on 1962.
    move("胜利", 1845, M.win())
        .at(1884, when(yujin.is(1), machine.gotoAndPlay("胜利1")))
        .at(1885, when(opponentMarked("IS_ascendant"), machine.gotoAndPlay("胜利1")))
        .at(1961, machine.stop());
    // The stop on 2009 keeps this pose from running into the defeat, which begins on the next
    // frame.
    move("胜利1", 1962, M.win())
        .at(2009, machine.stop());
    // Stops on 2025, one frame short of the timeline's end, so the defeat pose stays and the
    // timeline can't wrap round to standing.
    move("失败", 2010, M.lose())
        .at(2025, machine.stop());
}

}  // namespace gateFighter
