#pragma once
// What a fighter may do next: one record per action machine, for the machine's whole life.
// Each input the machine answers has a slot holding the character clip's label to play
// when that input arrives, or null while the input is closed. Event slots hold the label
// played on the next landing, on the next hit (counter stance) and when a checker child
// touches an enemy. Besides the slots the record holds the qi costs of the super slots,
// the machine's motion flags and the jump and air-attack counters.
//
// The machine opens whole sets of slots at neutral, on a walk, on a guard and in the air,
// each slot with its default label and only when the clip has that label (the walking and
// guarding slots need none); a missing label leaves its slot as it was. Movie scripts
// read and write every field directly and by name (the record's declared properties:
// `get` / `set`, lumo::LumoUtils::getByName and putByName): a text opens a slot unchecked,
// null closes it, and `clearAction` and `clearState` are members by name. A name the
// record lacks reads as undefined, and writing it with putByName raises rt::ScriptError,
// which ends the writing script.
//
//   auto act = rt::make<FighterAction>();
//   act->openSet(FighterAction::SlotSet::Neutral, [&](const std::string& l) { return clip->hasLabel(l); });
//   act->zhao2 = std::nullopt;   // cool-down: the 招2 input starts nothing
//   act->clearAction();          // every slot closed, costs 100, 100, 300, 100
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "rt/Object.h"

namespace qarn {

class FighterAction : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::FighterAction")

    // A label, or none while closed.
    using Slot = std::optional<std::string>;
    // Whether the character clip has a label.
    using LabelCheck = std::function<bool(const std::string&)>;

    // The input slots, in the order of the record.
    enum class Input {
        moveLeft, moveRight, defense, jump, jumpQuick, jumpDown, dash, attack, skill1, skill2,
        zhao1, zhao2, zhao3, catch1, catch2, bisha, bishaUP, bishaSUPER, attackAIR, skillAIR,
        bishaAIR, waiKai, waiKaiW, waiKaiS,
    };
    // The slot sets the machine opens together. Neutral is the full ground set, Walking
    // the set of a walk, Guarding that of a guard, Air the air set (with air steering),
    // Wankai the three transformation slots.
    enum class SlotSet { Neutral, Walking, Guarding, Air, Wankai };

    struct InputSlot {
        std::string_view name;
        Slot FighterAction::*slot;
        std::string_view defaultLabel;
        // Opened only when the clip has the label (all but walking and guarding).
        bool checksLabel;
        // The qi cost a super slot sets when it opens; null for the other slots.
        int FighterAction::*cost;
        int defaultCost;
    };

    static constexpr int BISHA_QI = 100;
    static constexpr int BISHA_UP_QI = 100;
    static constexpr int BISHA_SUPER_QI = 300;
    static constexpr int BISHA_AIR_QI = 100;
    // The label the machine plays on landing.
    static constexpr std::string_view TOUCH_FLOOR_LABEL = "落地";

    static const InputSlot& inputSlot(Input in);
    static std::span<const InputSlot> inputSlots();
    // The set's slots in the order the machine opens them.
    static std::span<const Input> slotsOf(SlotSet set);

    // Input slots.
    Slot moveLeft, moveRight, defense, jump, jumpQuick, jumpDown, dash, attack, skill1, skill2;
    Slot zhao1, zhao2, zhao3, catch1, catch2, bisha, bishaUP, bishaSUPER, attackAIR, skillAIR;
    Slot bishaAIR, waiKai, waiKaiW, waiKaiS;

    // Event slots. touchFloorBreakAct: whether the landing breaks a running air action.
    Slot touchFloor;
    bool touchFloorBreakAct = false;
    // Counter stance: the next hit plays this label instead of any guard or hurt.
    Slot hurtAction;
    // Played as soon as the child named by hitTargetChecker touches an enemy's body.
    Slot hitTarget;
    Slot hitTargetChecker;

    // Qi costs of the super slots (0 = free).
    int bishaQi = BISHA_QI;
    int bishaUPQi = BISHA_UP_QI;
    int bishaSUPERQi = BISHA_SUPER_QI;
    int bishaAIRQi = BISHA_AIR_QI;

    // Motion flags.
    bool isMoving = false;
    // From the jump input to the top of the rise.
    bool isJumping = false;
    bool isDefensing = false;
    // Between the movie's dash start and dash stop.
    bool isDashing = false;
    // Stagger or guard-break stun.
    bool isHurting = false;
    // Knock-down.
    bool isHurtFlying = false;
    // Block-stun.
    bool isDefenseHiting = false;

    // Steering left and right is allowed in the air (not a motion flag: the slot closing
    // forbids it, the state clearing leaves it).
    bool airMove = false;

    // Jumps and air attacks left in this airborne period; the machine refills them from the
    // fighter at neutral and on landing, so they read 0 until then.
    int jumpTimes = 0;
    int airHitTimes = 0;

    Slot& slot(Input in) { return this->*inputSlot(in).slot; }
    const Slot& slot(Input in) const { return this->*inputSlot(in).slot; }

    // Opens the slot with `label` (its default label when none) when the slot needs no
    // label or `hasLabel` finds it; a super slot then costs `qi` (its default cost when
    // none). Otherwise the slot and its cost stay as they were. Answers whether it opened.
    bool open(Input in, const LabelCheck& hasLabel, std::optional<std::string> label = std::nullopt,
              std::optional<int> qi = std::nullopt);
    // Opens every slot of the set with its default label, as `open`; the air set also
    // allows air steering.
    void openSet(SlotSet set, const LabelCheck& hasLabel);

    // Closes every input slot and the event slots (touchFloorBreakAct excepted), resets
    // the qi costs and forbids air steering. Motion flags and counters stay.
    void clearAction();
    // Every motion flag and touchFloorBreakAct false. Slots, airMove and counters stay.
    void clearState();
    void clear();

    // Registers clearAction and clearState by name; rt::make runs it.
    void init();

    std::vector<lumo::RecordField> recordFields() override;
};

using FighterActionPtr = std::shared_ptr<FighterAction>;

}  // namespace qarn
