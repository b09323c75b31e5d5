/*
 * Builds the character clip from one table: `spans()` gives the labels, lengths, hit boxes and
 * endings, and frame numbers are sums over it. The constructor lays out boxes, labels and endings,
 * then `scripts()` adds the moves' own actions at offsets from `frameOf`. Those actions reach the
 * engine through the controllers kept on the parent root, looked up when the frame runs, since
 * there is no parent during construction.
 */
#include "TestCharacterClip.h"

#include <string_view>

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestRangeBoxes.h"
#include "fighter/FighterMain.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/ScriptError.h"
#include "tests/support/Shapes.h"

namespace testfighter {

using qarn::MovieContract;
using testsupport::box;

// The order fixes the frame numbers: inserting or lengthening a span shifts all later ones, which
// stays harmless as long as frames are found through `frameOf`. A span with a hit box needs at
// least three frames, because its first and last go without the box.
const std::vector<TestCharacterClip::Span>& TestCharacterClip::spans() {
    static const std::vector<Span> list{
        {"站立", 1, nullptr, Span::Hold},      {"走", 4, nullptr, Span::Loop},
        {"防御", 3, nullptr, Span::Hold},      {"防御恢复", 2, nullptr, Span::Hold},
        {"起跳", 2, nullptr, Span::Hold},      {"跳", 2, nullptr, Span::Hold},
        {"跳中", 2, nullptr, Span::Hold},      {"落", 2, nullptr, Span::Hold},
        {"落地", 3, nullptr, Span::Idle},      {"被打", 7, nullptr, Span::Hold},
        {"击飞", 2, nullptr, Span::Hold},      {"击飞_落", 2, nullptr, Span::Hold},
        {"击飞_弹", 2, nullptr, Span::Hold},   {"击飞_倒", 2, nullptr, Span::Hold},
        {"击飞_起", 3, nullptr, Span::Idle},   {"起身", 3, nullptr, Span::Idle},
        {"开场", 6, nullptr, Span::Idle},      {"胜利", 4, nullptr, Span::Stop},
        {"失败", 4, nullptr, Span::Stop},      {"瞬步", 3, nullptr, Span::Idle},
        {"砍1", 6, "k1atm", Span::Idle},       {"砍技1", 6, nullptr, Span::Idle},
        {"砍技2", 6, "kj2atm", Span::Idle},    {"招1", 6, nullptr, Span::Idle},
        {"招2", 6, nullptr, Span::Idle},       {"招3", 6, "z3atm", Span::Idle},
        {"摔1", 8, "s1atm", Span::Idle},       {"摔2", 6, "s2atm", Span::Idle},
        {"必杀", 8, "bsatm", Span::Idle},      {"上必杀", 6, "sbsatm", Span::Idle},
        {"超必杀", 8, "cbsatm", Span::Idle},   {"跳砍", 4, "tkatm", Span::Idle},
        {"跳招", 4, "tzatm", Span::Idle},      {"空中必杀", 4, "kbsatm", Span::Idle},
        {"万解", 6, nullptr, Span::Hold},      {"万解W", 2, nullptr, Span::Hold},
        {"万解S", 2, nullptr, Span::Hold},
    };
    return list;
}

namespace {

// The base class needs the length before this clip exists, so it comes from the static table; the
// present lengths add up to 153.
int clipLength() {
    int total = 0;
    for (const auto& s : TestCharacterClip::spans()) total += s.length;
    return total;
}

}  // namespace

// Adds up the lengths before the label, counting frames from 1. "站立" is frame 1 and takes one
// frame, "走" is 2 to 5, so "防御" starts on 6. An unknown label throws, so a misspelt name shows up
// while the clip is being built.
int TestCharacterClip::frameOf(std::string_view label) {
    int f = 1;
    for (const auto& s : spans()) {
        if (label == s.label) return f;
        f += s.length;
    }
    throw rt::ScriptError("test fighter: no label " + std::string(label));
}

TestCharacterClip::TestCharacterClip() : MovieClip(clipLength()) {
    const int total = clipLength();
    place(1, total, MovieContract::BODY, [] { return box(40, 100); }).at(-20, -100);
    place<TestRangeBoxes>(1, total, MovieContract::AI_MAIN);
    for (const auto& s : spans()) {
        const int first = frameOf(s.label), last = first + s.length - 1;
        label(first, s.label);
        // For "砍1", frames 60 to 65, the box stands on 61 to 64.
        if (s.hitBox) place(first + 1, last - 1, s.hitBox, [] { return box(60, 30); }).at(10, -70);
        switch (s.end) {
            case Span::Idle: frame(last, [this] { idle(); }); break;
            // The label is captured by value; it points to a literal, so it outlives the loop.
            case Span::Loop: frame(last, [this, l = s.label] { machine("loop", {l}); }); break;
            case Span::Stop: frame(last, [this] { machine("stop"); }); break;
            // Adds no script: the clip does nothing itself to end such a span.
            case Span::Hold: break;
        }
    }
    scripts();
}

void TestCharacterClip::scripts() {
    // The offsets used here must stay inside the span's length in the table, or a script lands in
    // the next move.
    const int attack = frameOf("砍技1");
    // Launched on the frame that places it, before its own frame 1 runs, so that frame 1
    // finds the controller the launch hands it.
    place<TestAttackClip>(attack, attack + 5, ATTACKER).at(30, -60);
    frame(attack, [this] { machine("addAttacker", {ATTACKER}); });

    const int fire = frameOf("招1");
    place<TestBulletClip>(fire, fire + 5, BULLET).at(40, -60);
    // The bullet is placed on the span's first frame and fired on the second, when the child
    // already stands there.
    frame(fire + 1, [this] {
        auto params = rt::make<rt::Object>();
        params->set("x", 8);
        machine("fire", {BULLET, params});
    });

    const int assist = frameOf("招2");
    // The dispatcher needs the fighter itself, which the clip reaches in two steps: its controller
    // gives the opponent, and the opponent's current target is this fighter.
    frame(assist + 1, [this] {
        auto ctrler = rootField(MovieContract::FIGHTER_CTRLER_FIELD);
        auto target = ctrler->call("getTargetSP").as<qarn::FighterMain>();
        if (!target) throw rt::ScriptError("test fighter: no target to find itself through");
        auto self = std::dynamic_pointer_cast<qarn::BaseGameSprite>(target->getCurrentTarget());
        qarn::FighterEventDispatcher::dispatchEvent(self, qarn::FighterEvent::ADD_ASSISTER);
    });

    const int carry = frameOf("摔1");
    // The carry runs from frame 97 to 101; the null argument there lets go, two frames before the
    // span returns to neutral on 103.
    frame(carry + 1, [this] {
        auto params = rt::make<rt::Object>();
        params->set("x", 40);
        params->set("y", 0);
        machine("moveTarget", {params});
    });
    frame(carry + 5, [this] { machine("moveTarget", {rt::Value()}); });

    // A super-move screen holds the fight until the movie ends it.
    for (const char* move : {"必杀", "超必杀"}) {
        const int first = frameOf(move);
        const bool isSuper = std::string_view(move) == "超必杀";
        frame(first, [this, isSuper] { rootField(MovieContract::EFFECT_CTRLER_FIELD)->call("bisha", {isSuper}); });
        // Comes before the span's last frame: "必杀" starts on 110, ends its screen on 114 and idles
        // on 117.
        frame(first + 4, [this] { rootField(MovieContract::EFFECT_CTRLER_FIELD)->call("endBisha"); });
    }

    const int wankai = frameOf("万解");
    frame(wankai, [this] { rootField(MovieContract::EFFECT_CTRLER_FIELD)->call("startWanKai"); });
    // The screen starts on frame 144 and the form changes on 146, still inside the span of six.
    frame(wankai + 2, [this] { rootField(MovieContract::FIGHTER_CTRLER_FIELD)->call("doWanKai"); });
    // The new form's intro ends the transformation screen (only while transforming).
    frame(frameOf("开场") + 4, [this] { rootField(MovieContract::EFFECT_CTRLER_FIELD)->call("endWanKai"); });
}

// A missing parent, an unset field and a value that is no object all end in the same error, so
// callers can use the result unchecked.
rt::ObjectPtr TestCharacterClip::rootField(const char* field) const {
    auto root = std::dynamic_pointer_cast<rt::Object>(parent());
    auto value = root ? root->get(field).as<rt::Object>() : nullptr;
    if (!value) throw rt::ScriptError(std::string("test fighter: no ") + field + " on the root");
    return value;
}

// Needs the concrete controller type because it calls the member directly; a root holding another
// kind of machine throws here.
void TestCharacterClip::idle() const {
    auto m = std::dynamic_pointer_cast<qarn::FighterMcCtrler>(rootField(MovieContract::MC_CTRLER_FIELD));
    if (!m) throw rt::ScriptError("test fighter: the action machine is of another kind");
    m->idle();
}

rt::Value TestCharacterClip::machine(std::string_view member, const rt::Args& args) const {
    return rootField(MovieContract::MC_CTRLER_FIELD)->call(member, args);
}

}  // namespace testfighter
