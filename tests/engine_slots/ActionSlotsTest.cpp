#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "support/TraceCapture.h"

using lumo::LumoUtils;
using qarn::FighterAction;

namespace {

using SlotSet = FighterAction::SlotSet;

// A character clip with one frame per label.
struct Clip : rt::MovieClip {
    RT_CLASS("test.slots::Clip")
    explicit Clip(const std::vector<std::string>& labels) : MovieClip(static_cast<int>(labels.size()) + 1) {
        for (size_t i = 0; i < labels.size(); ++i) label(static_cast<int>(i) + 1, labels[i]);
    }
};

// An action machine that stays out of neutral, so that its record starts closed.
struct NoNeutral : qarn::FighterMcCtrler {
    using FighterMcCtrler::FighterMcCtrler;
    void idle(const std::string&) override {}
};

// A fighter whose character clip has the given labels, wrapped and installed on its
// action machine.
struct Machine {
    explicit Machine(const std::vector<std::string>& labels) : clip(rt::make<Clip>(labels)) {
        auto root = rt::make<rt::MovieClip>();
        root->addChild(clip);
        fighter = rt::make<qarn::FighterMain>(root);
        mcCtrler = rt::make<NoNeutral>(fighter);
        rt::make<qarn::FighterMC>()->initlize(clip, fighter, mcCtrler);
    }
    ~Machine() { mcCtrler->destory(); }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    FighterAction& act() { return *mcCtrler->getAction(); }
    FighterAction::LabelCheck labels() const {
        return [c = clip](const std::string& l) { return c->hasLabel(l); };
    }

    std::shared_ptr<Clip> clip;
    std::shared_ptr<qarn::FighterMain> fighter;
    std::shared_ptr<qarn::FighterMcCtrler> mcCtrler;
};

using testsupport::TraceCapture;

// Every input slot, its default label and the sets that open it: neutral, walking,
// guarding, air.
struct SlotRow {
    const char* name;
    const char* label;
    bool neutral, walking, guarding, air;
};
const SlotRow kSlots[] = {
    {"moveLeft", "走", true, true, false, false},       {"moveRight", "走", true, true, false, false},
    {"defense", "防御", true, true, false, false},      {"jump", "跳", true, true, false, false},
    {"jumpQuick", "跳", false, false, false, false},    {"jumpDown", "落", true, false, true, false},
    {"dash", "瞬步", true, true, false, true},          {"attack", "砍1", true, true, false, false},
    {"skill1", "砍技1", true, false, true, false},      {"skill2", "砍技2", true, true, false, false},
    {"zhao1", "招1", true, true, false, false},         {"zhao2", "招2", true, false, true, false},
    {"zhao3", "招3", true, true, false, false},         {"catch1", "摔1", true, true, false, false},
    {"catch2", "摔2", true, true, false, false},        {"bisha", "必杀", true, true, false, false},
    {"bishaUP", "上必杀", true, true, false, false},    {"bishaSUPER", "超必杀", true, false, true, false},
    {"attackAIR", "跳砍", false, false, false, true},   {"skillAIR", "跳招", false, false, false, true},
    {"bishaAIR", "空中必杀", false, false, false, true}, {"waiKai", "万解", true, false, false, false},
    {"waiKaiW", "万解W", true, false, false, false},    {"waiKaiS", "万解S", true, false, false, false},
};

std::vector<std::string> everyLabel() {
    std::vector<std::string> out{"落地"};
    for (const auto& row : kSlots)
        if (std::find(out.begin(), out.end(), row.label) == out.end()) out.emplace_back(row.label);
    return out;
}

// Every field of the record set away from its default by name: texts "x", flags true,
// numbers 7.
void fillEveryField(FighterAction& act) {
    for (const auto& f : act.recordFields()) {
        switch (f.kind()) {
        case lumo::RecordField::Kind::NullableText: f.set("x"); break;
        case lumo::RecordField::Kind::Bool: f.set(true); break;
        default: f.set(7); break;
        }
    }
}

bool isSlot(const std::string& name) {
    return std::any_of(std::begin(kSlots), std::end(kSlots), [&](const SlotRow& r) { return name == r.name; }) ||
           name == "touchFloor" || name == "hurtAction" || name == "hitTarget" || name == "hitTargetChecker";
}

const std::vector<std::string> kMotionFlags{"isMoving",  "isJumping",    "isDefensing",    "isDashing",
                                            "isHurting", "isHurtFlying", "isDefenseHiting"};

}  // namespace

