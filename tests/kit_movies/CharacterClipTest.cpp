// The kit's character clip and fighter root on small clips of their own: the check of a
// fighter's frame table (engine labels, moves that run on, rows outside their move, slot
// labels, launched children, body boxes, hit boxes and faces of a form), the children a
// launch places on its frame, and the typed launch and bullet options as the engine reads
// them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssistRoot.h"
#include "CharacterClip.h"
#include "FighterRoot.h"
#include "HitBox.h"
#include "KitRuntime.h"
#include "Launch.h"
#include "MoveSketch.h"

namespace {

using kit::Slot;

kit::Figure figure() { return {kit::Build{}, kit::Palette{}}; }

// A character clip of 60 frames with every engine label laid out on frames 1 to 24, its
// further moves given by the test.
struct Bench : kit::CharacterClip {
    RT_CLASS("kit.test::Bench")
    explicit Bench(const std::function<void(Bench&)>& rest, bool withLose = true) : CharacterClip(60, figure()) {
        move("站立", 1);
        move("走", 2).at(3, machine.loop("走"));
        int f = 4;
        for (const char* held : {"防御", "防御恢复", "起跳", "跳", "跳中", "落", "被打", "击飞", "击飞_落", "击飞_弹", "击飞_倒"})
            move(held, f++);
        move("落地", 15).at(16, machine.idle());
        move("起身", 17).at(17, machine.idle());
        move("击飞_起", 18).at(18, machine.idle());
        move("开场", 19).at(20, machine.idle());
        move("胜利", 21).at(22, machine.stop());
        if (withLose) move("失败", 23).at(24, machine.stop());
        rest(*this);
    }
    using CharacterClip::dress;
    using CharacterClip::effect;
    using CharacterClip::fighter;
    using CharacterClip::paintFrame;
    using CharacterClip::machine;
    using CharacterClip::move;
    using KitClip::at;
    using KitClip::place;
};

std::vector<std::string> problemsOf(const std::function<void(Bench&)>& rest, bool withLose = true) {
    return std::make_shared<Bench>(rest, withLose)->timelineProblems();
}

TEST(CharacterClipTest, TheCheckTellsEachFaultOfAFightersFrameTable) {
    kitRuntime();
    struct Case {
        const char* what;
        std::function<void(Bench&)> rest;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a clean table",
         [](Bench& c) {
             c.move("砍1", 25).at(26, c.machine.opens(Slot::attack, "砍2")).at(30, c.machine.idle());
             c.move("砍2", 31).at(32, kit::either([] { return true; }, c.machine.idle(), c.machine.gotoAndPlay("砍1")));
         },
         {}},
        {"a move with no ending",
         [](Bench& c) {
             c.move("砍1", 25).at(26, c.machine.movePercent(1, 0));
             c.move("砍2", 31).at(33, c.machine.idle());
         },
         {"砍1 runs on into 砍2"}},
        {"a jump on a test is no ending",
         [](Bench& c) {
             c.move("砍1", 25).at(26, kit::unless(c.fighter.justHit("k1"), c.machine.gotoAndPlay("砍2")));
             c.move("砍2", 31).at(33, c.machine.idle());
         },
         {"砍1 runs on into 砍2"}},
        {"an entry past its move's ending",
         [](Bench& c) {
             c.move("砍1", 25).at(27, c.machine.idle()).enters("砍1b", 28);
             c.move("砍2", 31).at(33, c.machine.idle());
         },
         {"砍1b runs on into 砍2"}},
        {"the last move", [](Bench& c) { c.move("砍1", 25).at(26, c.machine.endAct()); },
         {"砍1 runs off the end of the timeline"}},
        {"a row outside its move",
         [](Bench& c) {
             c.move("砍1", 25).at(26, c.machine.idle()).at(32, c.machine.stopMove());
             c.move("砍2", 31).at(33, c.machine.idle());
         },
         {"row 32 lies outside move 砍1"}},
        {"slot labels, given and default",
         [](Bench& c) {
             c.move("砍1", 25).at(26, c.machine.opens(Slot::attack, "砍9"), c.machine.opens(Slot::zhao1), c.machine.idle());
         },
         {"slot label 砍9 is missing", "slot label 招1 is missing"}},
        {"a jump and a launch by name",
         [](Bench& c) {
             c.move("砍1", 25).at(26, c.machine.addAttacker("burst"), c.machine.gotoAndPlay("nowhere"));
         },
         {"child burst is launched on frame 26 where it does not stand", "jump to missing label nowhere"}},
    };
    for (const auto& c : cases) EXPECT_EQ(problemsOf(c.rest), c.problems) << c.what;
    EXPECT_EQ(problemsOf([](Bench&) {}, false), std::vector<std::string>{"engine label 失败 is missing"});
}

