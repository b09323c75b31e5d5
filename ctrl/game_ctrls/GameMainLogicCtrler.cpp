#include "ctrl/game_ctrls/GameMainLogicCtrler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/GameLogic.h"
#include "fighter/models/HitVO.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "state/GameState.h"

namespace qarn {

RT_REGISTER_CLASS(GameMainLogicCtrler);

namespace {

// Fall speed the logic pulls an airborne sprite toward.
constexpr double GRAVITY = 12;
// Overlaps this wide or narrower are left to the sprites' own motion.
constexpr double PUSH_OVERLAP = 2;
// The separating push per logic frame, in units of SPEED_PLUS.
constexpr double PUSH_POWER = 5;

struct Split {
    double a;
    double b;
};

// How an amount p of motion shares out between a (earlier team) and b: by weight, except
// that a sprite held at a side limit does not move and the other takes the whole amount.
Split split(BaseGameSprite& a, BaseGameSprite& b, double p) {
    const double r = std::clamp(b.heavy / a.heavy * 0.5, 0.1, 0.9);
    Split s{p * r, p * (1 - r)};
    const bool aSide = a.getIsTouchSide();
    const bool bSide = b.getIsTouchSide();
    if (aSide && bSide) s = {p, p};
    else if (aSide) s = {0, p};
    else if (bSide) s = {p, 0};
    return s;
}

// The first attack of the list whose area meets the body in a non-empty rectangle, but for
// one the defender has answered.
struct FoundHit {
    HitVOPtr hit;
    rt::Rectangle overlap;
};

std::optional<FoundHit> findHit(const std::vector<HitVOPtr>& hits, const std::optional<rt::Rectangle>& body,
                                const BaseGameSprite* defender) {
    if (!body) return std::nullopt;
    for (const auto& h : hits) {
        if (!h || !h->currentArea || (defender && defender->answered(*h))) continue;
        const rt::Rectangle overlap = h->currentArea->intersection(*body);
        if (!overlap.isEmpty()) return FoundHit{h, overlap};
    }
    return std::nullopt;
}

std::optional<rt::Rectangle> hittableBody(IGameSprite& sp, const BaseGameSprite* base) {
    if (base && !base->isAllowBeHit) return std::nullopt;
    return sp.getBodyArea();
}

}  // namespace

void GameMainLogicCtrler::initlize(const std::shared_ptr<GameState>& gameState, const std::shared_ptr<TeamMap>& teamMap,
                                   const MapMainPtr& /*map*/) {
    gameState_ = gameState;
    teamMap_ = teamMap;
}

void GameMainLogicCtrler::destory() {
    gameState_.reset();
    teamMap_.reset();
    order_.clear();
}

void GameMainLogicCtrler::render() {
    renderSprites();
    renderPairs();
    animateTick_ = false;
}

void GameMainLogicCtrler::renderSprites() {
    auto state = gameState_.lock();
    if (!state) return;
    // The list is live: sprites leave it and join it while the pass runs, and movie
    // scripts reorder it. Each sprite on it when its turn comes is updated once.
    const auto& list = state->getGameSprites();
    std::unordered_set<const IGameSprite*> done;
    for (;;) {
        auto next = std::find_if(list.begin(), list.end(), [&done](const GameSpritePtr& sp) {
            return sp && !done.contains(sp.get());
        });
        if (next == list.end()) break;
        const GameSpritePtr sp = *next;  // kept alive through its own update
        done.insert(sp.get());
        renderGameSprite(*sp);
    }
}

void GameMainLogicCtrler::renderGameSprite(IGameSprite& sp) {
    try {
        GameLogic::fixGameSpritePosition(sp);
        if (auto base = std::dynamic_pointer_cast<BaseGameSprite>(sp.shared_from_this())) {
            const bool inAir = GameLogic::isInAir(base);
            if (inAir) base->applayG(GRAVITY);
            base->setInAir(inAir);
        }
        sp.render();
        if (animateTick_ && !sp.isDestoryed()) sp.renderAnimate();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string(RENDER_ERROR) + " :: " + sp.className() + " :: " + e.what());
    }
}

