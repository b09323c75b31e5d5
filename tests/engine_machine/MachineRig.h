#pragma once
// A small fighter for the action machine's tests: a root with the three hooks whose frame 2
// hands over a character clip with every label the machine plays (three frames each, a
// body box throughout), a scripted decision source, and a rig that ticks the fighter the
// way a fight does (a logic tick after the fighter moved, an animation tick).
//
// The clip's "砍1", "落地", "击飞_起" and "起身" end on a frame script that returns to neutral,
// as a movie does; "招1" carries a checker child "chk" 30 x 20 at (20, -60).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/TeamVO.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "interfaces/IFighterActionCtrl.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Value.h"
#include "support/Shapes.h"

namespace machine {

inline const std::vector<std::string>& allLabels() {
    static const std::vector<std::string> all{
        "站立", "走",   "防御", "防御恢复", "起跳", "跳",   "跳中", "落",   "落地", "瞬步", "砍1",
        "砍技1", "招1", "摔1",  "必杀",     "超必杀", "跳砍", "万解", "开场", "胜利", "失败", "被打",
        "击飞", "击飞_落", "击飞_弹", "击飞_倒", "击飞_起", "起身"};
    return all;
}
constexpr int kFramesPerLabel = 3;

// The first frame of a label.
inline int frameOf(const std::string& label) {
    for (size_t i = 0; i < allLabels().size(); ++i)
        if (allLabels()[i] == label) return static_cast<int>(i) * kFramesPerLabel + 1;
    return 0;
}

using testsupport::box;

struct CharacterClip : rt::MovieClip {
    RT_CLASS("test.machine::CharacterClip")
    CharacterClip() : MovieClip(static_cast<int>(allLabels().size()) * kFramesPerLabel) {
        for (const auto& l : allLabels()) label(frameOf(l), l);
        for (const char* ending : {"砍1", "落地", "击飞_起", "起身"})
            frame(frameOf(ending) + kFramesPerLabel - 1, [this] {
                if (auto m = machine()) m->idle();
            });
        place(1, totalFrames(), "bdmn", [] { return box(40, 100); }).at(-20, -100);
        // A hit-target checker on the frames of "招1".
        place(frameOf("招1"), frameOf("招1") + kFramesPerLabel - 1, "chk", [] { return box(30, 20); }).at(20, -60);
    }
    qarn::FighterMcCtrlerPtr machine() const {
        auto root = parent();
        return root ? root->get("$mc_ctrler").as<qarn::FighterMcCtrler>() : nullptr;
    }
};

struct FighterRoot : rt::MovieClip {
    RT_CLASS("test.machine::FighterRoot")
    FighterRoot() : MovieClip(2) {
        frame(1, [this] { stop(); });
        place(2, 2, "mc", [] { return std::make_shared<CharacterClip>(); });
        frame(2, [this] {
            get("$fighter_ctrler").as<qarn::FighterCtrler>()->initMc(
                std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("mc")));
        });
        method("setFighterCtrler", [this](const rt::Value& c) { set("$fighter_ctrler", c); });
        method("setEffectCtrler", [this](const rt::Value& e) { set("$effect_ctrler", e); });
        method("setFighterMcCtrler", [this](const rt::Value& m) { set("$mc_ctrler", m); });
    }
};

// Answers true to the queries named in `held`, and notes every question asked.
struct Keys : qarn::IFighterActionCtrl {
    std::set<std::string> held;
    std::vector<std::string> asked;
    bool on = true;
    int destroyed = 0;

    bool q(const char* name) {
        asked.emplace_back(name);
        return held.contains(name);
    }
    void initlize() override {}
    void render() override {}
    void renderAnimate() override {}
    void destory() override { ++destroyed; }
    bool enabled() override { return on; }
    bool moveLEFT() override { return q("moveLEFT"); }
    bool moveRIGHT() override { return q("moveRIGHT"); }
    bool defense() override { return q("defense"); }
    bool attack() override { return q("attack"); }
    bool jump() override { return q("jump"); }
    bool jumpQuick() override { return q("jumpQuick"); }
    bool jumpDown() override { return q("jumpDown"); }
    bool dash() override { return q("dash"); }
    bool dashJump() override { return q("dashJump"); }
    bool skill1() override { return q("skill1"); }
    bool skill2() override { return q("skill2"); }
    bool zhao1() override { return q("zhao1"); }
    bool zhao2() override { return q("zhao2"); }
    bool zhao3() override { return q("zhao3"); }
    bool catch1() override { return q("catch1"); }
    bool catch2() override { return q("catch2"); }
    bool bisha() override { return q("bisha"); }
    bool bishaUP() override { return q("bishaUP"); }
    bool bishaSUPER() override { return q("bishaSUPER"); }
    bool assist() override { return q("assist"); }
    bool specailSkill() override { return q("specailSkill"); }
    bool attackAIR() override { return q("attackAIR"); }
    bool skillAIR() override { return q("skillAIR"); }
    bool bishaAIR() override { return q("bishaAIR"); }
    bool waiKai() override { return q("waiKai"); }
    bool waiKaiW() override { return q("waiKaiW"); }
    bool waiKaiS() override { return q("waiKaiS"); }
    bool ghostStep() override { return q("ghostStep"); }
    bool ghostJump() override { return q("ghostJump"); }
    bool ghostJumpDown() override { return q("ghostJumpDown"); }
};

// A fighter standing at (x, 400) on the floor line, facing right, with keys installed.
struct Rig {
    explicit Rig(double x = 100) : root(rt::make<FighterRoot>()), fighter(rt::make<qarn::FighterMain>(root)) {
        fighter->initlize();
        fighter->x(x);
        fighter->y(400);
        fighter->isTouchBottom = true;
        keys = std::make_shared<Keys>();
        fighter->setActionCtrl(keys);
    }
    ~Rig() { fighter->destory(); }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    qarn::FighterMcCtrler& machine() const { return *fighter->getCtrler()->getMcCtrl(); }
    qarn::FighterAction& act() const { return *machine().getAction(); }
    std::string label() const { return fighter->getMC()->currentFrameName(); }
    int state() const { return fighter->actionState; }

    // One logic tick with these inputs held, then none.
    void press(std::set<std::string> held) {
        keys->held = std::move(held);
        fighter->render();
        keys->held.clear();
    }
    void logic(int n = 1) {
        for (int i = 0; i < n; ++i) fighter->render();
    }
    void animate(int n = 1) {
        for (int i = 0; i < n; ++i) fighter->renderAnimate();
    }
    // A fight frame at 30 frames per second: a logic tick then an animation tick.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            fighter->render();
            fighter->renderAnimate();
        }
    }
    // Makes `other` the only opponent.
    void opposes(const Rig& other) {
        auto team = rt::make<qarn::TeamVO>(2, "P2");
        team->children = {other.fighter};
        fighter->targetTeams = {team};
    }

    std::shared_ptr<FighterRoot> root;
    qarn::FighterMainPtr fighter;
    std::shared_ptr<Keys> keys;
};

}  // namespace machine
