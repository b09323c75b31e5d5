#pragma once
// The computer opponent's test bench: a fighter with every label the action machine plays,
// a body box 40 x 100 standing on its foot point and an "AImain" child whose twelve range
// boxes are each 100 x 100 in front of the fighter (some can be left out, or the whole
// child); an opponent of the same kind; and a duel that puts the opponent's computer
// player on the first fighter, facing its target 60 px to its right.
//
// The think is driven directly (`think`), without stepping the fighters, so a situation set
// up by the test stays as it is across thinks; `share` counts how often a decision comes
// out true over many thinks from a fixed seed.
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../engine_machine/MachineRig.h"
#include "data/TeamVO.h"
#include "fighter/FighterHitRange.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/MovieClip.h"
#include "rt/Random.h"
#include "support/Shapes.h"

namespace ai {

using testsupport::box;

struct Options {
    // Range boxes left out of "AImain".
    std::set<std::string> omittedRanges;
    bool withAIMain = true;
};

// The range boxes, shown on its frame 2 (where the clip wrapper reads them).
struct AIMainClip : rt::MovieClip {
    RT_CLASS("test.ai::AIMainClip")
    explicit AIMainClip(const std::set<std::string>& omitted) : MovieClip(2) {
        frame(1, [this] { stop(); });
        for (const auto& range : qarn::FighterHitRange::getALL())
            if (!omitted.contains(range)) place(2, 2, range, [] { return box(100, 100); }).at(0, -100);
    }
};

// The action machine's labels and every other label it looks for, three frames each.
inline const std::vector<std::string>& allLabels() {
    static const std::vector<std::string> all = [] {
        auto labels = machine::allLabels();
        for (const char* more : {"砍技2", "招2", "招3", "摔2", "上必杀", "万解W", "万解S"}) labels.emplace_back(more);
        return labels;
    }();
    return all;
}
inline int frameOf(const std::string& label) {
    for (size_t i = 0; i < allLabels().size(); ++i)
        if (allLabels()[i] == label) return static_cast<int>(i) * machine::kFramesPerLabel + 1;
    return 0;
}
inline int lastFrameOf(const std::string& label) { return frameOf(label) + machine::kFramesPerLabel - 1; }

struct CharacterClip : rt::MovieClip {
    RT_CLASS("test.ai::CharacterClip")
    explicit CharacterClip(const Options& o)
        : MovieClip(static_cast<int>(allLabels().size()) * machine::kFramesPerLabel) {
        for (const auto& l : allLabels()) label(frameOf(l), l);
        // Actions end back in neutral and the dash moves, as a movie's do.
        for (const char* ending : {"砍1", "砍技1", "招1", "摔1", "必杀", "超必杀", "跳砍", "落地", "击飞_起", "起身"})
            frame(lastFrameOf(ending), [this] {
                if (auto m = machine()) m->idle();
            });
        frame(frameOf("瞬步"), [this] {
            if (auto m = machine()) m->dash();
        });
        frame(lastFrameOf("瞬步"), [this] {
            if (auto m = machine()) m->dashStop();
        });
        place(1, totalFrames(), "bdmn", [] { return box(40, 100); }).at(-20, -100);
        if (o.withAIMain)
            place(1, totalFrames(), "AImain", [omitted = o.omittedRanges] {
                return std::make_shared<AIMainClip>(omitted);
            });
    }
    qarn::FighterMcCtrlerPtr machine() const {
        auto root = parent();
        return root ? root->get("$mc_ctrler").as<qarn::FighterMcCtrler>() : nullptr;
    }
};

struct FighterRoot : rt::MovieClip {
    RT_CLASS("test.ai::FighterRoot")
    explicit FighterRoot(const Options& o) : MovieClip(2) {
        frame(1, [this] { stop(); });
        place(2, 2, "mc", [o] { return std::make_shared<CharacterClip>(o); });
        frame(2, [this] {
            get("$fighter_ctrler").as<qarn::FighterCtrler>()->initMc(
                std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("mc")));
        });
        method("setFighterCtrler", [this](const rt::Value& c) { set("$fighter_ctrler", c); });
        method("setEffectCtrler", [this](const rt::Value& e) { set("$effect_ctrler", e); });
        method("setFighterMcCtrler", [this](const rt::Value& m) { set("$mc_ctrler", m); });
    }
};

// A fighter standing at (x, 400) facing `facing`, after the animation tick that measures
// its body box.
inline qarn::FighterMainPtr makeFighter(double x, int facing, const Options& o = {}) {
    auto f = rt::make<qarn::FighterMain>(rt::make<FighterRoot>(o));
    f->initlize();
    f->x(x);
    f->y(400);
    f->direct(facing);
    f->isTouchBottom = true;
    f->renderAnimate();
    return f;
}

// A computer player of the given level, installed on the fighter.
inline qarn::FighterAICtrlPtr installAI(const qarn::FighterMainPtr& f, int level) {
    auto ai = rt::make<qarn::FighterAICtrl>();
    ai->AILevel = level;
    ai->fighter = f;
    f->setActionCtrl(ai);
    return ai;
}

// Makes `target` the only enemy of `f`.
inline void opposes(const qarn::FighterMainPtr& f, const qarn::GameSpritePtr& target) {
    auto team = rt::make<qarn::TeamVO>(2, "P2");
    team->children = {target};
    f->targetTeams = {team};
}

// Every decision flag as one character, in declaration order.
inline std::string decisions(const qarn::FighterAILogic& l) {
    std::string out;
    for (bool b : {l.moveLeft, l.moveRight, l.jump, l.jumpDown, l.dash, l.downJump, l.defense, l.attack,
                   l.attackAIR, l.skillAIR, l.bishaAIR, l.skill1, l.skill2, l.zhao1, l.zhao2, l.zhao3, l.catch1,
                   l.catch2, l.bisha, l.bishaUP, l.bishaSUPER, l.assist, l.specialSkill, l.ghostStep, l.ghostJump,
                   l.ghostJumpDowm})
        out += b ? '1' : '0';
    return out;
}

struct Duel {
    explicit Duel(int level, const Options& o = {}, double targetX = 160)
        : me(makeFighter(100, 1, o)), target(makeFighter(targetX, -1)) {
        opposes(me, target);
        ai = installAI(me, level);
        rt::seedRandom(7);
    }
    ~Duel() {
        me->destory();
        target->destory();
    }
    Duel(const Duel&) = delete;
    Duel& operator=(const Duel&) = delete;

    qarn::FighterAILogic& logic() const { return *ai->logic(); }
    qarn::FighterAction& act() const { return *me->getCtrler()->getMcCtrl()->getAction(); }
    // Every input slot closed, then the given ones open.
    void openOnly(std::initializer_list<qarn::FighterAction::Input> slots) const {
        act().clearAction();
        for (auto in : slots) act().slot(in) = "x";
    }
    void think(int n = 1) const {
        for (int i = 0; i < n; ++i) ai->renderAnimate();
    }
    // The share of n thinks after which `decision` holds.
    double share(const std::function<bool()>& decision, int n = 4000) const {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            think();
            if (decision()) ++count;
        }
        return static_cast<double>(count) / n;
    }

    qarn::FighterMainPtr me;
    qarn::FighterMainPtr target;
    qarn::FighterAICtrlPtr ai;
};

}  // namespace ai