void GameMainLogicCtrler::renderPairs() {
    if (!teamMap_) return;
    const std::vector<TeamVOPtr> teams = teamMap_->teams;
    // Each team's members as the pass last saw them, with their kinds, holding them while
    // they are paired: taken anew only when the team's list has changed (a hit may add or
    // remove members, a bullet leaves on its hit), so that a sprite is cast once a pass
    // however many pairs it is in.
    std::vector<std::vector<Member>> seen(teams.size());
    const auto membersOf = [&](size_t t) -> const std::vector<Member>& {
        const auto& now = teams[t]->children;
        auto& kept = seen[t];
        const bool same = std::equal(now.begin(), now.end(), kept.begin(), kept.end(),
                                     [](const GameSpritePtr& sp, const Member& m) { return sp == m.sprite; });
        if (!same) {
            kept.clear();
            for (const auto& sp : now) kept.push_back({sp, std::dynamic_pointer_cast<BaseGameSprite>(sp).get()});
        }
        return kept;
    };
    for (size_t i = 0; i < teams.size(); ++i) {
        const std::vector<Member>& membersA = membersOf(i);
        for (const auto& a : membersA) {
            if (!a.sprite || a.sprite->isDestoryed()) continue;
            for (size_t j = i + 1; j < teams.size(); ++j) {
                const std::vector<Member>& membersB = membersOf(j);
                for (const auto& b : membersB) {
                    if (!b.sprite || b.sprite->isDestoryed()) continue;
                    if (a.base && b.base) pushApart(*a.base, *b.base);
                    if (animateTick_) hitTest(a, b);
                }
            }
        }
    }
}

bool GameMainLogicCtrler::leftOf(BaseGameSprite& a, BaseGameSprite& b) {
    const bool byPoints = a.x() < b.x();
    const auto key = std::make_pair(a.id, b.id);
    if (!a.getIsTouchSide() && !b.getIsTouchSide()) {
        if (a.x() != b.x()) order_[key] = byPoints;
        return byPoints;
    }
    const auto kept = order_.find(key);
    return kept == order_.end() ? byPoints : kept->second;
}

void GameMainLogicCtrler::pushApart(BaseGameSprite& a, BaseGameSprite& b) {
    if (!renderHit) return;
    const bool aLeft = leftOf(a, b);
    if (a.isCross || b.isCross) return;
    const auto bodyA = a.getBodyArea();
    const auto bodyB = b.getBodyArea();
    if (!bodyA || !bodyB) return;
    const rt::Rectangle overlap = bodyA->intersection(*bodyB);
    if (overlap.isEmpty()) return;

    // A sprite held at a side limit that its motion presses into does not move: it neither
    // parts from the other nor carries it (the one ahead at the wall, walking on, carried
    // the walker behind it into itself).
    const auto stopped = [](BaseGameSprite& sp, double v, bool onLeft) {
        return sp.getIsTouchSide() && (onLeft ? v < 0 : v > 0);
    };
    double vA = a.getVecX();
    double vB = b.getVecX();
    if (stopped(a, vA, aLeft)) vA = 0;
    if (stopped(b, vB, !aLeft)) vB = 0;
    const double p = PUSH_POWER * GameConfig::SPEED_PLUS;
    if (aLeft) {
        if ((vA < 0 && vA < vB) || (vB > 0 && vB > vA)) return;  // separating
        if (overlap.width > PUSH_OVERLAP) {
            const Split s = split(a, b, p);
            a.move(-s.a);
            b.move(s.b);
        }
    } else {
        if ((vA > 0 && vA > vB) || (vB < 0 && vB < vA)) return;
        if (overlap.width > PUSH_OVERLAP) {
            const Split s = split(a, b, p);
            a.move(s.a);
            b.move(-s.b);
        }
    }
    // Each carries the other along its own motion and is slowed by it.
    if (vA != 0) {
        const Split s = split(a, b, vA);
        b.move(s.b);
        a.move(-s.a);
    }
    if (vB != 0) {
        const Split s = split(a, b, vB);
        a.move(s.a);
        b.move(-s.b);
    }
}

void GameMainLogicCtrler::hitTest(const Member& ma, const Member& mb) const {
    if (!renderHit || holdHits) return;
    const GameSpritePtr& a = ma.sprite;
    const GameSpritePtr& b = mb.sprite;
    const std::vector<HitVOPtr> hitsA = a->getCurrentHits();
    const std::vector<HitVOPtr> hitsB = b->getCurrentHits();
    const auto bodyA = hittableBody(*a, ma.base);
    const auto bodyB = hittableBody(*b, mb.base);
    // Both directions are found before either is delivered: a trade hits both.
    const auto aOnB = findHit(hitsA, bodyB, mb.base);
    const auto bOnA = findHit(hitsB, bodyA, ma.base);
    if (aOnB) {
        b->beHit(aOnB->hit, aOnB->overlap);
        a->hit(aOnB->hit, b);
    }
    if (bOnA) {
        a->beHit(bOnA->hit, bOnA->overlap);
        b->hit(bOnA->hit, a);
    }
}

void GameMainLogicCtrler::setSpeedPlus(double v) {
    GameConfig::SPEED_PLUS = v;
    if (!teamMap_) return;
    for (const auto& team : teamMap_->teams)
        for (const auto& sp : team->children)
            if (sp && !sp->isDestoryed()) sp->setSpeedRate(v);
}

}  // namespace qarn