TEST(FighterAction, EachSetOpensItsSlotsWithTheirDefaultLabels) {
    struct SetCase {
        const char* name;
        bool SlotRow::*opened;
        std::function<void(Machine&)> open;
        bool airMove;
    };
    const SetCase sets[] = {
        {"neutral", &SlotRow::neutral, [](Machine& m) { m.mcCtrler->setAllAct(); }, false},
        {"walking", &SlotRow::walking, [](Machine& m) { m.act().openSet(SlotSet::Walking, m.labels()); }, false},
        {"guarding", &SlotRow::guarding, [](Machine& m) { m.act().openSet(SlotSet::Guarding, m.labels()); }, false},
        {"air", &SlotRow::air, [](Machine& m) { m.mcCtrler->setAirAllAct(); }, true},
    };
    for (const auto& set : sets) {
        Machine m(everyLabel());
        set.open(m);
        for (const auto& row : kSlots) {
            rt::Value v = LumoUtils::getByName(m.act(), row.name);
            if (row.*set.opened)
                EXPECT_EQ(v.toString(), row.label) << set.name << " " << row.name;
            else
                EXPECT_TRUE(v.isNull()) << set.name << " " << row.name << " " << v.toString();
        }
        EXPECT_EQ(m.act().airMove, set.airMove) << set.name;
        EXPECT_TRUE(m.act().touchFloor == std::nullopt && m.act().hitTarget == std::nullopt) << set.name;
    }

    // The one slot no set opens has its own setter; setters take other labels too.
    Machine m(everyLabel());
    m.mcCtrler->setJumpQuick();
    m.mcCtrler->setZhao1("招2");
    EXPECT_EQ(m.act().jumpQuick, "跳");
    EXPECT_EQ(m.act().zhao1, "招2");
}

TEST(FighterAction, AMissingLabelLeavesItsSlotAsItWasAndIsTracedOnce) {
    // No "走", "防御", "砍技2", "招3", "万解W", "上必杀".
    std::vector<std::string> labels;
    for (const auto& l : everyLabel())
        if (l != "走" && l != "防御" && l != "砍技2" && l != "招3" && l != "万解W" && l != "上必杀")
            labels.push_back(l);
    Machine m(labels);
    auto& act = m.act();
    act.zhao3 = "招1";  // opened by a script earlier
    act.bishaUPQi = 40;

    TraceCapture trace;
    m.mcCtrler->setAllAct();
    m.mcCtrler->setAllAct();
    EXPECT_EQ(act.zhao3, "招1");
    EXPECT_EQ(act.skill2, std::nullopt);
    EXPECT_EQ(act.waiKaiW, std::nullopt);
    EXPECT_EQ(act.bishaUP, std::nullopt);
    EXPECT_EQ(act.bishaUPQi, 40);  // the cost goes with the label
    EXPECT_EQ(act.waiKai, "万解");
    EXPECT_EQ(act.waiKaiS, "万解S");
    // Walking and guarding slots take no label check.
    EXPECT_EQ(act.moveLeft, "走");
    EXPECT_EQ(act.defense, "防御");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"未找到帧：砍技2", "未找到帧：招3", "未找到帧：上必杀",
                                                     "未找到帧：万解W"}));

    // A setter given a missing label keeps the slot's earlier label and its cost.
    trace.lines.clear();
    m.mcCtrler->setAttack("砍9");
    m.mcCtrler->setBisha("必杀9", 5);
    m.mcCtrler->setTouchFloor("落地9", false);
    EXPECT_EQ(act.attack, "砍1");
    EXPECT_EQ(act.bisha, "必杀");
    EXPECT_EQ(act.bishaQi, 100);
    EXPECT_EQ(act.touchFloor, std::nullopt);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"未找到帧：砍9", "未找到帧：必杀9", "未找到帧：落地9"}));
}