TEST(CharacterClipTest, ALaunchedChildStandsOnTheFramesThatLaunchItAndTheBodyBoxOnEveryFrame) {
    kitRuntime();
    auto clip = rt::make<Bench>([](Bench& c) {
        const kit::Child burst = kit::child<kit::HitBox>("burst", 10.0, 10.0);
        c.move("砍1", 25).at({26, 28}, c.machine.addAttacker(burst.at(30, -40), {.gravity = false})).at(30, c.machine.idle());
    });
    EXPECT_TRUE(clip->timelineProblems().empty());
    for (int f : {25, 26, 27, 28}) {
        clip->gotoAndStop(f);
        const auto burst = clip->getChildByName("burst");
        EXPECT_EQ(burst != nullptr, f == 26 || f == 28) << f;
        if (burst) EXPECT_EQ(burst->x, 30);
        EXPECT_TRUE(clip->getChildByName("bdmn")) << f;
    }
}

// A character clip whose engine labels the kit lays out, from frame 61.
struct LaidOut : kit::CharacterClip {
    RT_CLASS("kit.test::LaidOut")
    LaidOut() : CharacterClip(60 + engineLabelFrames, figure()) {
        move("站立", 1);
        move("走", 2).at(3, machine.loop("走"));
        move("开场", 4).at(5, machine.idle());
        move("胜利", 6).at(7, machine.stop());
        move("失败", 8).at(9, machine.stop());
        engineLabels(61, kit::MoveSketch({.figure = figure(), .stock = kit::PoseSet(kit::Build{})}, 0xFFFFFF));
    }
};

// The engine's labels laid out by the kit: each as long as the engine plays it before it
// holds a frame or moves on (the guard played on 3 frames, the stagger on 7, the fall at
// least 2 before the bounce), so that each shows only its own frames.
TEST(CharacterClipTest, TheEngineLabelsAreAsLongAsTheEngineHoldsThem) {
    kitRuntime();
    auto clip = rt::make<LaidOut>();
    EXPECT_TRUE(clip->timelineProblems().empty());
    const auto& labels = static_cast<const rt::MovieClip&>(*clip).labels();
    const auto length = [&](const std::string& name) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].name == name) return (i + 1 < labels.size() ? labels[i + 1].frame : clip->totalFrames() + 1) - labels[i].frame;
        return 0;
    };
    EXPECT_GE(length("防御"), 4);
    EXPECT_GE(length("被打"), 8);
    EXPECT_GE(length("击飞_落"), 3);
    EXPECT_EQ(labels.back().frame + length(labels.back().name), clip->totalFrames() + 1) << "the get-up ends the clip";
}

// The fills and lines a frame of the clip draws, written out.
std::string drawingOf(Bench& clip, int f) {
    clip.paintFrame(f);
    std::string out;
    for (const auto& path : clip.graphics.paths())
        out += std::to_string(path.fill.color) + ":" +
               std::to_string(path.fill.gradient.colors.empty() ? 0 : path.fill.gradient.colors[0]) + ":" +
               std::to_string(path.line.color) + ";";
    return out;
}

