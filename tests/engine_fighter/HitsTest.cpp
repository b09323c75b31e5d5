#include <gtest/gtest.h>

#include "FighterMovie.h"
#include "data/TeamVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/models/HitVO.h"

using fmovie::Bound;
using qarn::HitVO;

namespace {

qarn::HitVOPtr hitOf(double power, const std::string& id = "k1", bool breakDef = false) {
    auto h = rt::make<HitVO>();
    h->id = id;
    h->power = power;
    h->isBreakDef = breakDef;
    return h;
}

// A sprite that is not a fighter, with or without a body.
struct Sprite : qarn::BaseGameSprite {
    explicit Sprite(bool body) : hasBody(body) {}
    rt::Maybe<rt::Rectangle> getBodyArea() override {
        return hasBody ? std::optional<rt::Rectangle>(rt::Rectangle{x(), y(), 10, 10}) : std::nullopt;
    }
    bool hasBody;
};

}  // namespace

TEST(FighterHits, AttackerGainsQiForOwnHitsOnFightersOnly) {
    Bound target;
    target.init();
    auto other = std::make_shared<Sprite>(true);
    struct Case {
        qarn::HitVOPtr hit;
        qarn::GameSpritePtr target;
        double gain;
    };
    const Case cases[] = {
        {hitOf(100), target.fighter, 15},  {hitOf(50), target.fighter, 8.5}, {hitOf(100, "sbs"), target.fighter, 0},
        {hitOf(100, "kbs"), target.fighter, 0}, {hitOf(100), other, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hit->id + " " + std::to_string(c.hit->power));
        Bound b;
        b.fighter->hit(c.hit, c.target);
        EXPECT_NEAR(b.fighter->qi, c.gain, 1e-9);
        EXPECT_EQ(b.fighter->lastHitVO, c.hit);
    }
}

TEST(FighterHits, DefenderGainsQiWhateverTheDecisionAndKeepsHurtsOnlyWhileHurt) {
    struct Case {
        const char* what;
        double power;
        int hurtType;
        bool counter;
        int stateAfter;
        double gain;
        bool kept;
    };
    for (const auto& c : {Case{"stagger", 300, 0, false, 21, 20, true}, Case{"knock-down", 100, 1, false, 22, 8, true},
                          Case{"counter stance", 100, 0, true, 16, 8, false},
                          Case{"damage only", 100, 2, false, 0, 8, false}}) {
        SCOPED_TRACE(c.what);
        Bound b;
        b.init();
        if (c.counter) b.fighter->getCtrler()->getMcCtrl()->setHurtAction("站立");
        auto h = hitOf(c.power);
        h->hurtType = c.hurtType;
        b.fighter->beHit(h);
        EXPECT_EQ(b.fighter->actionState, c.stateAfter);
        EXPECT_NEAR(b.fighter->qi, c.gain, 1e-9);
        EXPECT_EQ(b.fighter->currentHurts().size(), c.kept ? 1u : 0u);
    }
}

TEST(FighterHits, AHitWhileNotHittableChangesNothing) {
    Bound b;
    b.init();
    b.fighter->isAllowBeHit = false;
    const double hp = b.fighter->hp;
    b.fighter->beHit(hitOf(300));
    EXPECT_EQ(b.fighter->hp, hp);
    EXPECT_EQ(b.fighter->qi, 0);
    EXPECT_EQ(b.fighter->actionState, 0);
    EXPECT_TRUE(b.fighter->currentHurts().empty());
}

TEST(FighterHits, CurrentHurtsSumDamageAndForgetAtNeutral) {
    Bound b;
    b.init();
    EXPECT_EQ(b.fighter->currentHurtDamage(), 0);
    EXPECT_FALSE(b.fighter->getLastHurtHitVO());
    auto second = hitOf(35, "k2", true);
    b.fighter->beHit(hitOf(40));
    b.fighter->isAllowBeHit = true;  // past the hit gap
    b.fighter->beHit(second);
    EXPECT_EQ(b.fighter->currentHurtDamage(), 75);
    EXPECT_EQ(b.fighter->getLastHurtHitVO(), second);
    EXPECT_TRUE(b.fighter->hurtBreakHit());
    b.fighter->idle();
    EXPECT_TRUE(b.fighter->currentHurts().empty());
    EXPECT_FALSE(b.fighter->hurtBreakHit());
}

TEST(FighterHits, TargetChoiceKeepsALivingTargetAndRanksTheRest) {
    Bound self, enemy;
    enemy.init();
    enemy.animate(1);  // measured: the enemy fighter has a body
    auto bodiless = std::make_shared<Sprite>(false);
    auto bodied = std::make_shared<Sprite>(true);
    auto team = rt::make<qarn::TeamVO>(2, "P2");
    EXPECT_FALSE(self.fighter->getTargets());
    EXPECT_FALSE(self.fighter->getCurrentTarget());

    team->children = {bodiless, bodied};
    self.fighter->targetTeams = {team};
    EXPECT_EQ(self.fighter->getCurrentTarget(), bodied);  // a bodied sprite over a bodiless one
    team->children.push_back(enemy.fighter);
    EXPECT_EQ(self.fighter->getCurrentTarget(), bodied);  // kept while alive
    bodied->isAlive = false;
    EXPECT_EQ(self.fighter->getTargets()->size(), 2u);
    EXPECT_EQ(self.fighter->getCurrentTarget(), enemy.fighter);  // a living fighter first
    // A knocked-out fighter stays the target over the sprites left on its side, also when a
    // script of its side gives it HP back, and is the target again when it stands up.
    enemy.fighter->die();
    EXPECT_EQ(self.fighter->getCurrentTarget(), enemy.fighter);
    enemy.fighter->hp = 24;
    EXPECT_EQ(self.fighter->getCurrentTarget(), enemy.fighter);
    enemy.fighter->relive();
    enemy.fighter->hp = enemy.fighter->hpMax;
    EXPECT_EQ(self.fighter->getCurrentTarget(), enemy.fighter);
    // One with HP left, taken out of the choice for a moment, passes the aim on.
    enemy.fighter->isAlive = false;
    EXPECT_EQ(self.fighter->getCurrentTarget(), bodiless);
    enemy.fighter->isAlive = true;

    Bound lone;
    auto rest = rt::make<qarn::TeamVO>(2, "P2");
    rest->children = {bodiless};
    lone.fighter->targetTeams = {rest};
    EXPECT_EQ(lone.fighter->getCurrentTarget(), bodiless);  // a bodiless sprite when nothing else is there
    rest->children.clear();
    bodiless->isAlive = false;
    EXPECT_EQ(lone.fighter->getCurrentTarget(), bodiless);  // none left: the old one, dead
}
