/*
 * Works from one table that ties each input to its slot member, its default label and, for super
 * moves, its cost member. open, clearAction and recordFields reach the slots through that table,
 * while openSet goes through the lists of slotsOf and then open. Closing is split in two halves,
 * clearAction for slots, costs and air steering and clearState for the flags; clear runs both, and
 * init offers the halves to scripts by name.
 */
#include "fighter/FighterAction.h"

#include <array>

namespace qarn {

namespace {

using A = FighterAction;
using I = FighterAction::Input;

// Indexed by Input.
const std::array<A::InputSlot, 24> kInputSlots{{
    {"moveLeft", &A::moveLeft, "走", false, nullptr, 0},
    {"moveRight", &A::moveRight, "走", false, nullptr, 0},
    {"defense", &A::defense, "防御", false, nullptr, 0},
    {"jump", &A::jump, "跳", true, nullptr, 0},
    {"jumpQuick", &A::jumpQuick, "跳", true, nullptr, 0},
    {"jumpDown", &A::jumpDown, "落", true, nullptr, 0},
    {"dash", &A::dash, "瞬步", true, nullptr, 0},
    {"attack", &A::attack, "砍1", true, nullptr, 0},
    {"skill1", &A::skill1, "砍技1", true, nullptr, 0},
    {"skill2", &A::skill2, "砍技2", true, nullptr, 0},
    {"zhao1", &A::zhao1, "招1", true, nullptr, 0},
    {"zhao2", &A::zhao2, "招2", true, nullptr, 0},
    {"zhao3", &A::zhao3, "招3", true, nullptr, 0},
    {"catch1", &A::catch1, "摔1", true, nullptr, 0},
    {"catch2", &A::catch2, "摔2", true, nullptr, 0},
    {"bisha", &A::bisha, "必杀", true, &A::bishaQi, A::BISHA_QI},
    {"bishaUP", &A::bishaUP, "上必杀", true, &A::bishaUPQi, A::BISHA_UP_QI},
    {"bishaSUPER", &A::bishaSUPER, "超必杀", true, &A::bishaSUPERQi, A::BISHA_SUPER_QI},
    {"attackAIR", &A::attackAIR, "跳砍", true, nullptr, 0},
    {"skillAIR", &A::skillAIR, "跳招", true, nullptr, 0},
    {"bishaAIR", &A::bishaAIR, "空中必杀", true, &A::bishaAIRQi, A::BISHA_AIR_QI},
    {"waiKai", &A::waiKai, "万解", true, nullptr, 0},
    {"waiKaiW", &A::waiKaiW, "万解W", true, nullptr, 0},
    {"waiKaiS", &A::waiKaiS, "万解S", true, nullptr, 0},
}};
// Compares the declared size, 24, with the last enumerator, 23, plus one. The order of the rows is
// not checked: inputSlot indexes by the enum value, so a new input must stand at the same place in
// both.
static_assert(kInputSlots.size() == static_cast<size_t>(I::waiKaiS) + 1);

// Twenty of the 24 inputs. jumpQuick and the three air attacks are left out; jumpQuick is in none
// of the sets, so openSet never opens it.
constexpr std::array kNeutral{I::moveLeft, I::moveRight, I::defense,    I::jump,   I::jumpDown, I::dash,    I::attack,
                              I::skill1,   I::skill2,    I::zhao1,      I::zhao2,  I::zhao3,    I::catch1,  I::catch2,
                              I::bisha,    I::bishaUP,   I::bishaSUPER, I::waiKai, I::waiKaiW,  I::waiKaiS};
constexpr std::array kWalking{I::moveLeft, I::moveRight, I::attack, I::zhao1,   I::zhao3,  I::skill2, I::jump,
                              I::dash,     I::bisha,     I::bishaUP, I::defense, I::catch1, I::catch2};
// Walking (13), Guarding (4) and Wankai (3) do not overlap and together make up Neutral. An input
// moved between them changes what stays usable during a walk or a guard.
constexpr std::array kGuarding{I::skill1, I::zhao2, I::bishaSUPER, I::jumpDown};
constexpr std::array kAir{I::dash, I::attackAIR, I::skillAIR, I::bishaAIR};
constexpr std::array kWankai{I::waiKai, I::waiKaiW, I::waiKaiS};

}  // namespace

// at throws std::out_of_range for a value outside the enum instead of reading past the table.
const FighterAction::InputSlot& FighterAction::inputSlot(Input in) { return kInputSlots.at(static_cast<size_t>(in)); }

std::span<const FighterAction::InputSlot> FighterAction::inputSlots() { return kInputSlots; }

std::span<const FighterAction::Input> FighterAction::slotsOf(SlotSet set) {
    switch (set) {
    case SlotSet::Neutral: return kNeutral;
    case SlotSet::Walking: return kWalking;
    case SlotSet::Guarding: return kGuarding;
    case SlotSet::Air: return kAir;
    case SlotSet::Wankai: return kWankai;
    }
    // Reached only by a value that is no enumerator; openSet then opens nothing.
    return {};
}

bool FighterAction::open(Input in, const LabelCheck& hasLabel, std::optional<std::string> label,
                         std::optional<int> qi) {
    const InputSlot& s = inputSlot(in);
    std::string text = label ? std::move(*label) : std::string(s.defaultLabel);
    // An empty hasLabel counts as a missing label, since calling an empty std::function would
    // throw. The return comes before both writes, so a refused open leaves slot and cost
    // untouched.
    if (s.checksLabel && !(hasLabel && hasLabel(text))) return false;
    this->*s.slot = std::move(text);
    // Opening without qi restores the default: a bishaQi that was set to 0 is 100 again after the
    // next successful open. For a slot without a cost member a given qi is ignored.
    if (s.cost) this->*s.cost = qi.value_or(s.defaultCost);
    return true;
}

void FighterAction::openSet(SlotSet set, const LabelCheck& hasLabel) {
    // The answer of open is dropped, so one missing label does not keep the rest of the set from
    // opening.
    for (Input in : slotsOf(set)) open(in, hasLabel);
    // Set even when the clip has none of the air labels. Opening another set does not take it
    // back; clearAction does.
    if (set == SlotSet::Air) airMove = true;
}

void FighterAction::clearAction() {
    for (const InputSlot& s : kInputSlots) {
        (this->*s.slot).reset();
        // Undoes costs given to open or written directly, so a bishaSUPERQi of 0 returns to 300
        // here.
        if (s.cost) this->*s.cost = s.defaultCost;
    }
    touchFloor.reset();
    hurtAction.reset();
    hitTarget.reset();
    hitTargetChecker.reset();
    airMove = false;
}

void FighterAction::clearState() {
    isMoving = false;
    isJumping = false;
    isDefensing = false;
    isDashing = false;
    isHurting = false;
    isHurtFlying = false;
    isDefenseHiting = false;
    touchFloorBreakAct = false;
}

void FighterAction::init() {
    // Held weakly: the members are fields of the record itself.
    std::weak_ptr<FighterAction> weak = self<FighterAction>();
    method("clearAction", [weak] {
        // A call that outlives the record finds nothing to lock and does nothing.
        if (auto a = weak.lock()) a->clearAction();
    });
    method("clearState", [weak] {
        if (auto a = weak.lock()) a->clearState();
    });
}

// The halves touch different fields, so their order is free. jumpTimes and airHitTimes survive
// both.
void FighterAction::clear() {
    clearState();
    clearAction();
}

// The entries point into this object and must not be used after it is gone. Input slots come from
// the table, but a new field of another kind has to be added by hand below to be reachable by
// name.
std::vector<lumo::RecordField> FighterAction::recordFields() {
    std::vector<lumo::RecordField> f;
    for (const InputSlot& s : kInputSlots) f.emplace_back(std::string(s.name), &(this->*s.slot));
    f.emplace_back("touchFloor", &touchFloor);
    f.emplace_back("touchFloorBreakAct", &touchFloorBreakAct);
    f.emplace_back("hurtAction", &hurtAction);
    f.emplace_back("hitTarget", &hitTarget);
    f.emplace_back("hitTargetChecker", &hitTargetChecker);
    f.emplace_back("bishaQi", &bishaQi);
    f.emplace_back("bishaUPQi", &bishaUPQi);
    f.emplace_back("bishaSUPERQi", &bishaSUPERQi);
    f.emplace_back("bishaAIRQi", &bishaAIRQi);
    f.emplace_back("isMoving", &isMoving);
    f.emplace_back("isJumping", &isJumping);
    f.emplace_back("isDefensing", &isDefensing);
    f.emplace_back("isDashing", &isDashing);
    f.emplace_back("isHurting", &isHurting);
    f.emplace_back("isHurtFlying", &isHurtFlying);
    f.emplace_back("isDefenseHiting", &isDefenseHiting);
    f.emplace_back("airMove", &airMove);
    f.emplace_back("jumpTimes", &jumpTimes);
    f.emplace_back("airHitTimes", &airHitTimes);
    return f;
}

}  // namespace qarn