TEST(CharacterClipTest, ADressedFormsMovesAreDrawnInItsOwnFigureInTheSamePoses) {
    kitRuntime();
    const auto moves = [](Bench& c) {
        c.move("砍1", 25, {.poses = {{0, kit::Pose{.lean = 30}}}}).at(27, c.machine.idle());
        c.move("超砍1", 28, {.poses = {{0, kit::Pose{.lean = 30}}}}).at(30, c.machine.idle());
        c.move("超砍2", 31, {.poses = {{0, kit::Pose{.lean = 30}}}}).at(33, c.machine.idle());
    };
    auto plain = rt::make<Bench>(moves);
    auto dressed = rt::make<Bench>([&](Bench& c) {
        c.dress({kit::Build{.wings = kit::Build::Wings::Bat}, kit::Palette{.main = 0x8A1020, .second = 0x200810}},
                [](const std::string& label) { return label.starts_with("超"); });
        moves(c);
    });
    EXPECT_TRUE(dressed->timelineProblems().empty());
    for (int f : {1, 25, 27}) EXPECT_EQ(drawingOf(*dressed, f), drawingOf(*plain, f)) << "frame " << f;
    for (int f : {28, 30, 31, 33}) EXPECT_NE(drawingOf(*dressed, f), drawingOf(*plain, f)) << "frame " << f;
    // The hit boxes and the body follow the same poses in either figure.
    for (auto* clip : {dressed.get(), plain.get()}) {
        clip->gotoAndStop(29);
        clip->paintFrame(29);
    }
    const auto body = [](Bench& c) { return c.getChildByName("bdmn")->getBounds(&c); };
    EXPECT_EQ(body(*dressed).width, body(*plain).width);
    EXPECT_EQ(body(*dressed).height, body(*plain).height);
}

// A fighter root whose form clip strikes an id its table lacks and shows a face it never
// registered; a checker named like a hit box is no hit box.
struct FormRoot : kit::FighterRoot {
    RT_CLASS("kit.test::FormRoot")
    FormRoot() : FighterRoot(2) {
        form(2, {.attacks = {{"k1", 20, 2, 2, 0, 300, 0, false}}, .faces = {{"face1", "bsface1"}}}, [] {
            return std::make_shared<Bench>([](Bench& c) {
                c.move("砍1", 25)
                    .at(26, c.effect.bisha(false, "face2"), c.machine.setHitTarget("pzatm", "砍1"), c.machine.idle());
                c.place(26, 28, "k1atm", [] { return std::make_shared<kit::HitBox>(10, 10); });
                c.place(26, 28, "k9atm", [] { return std::make_shared<kit::HitBox>(10, 10); });
                c.place(26, 28, "pzatm", [] { return std::make_shared<kit::HitBox>(10, 10); });
            });
        });
    }
};

TEST(CharacterClipTest, TheRootsCheckMatchesItsFormsHitBoxesAndFacesToItsTables) {
    kitRuntime();
    EXPECT_EQ(rt::make<FormRoot>()->timelineProblems(),
              (std::vector<std::string>{"form on frame 2: hit box k9atm names no attack",
                                        "form on frame 2: face face2 is not registered"}));
}

// A root of two forms: the first form's clip strikes an id only the second registers (the
// hit model keeps both once shown), ends a move with the switch to the second form and
// dims the screen with an empty face; the second form's clip strikes an id neither has.
struct TwoFormRoot : kit::FighterRoot {
    RT_CLASS("kit.test::TwoFormRoot")
    TwoFormRoot() : FighterRoot(3) {
        form(2, {.attacks = {{"k1", 20, 2, 2, 0, 300, 0, false}}}, [] {
            return std::make_shared<Bench>([](Bench& c) {
                c.move("万解", 25).at(26, c.effect.bisha(true, "")).at(28, c.fighter.doWanKai(3));
                c.place(26, 28, "bianatm", [] { return std::make_shared<kit::HitBox>(10, 10); });
            });
        });
        form(3, {.attacks = {{"bian", 20, 3, 4, 2, 1000, 0, false}}}, [] {
            return std::make_shared<Bench>([](Bench& c) {
                c.move("砍1", 25).at(28, c.machine.idle());
                c.place(26, 28, "k9atm", [] { return std::make_shared<kit::HitBox>(10, 10); });
            });
        });
    }
};