TEST(FighterAction, SuperCostsFollowTheirSetterUntilTheNextClosing) {
    Machine m(everyLabel());
    auto& act = m.act();
    m.mcCtrler->setBisha("必杀", 50);
    m.mcCtrler->setBishaUP("必杀", 0);
    m.mcCtrler->setBishaSUPER();
    m.mcCtrler->setBishaAIR(std::nullopt, 150);
    EXPECT_EQ(act.bisha, "必杀");
    EXPECT_EQ(act.bishaUP, "必杀");
    EXPECT_EQ(act.bishaAIR, "空中必杀");
    EXPECT_EQ((std::vector{act.bishaQi, act.bishaUPQi, act.bishaSUPERQi, act.bishaAIRQi}),
              (std::vector{50, 0, 300, 150}));

    // Opening at neutral gives the default costs again.
    m.mcCtrler->setAllAct();
    EXPECT_EQ((std::vector{act.bishaQi, act.bishaUPQi, act.bishaSUPERQi}), (std::vector{100, 100, 300}));
    EXPECT_EQ(act.bishaAIRQi, 150);  // not a ground slot

    // A movie's own costs last until the next closing.
    LumoUtils::putByName(act, "bishaQi", "5");
    act.bishaSUPERQi = 1;
    EXPECT_EQ(act.bishaQi, 5);
    act.clearAction();
    EXPECT_EQ((std::vector{act.bishaQi, act.bishaUPQi, act.bishaSUPERQi, act.bishaAIRQi}),
              (std::vector{100, 100, 300, 100}));
}

TEST(FighterAction, ClearingClosesSlotsOrFlagsAndLeavesTheRest) {
    const auto expectOnly = [](FighterAction& act, bool slotsCleared, bool flagsCleared, const char* what) {
        for (const auto& f : act.recordFields()) {
            const std::string& n = f.name();
            bool isFlag = std::find(kMotionFlags.begin(), kMotionFlags.end(), n) != kMotionFlags.end() ||
                          n == "touchFloorBreakAct";
            bool isCost = n.ends_with("Qi");
            rt::Value v = f.get();
            if (isSlot(n) && slotsCleared)
                EXPECT_TRUE(v.isNull()) << what << " " << n;
            else if (isCost && slotsCleared)
                EXPECT_EQ(v.toInt(), n == "bishaSUPERQi" ? 300 : 100) << what << " " << n;
            else if (n == "airMove" && slotsCleared)
                EXPECT_FALSE(v.toBool()) << what;
            else if (isFlag && flagsCleared)
                EXPECT_FALSE(v.toBool()) << what << " " << n;
            else  // untouched: counters always, the rest unless cleared above
                EXPECT_EQ(v.toString(), v.isString() ? "x" : (v.isBool() ? "true" : "7")) << what << " " << n;
        }
    };
    struct Case {
        const char* name;
        void (FighterAction::*clear)();
        bool slots, flags;
    };
    for (const Case& c : {Case{"clearAction", &FighterAction::clearAction, true, false},
                          Case{"clearState", &FighterAction::clearState, false, true},
                          Case{"clear", &FighterAction::clear, true, true}}) {
        FighterAction act;
        fillEveryField(act);
        (act.*c.clear)();
        expectOnly(act, c.slots, c.flags, c.name);
    }
    // Scripts call the two halves by name, with the same effect.
    for (const Case& c : {Case{"clearAction", nullptr, true, false}, Case{"clearState", nullptr, false, true}}) {
        auto act = rt::make<FighterAction>();
        fillEveryField(*act);
        act->call(c.name);
        expectOnly(*act, c.slots, c.flags, c.name);
    }
}

