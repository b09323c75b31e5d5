/*
 * Answers a think's questions from the level, the two sprites and the fighter's hit model, and
 * settles which combo decision survives. beginThink takes strong pointers to the fighter and its
 * target; distances, ownState, inRange and the hit classification dereference them unchecked, so
 * they belong between a beginThink that answered true and endThink. The action slots and
 * classification caches outlive a think, while the combo list fills up until resolveContOrder
 * empties it.
 */
#include "fighter/ctrler/ai/FighterAILogicBase.h"

#include <algorithm>
#include <cmath>

#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Random.h"

namespace qarn {

FighterAILogicBase::FighterAILogicBase(int level, const std::shared_ptr<FighterMain>& fighter)
    : AILevel(level), _fighter(fighter) {}

// Level 3 gives column 2 and level 5 column 4; level 6 and level -1 both fall through to column 5.
int FighterAILogicBase::levelColumn(int level) {
    if (level <= 1 && level >= 0) return 0;
    if (level >= 2 && level <= 5) return level - 1;
    return 5;
}

// The caches stay, but with the weak pointer empty every later beginThink answers false.
void FighterAILogicBase::destory() {
    endThink();
    _fighter.reset();
    _fighterAction.reset();
    _contOrder.clear();
}

// Without a target the answer is false but _me is already held, so endThink is due on that path
// too. The action slots are looked up again at each think until found, then kept.
bool FighterAILogicBase::beginThink() {
    _me = _fighter.lock();
    if (!_me) return false;
    _target = _me->getCurrentTarget();
    _targetFighter = std::dynamic_pointer_cast<FighterMain>(_target);
    _isConting = FighterActionState::isAttacking(_me->actionState);
    if (!_fighterAction) {
        const auto& ctrler = _me->getCtrler();
        if (auto machine = ctrler ? ctrler->getMcCtrl() : nullptr) _fighterAction = machine->getAction();
    }
    return _target != nullptr;
}

void FighterAILogicBase::endThink() {
    _me.reset();
    _target.reset();
    _targetFighter.reset();
}

// The strict comparison keeps a rate of 0 from passing even on a random 0. With a rate of 3, a
// random 0.25 gives 2.5 and passes, 0.5 gives 5 and fails.
bool FighterAILogicBase::draw(const RateRow& row) {
    return rt::random() * 10 < row[static_cast<size_t>(levelColumn(AILevel))];
}

// The first row listing the state wins, so a state listed twice uses the earlier row. Each path
// ends in a single row draw, which keeps the use of the random source the same whichever row
// applies.
bool FighterAILogicBase::draw(const StateTable& table) {
    if (auto state = targetState())
        for (const auto& row : table.rows)
            if (std::ranges::find(row.states, *state) != row.states.end()) return draw(row.rates);
    return draw(table.other);
}

std::optional<int> FighterAILogicBase::targetState() const {
    if (!_targetFighter) return std::nullopt;
    return _targetFighter->actionState;
}

bool FighterAILogicBase::targetStateIs(std::initializer_list<int> states) const {
    auto state = targetState();
    return state && std::ranges::find(states, *state) != states.end();
}

int FighterAILogicBase::ownState() const { return _me->actionState; }

bool FighterAILogicBase::slotOpen(FighterAction::Input in) const {
    return _fighterAction && _fighterAction->slot(in).has_value();
}

double FighterAILogicBase::distanceX(const IGameSprite& other) const { return std::abs(_me->x() - other.x()); }

double FighterAILogicBase::distanceY(const IGameSprite& other) const { return std::abs(_me->y() - other.y()); }

bool FighterAILogicBase::canBeHit() const {
    if (!_target) return false;
    if (_targetFighter) return _targetFighter->isAllowBeHit;
    return _target->getBodyArea().has_value();
}

bool FighterAILogicBase::inRange(std::string_view rangeId) const {
    auto body = _target->getBodyArea();
    if (!body) return false;
    auto range = _me->getHitRange(rangeId);
    return range && !range->intersection(*body).isEmpty();
}

// Ids match by substring: "k1" also covers "k12", and one matching definition is enough. A false
// answer is cached like a true one, even when there was no hit model yet, so definitions added or
// changed after the first question about an id do not alter its answer.
template <class Test>
bool FighterAILogicBase::classify(std::map<std::string, bool, std::less<>>& cache, const std::string& hitId,
                                  Test test) {
    if (auto it = cache.find(hitId); it != cache.end()) return it->second;
    bool found = false;
    const auto& ctrler = _me->getCtrler();
    if (ctrler && ctrler->hitModel)
        for (const auto& hv : ctrler->hitModel->getHitVOLike(hitId))
            if (hv && test(*hv)) found = true;
    cache.emplace(hitId, found);
    return found;
}

bool FighterAILogicBase::isBreakingHit(const std::string& hitId) {
    return classify(_breakActCache, hitId, [](const HitVO& hv) { return hv.isBreakDef; });
}

bool FighterAILogicBase::isKnockDownHit(const std::string& hitId) {
    return classify(_hitDownActCache, hitId, [](const HitVO& hv) { return hv.hurtType == 1; });
}

// The list keeps the flag's address, so the flag must outlive the entry.
void FighterAILogicBase::addContOrder(bool& decision, int priority) { _contOrder.push_back({&decision, priority}); }

void FighterAILogicBase::resolveContOrder() {
    // The sort has to be stable for the first of equal entries to lead: priorities 2, 5, 5 become
    // 5, 5, 2, and only the 5 entered first keeps its flag.
    std::ranges::stable_sort(_contOrder, std::ranges::greater{}, &ContEntry::priority);
    for (size_t i = 1; i < _contOrder.size(); ++i) *_contOrder[i].decision = false;
    _contOrder.clear();
}

}  // namespace qarn