TEST(CharacterClipTest, OnARootOfSeveralFormsAHitBoxMayNameAnyFormsAttackAndASwitchEndsAMove) {
    kitRuntime();
    EXPECT_EQ(rt::make<TwoFormRoot>()->timelineProblems(),
              std::vector<std::string>{"form on frame 3: hit box k9atm names no attack"});
}

// A root whose own step reads the effect controller the engine hands over, on every hand-over.
struct HookedRoot : kit::FighterRoot {
    RT_CLASS("kit.test::HookedRoot")
    HookedRoot() : FighterRoot(2) {
        onEffectCtrler([this] { seen.push_back(get("$effect_ctrler").toObject()); });
    }
    std::vector<rt::ObjectPtr> seen;
};

TEST(CharacterClipTest, TheRootsOwnStepRunsOnceTheEffectControllerIsKept) {
    kitRuntime();
    auto root = rt::make<HookedRoot>();
    const auto first = rt::make<rt::Object>(), second = rt::make<rt::Object>();
    root->call("setEffectCtrler", {rt::Value(first)});
    root->call("setEffectCtrler", {rt::Value(second)});
    EXPECT_EQ(root->seen, (std::vector<rt::ObjectPtr>{first, second}));
}

struct Assist : kit::AssistRoot {
    RT_CLASS("kit.test::Assist")
    Assist() : AssistRoot(20, {{"atm1", 5, 2, 3, 0, 500, 0, true}}) {
        at(3, ctrl.setHitTarget("atm0", "hit"));
        labels({{10, "hit"}});
        hitBox("atm0", 4, 6, {0, 0, 10, 10});
        hitBox("atm1", 4, 6, {0, 0, 10, 10});
        hitBox("katm1", 4, 6, {0, 0, 10, 10});  // an assist's names match exactly
    }
};

TEST(CharacterClipTest, AnAssistsHitBoxesAreItsAttackIdsExactly) {
    kitRuntime();
    EXPECT_EQ(rt::make<Assist>()->timelineProblems(), std::vector<std::string>{"hit box katm1 names no attack"});
}

TEST(LaunchTest, TypedOptionsAreThePlainObjectsTheEngineReads) {
    using kit::atTarget;
    using kit::following;
    struct Case {
        rt::Value options;
        nlohmann::json expected;
    } cases[] = {
        {kit::Launch{.gravity = false}.options(), {{"applyG", false}}},
        {kit::Launch{.x = atTarget(60), .y = atTarget(-60), .gravity = false}.options(),
         {{"x", {{"moveToTarget", true}, {"offset", 60}}}, {"y", {{"moveToTarget", true}, {"offset", -60}}}, {"applyG", false}}},
        {kit::Launch{.x = following(30), .y = kit::offset(0)}.options(),
         {{"x", {{"followTarget", true}, {"offset", 30}}}, {"y", {{"offset", 0}}}}},
        {kit::Launch{.x = atTarget(0).within(40, 200), .y = kit::shift(12)}.options(),
         {{"x", {{"moveToTarget", true}, {"offset", 0}, {"range", {40, 200}}}}, {"y", 12}}},
        {kit::Shot{.x = kit::Speed{.start = 15, .add = 2, .max = 30, .hit = 3}, .hold = 2, .hits = 1, .hp = 1000}.options(),
         {{"x", {{"start", 15}, {"add", 2}, {"max", 30}, {"hit", 3}}}, {"hold", 2}, {"hits", 1}, {"hp", 1000}}},
        {kit::Shot{}.options(), nlohmann::json::object()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.options.toJson(), c.expected) << c.expected.dump();
}

}  // namespace