TEST(FighterAction, ScriptsReadAndWriteSlotsByName) {
    Machine m({"站立"});
    auto& act = m.act();
    TraceCapture trace;

    // A direct write opens a slot without a label check; null or undefined closes it.
    LumoUtils::putByName(act, "zhao2", "招2cd");
    EXPECT_EQ(act.zhao2, "招2cd");
    EXPECT_EQ(LumoUtils::getByName(act, "zhao2").toString(), "招2cd");
    LumoUtils::putByName(act, "zhao2", nullptr);
    EXPECT_TRUE(LumoUtils::getByName(act, "zhao2").isNull());
    act.zhao1 = "招1";
    LumoUtils::putByName(act, "zhao1", rt::Value());
    EXPECT_EQ(act.zhao1, std::nullopt);
    // A closed slot reads null, never an empty text; an empty text stays a text.
    LumoUtils::putByName(act, "attack", "");
    EXPECT_TRUE(LumoUtils::getByName(act, "attack").isString());
    EXPECT_TRUE(LumoUtils::getByName(act, "touchFloor").isNull());

    // Flags, counters and costs take the script's values converted to their types.
    LumoUtils::putByName(act, "isMoving", 1);
    LumoUtils::putByName(act, "jumpTimes", 2.9);
    LumoUtils::putByName(act, "bishaAIRQi", "0");
    EXPECT_TRUE(act.isMoving);
    EXPECT_EQ(act.jumpTimes, 2);
    EXPECT_EQ(act.bishaAIRQi, 0);
    EXPECT_EQ(LumoUtils::getByName(act, "isDefenseHiting").isBool(), true);
    EXPECT_EQ(LumoUtils::getByName(act, "airHitTimes").toInt(), 0);

    // A field the record lacks reads as undefined; writing it is an error for the script
    // and changes nothing.
    EXPECT_TRUE(LumoUtils::getByName(act, "sw").isUndefined());
    EXPECT_THROW(LumoUtils::putByName(act, "sw", nullptr), rt::ScriptError);
    EXPECT_TRUE(LumoUtils::getByName(act, "sw").isUndefined());
    EXPECT_FALSE(act.has("sw"));
    EXPECT_TRUE(trace.lines.empty());
}

TEST(FighterAction, EventSlotsAndAirSteering) {
    Machine m(everyLabel());
    auto& act = m.act();
    m.mcCtrler->setTouchFloor();
    EXPECT_EQ(act.touchFloor, "落地");
    EXPECT_TRUE(act.touchFloorBreakAct);
    m.mcCtrler->setTouchFloor("砍1", false);
    EXPECT_EQ(act.touchFloor, "砍1");
    EXPECT_FALSE(act.touchFloorBreakAct);

    // Counter stance and hit-target slots take labels the clip need not have.
    m.mcCtrler->setHitTarget("k1atm", "砍中");
    EXPECT_EQ(act.hitTargetChecker, "k1atm");
    EXPECT_EQ(act.hitTarget, "砍中");
    m.mcCtrler->setHurtAction("反击");
    EXPECT_EQ(act.hurtAction, "反击");
    EXPECT_EQ(m.fighter->actionState, qarn::FighterActionState::HURT_ACT_ING);

    m.mcCtrler->setAirAllAct();
    m.mcCtrler->setAirMove(false);
    EXPECT_FALSE(act.airMove);
    EXPECT_EQ(act.dash, "瞬步");
    m.mcCtrler->setAirMove(true);
    act.clearAction();
    EXPECT_FALSE(act.airMove);
    EXPECT_EQ(act.touchFloor, std::nullopt);
}
