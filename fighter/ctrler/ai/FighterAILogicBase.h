#pragma once
// The shared state of one computer opponent and the terms its decisions are made of: the
// level's column in a rate row, draws from the shared random source, distances to the
// target, whether the target can be hit or stands in one of the fighter's range boxes,
// the guard-break and knock-down classification of the fighter's attacks, and the combo
// priority list.
//
// A rate row holds one chance per level column, n meaning n in 10 (0 never, 10 always):
// levels 0 and 1 use the first column, 2 to 5 their own, every other level (6 and above,
// and negatives) the last. A state table picks its row by the target fighter's action
// state; states it does not list, and a target that is not a fighter, take its `other`
// row. Every draw takes exactly one number from the shared source, so a fight started
// from the same seed thinks the same thoughts.
//
// The fighter is held weakly (it owns the opponent through its action machine); the
// target is held only while a think runs.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/FighterAction.h"
#include "interfaces/IGameSprite.h"
#include "rt/Object.h"

namespace qarn {

class FighterMain;

class FighterAILogicBase : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler.ai::FighterAILogicBase")

    using RateRow = std::array<double, 6>;
    struct StateRow {
        std::vector<int> states;
        RateRow rates;
    };
    struct StateTable {
        RateRow other;
        std::vector<StateRow> rows;
    };

    FighterAILogicBase(int level, const std::shared_ptr<FighterMain>& fighter);
    FighterAILogicBase(const FighterAILogicBase&) = delete;

    // The difficulty level, fixed for the opponent's life.
    const int AILevel;

    // The column (0 to 5) a level draws from.
    static int levelColumn(int level);

    // Drops the fighter, the slots and the combo list.
    virtual void destory();

protected:
    // The start of a think: the fighter's current target, the combo flag, and the action
    // slots at the first think that finds them. False when the fighter is gone or has no
    // target: the think then changes nothing.
    bool beginThink();
    // Lets go of the think's fighter and target.
    void endThink();

    // One number from the shared random source, under the level's chance.
    bool draw(const RateRow& row);
    bool draw(const StateTable& table);
    // The target fighter's action state; none for a target that is not a fighter.
    std::optional<int> targetState() const;
    bool targetStateIs(std::initializer_list<int> states) const;
    // The fighter's own action state.
    int ownState() const;

    // The slot holds a label; closed while the slots are not known yet.
    bool slotOpen(FighterAction::Input in) const;
    // Absolute differences of the foot points, to the target or to another sprite.
    double distanceX() const { return distanceX(*_target); }
    double distanceY() const { return distanceY(*_target); }
    double distanceX(const IGameSprite& other) const;
    double distanceY(const IGameSprite& other) const;
    // A fighter that allows being hit, or another sprite with a body box.
    bool canBeHit() const;
    // The target's body box overlaps the fighter's range box `rangeId`; false when
    // either box is missing.
    bool inRange(std::string_view rangeId) const;
    // Some attack of the fighter whose id contains hitId breaks guard / knocks down.
    // Worked out once per hit id and kept.
    bool isBreakingHit(const std::string& hitId);
    bool isKnockDownHit(const std::string& hitId);

    // Enters a decision (one of the subclass's flags) into the combo priority list.
    void addContOrder(bool& decision, int priority);
    // Orders the list by priority, highest first (of equal priorities the entry made
    // first leads), sets the decision of every entry after the first to false and
    // empties the list.
    void resolveContOrder();

    std::weak_ptr<FighterMain> _fighter;
    FighterActionPtr _fighterAction;
    // Held for the length of a think.
    std::shared_ptr<FighterMain> _me;
    GameSpritePtr _target;
    std::shared_ptr<FighterMain> _targetFighter;
    // The fighter was attacking (states 10 to 13) when the think began.
    bool _isConting = false;

private:
    struct ContEntry {
        bool* decision;
        int priority;
    };
    template <class Test>
    bool classify(std::map<std::string, bool, std::less<>>& cache, const std::string& hitId, Test test);

    std::map<std::string, bool, std::less<>> _breakActCache;
    std::map<std::string, bool, std::less<>> _hitDownActCache;
    std::vector<ContEntry> _contOrder;
};

}  // namespace qarn
