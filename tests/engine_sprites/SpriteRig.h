#pragma once
// What the sprite tests share: the small rules stage, two teams, a player layer, and a
// frame driver that updates the sprites and delivers hits the way the fight's per-frame
// logic does (position fix, ground and gravity for base sprites, the sprite's frame, its
// animation tick, then attacks against bodies across the teams). Launch events raised by
// fighters, assists and attack sprites are handled as the fight's event handling does:
// the sprite is built, given its owner and added to the raiser's team; its removal
// takes it out of the fight and destroys it without disposal.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "ctrl/GameLogic.h"
#include "data/TeamVO.h"
#include "engine_fighter/FighterMovie.h"
#include "engine_rules/RulesFixture.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "support/TraceCapture.h"

namespace sprites_test {

using namespace qarn;

inline rt::ObjectPtr object(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    auto o = rt::make<rt::Object>();
    for (const auto& [k, v] : fields) o->set(k, v);
    return o;
}

class SpriteRig : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::setGameFps(30);
        camera->autoZoomMin = 1;
        GameLogic::initGameLogic(stage, camera);
        FighterEventDispatcher::addEventListener(FighterEvent::FIRE_BULLET, [this](rt::Event& e) { onFire(e); });
        FighterEventDispatcher::addEventListener(FighterEvent::ADD_ATTACKER, [this](rt::Event& e) { onAttacker(e); });
    }
    void TearDown() override {
        for (const auto& sp : sprites)
            if (sp) sp->destory(true);
        FighterEventDispatcher::removeAllListeners();
        GameLogic::clear();
        GameConfig::setGameFps(60);
    }

    // A fighter of the fixture movie on team `team` (1 or 2) at (x, 560), set up, added,
    // its character clip stepped once so that its body box is measured.
    std::shared_ptr<fmovie::Bound> addFighter(int team, double x, int direct = 1) {
        auto b = std::make_shared<fmovie::Bound>();
        b->init();
        b->fighter->x(x);
        b->fighter->y(560);
        b->fighter->direct(direct);
        b->fighter->targetTeams = {team == 1 ? team2 : team1};
        add(b->fighter, team == 1 ? team1 : team2);
        b->animate(1);
        b->fighter->render();
        bounds.push_back(b);
        return b;
    }

    void add(const GameSpritePtr& sp, const TeamVOPtr& team) {
        if (std::find(sprites.begin(), sprites.end(), sp) == sprites.end()) sprites.push_back(sp);
        team->addChild(sp);
        sp->team(team);
        if (auto d = sp->getDisplay()) layer->addChild(d);
    }
    void remove(const GameSpritePtr& sp) {
        auto it = std::find(sprites.begin(), sprites.end(), sp);
        if (it == sprites.end()) return;
        *it = nullptr;
        if (auto t = sp->team()) t->removeChild(sp);
        if (auto d = sp->getDisplay(); d && d->parent()) d->parent()->removeChild(d);
        ++removed;
        sp->destory(false);
    }
    ScriptedSprite::RemoveCallback remover() {
        return [this](const GameSpritePtr& sp) { remove(sp); };
    }

    // Calls the side's assist as the fight does: owner, facing, 30 px behind, removal,
    // team, start.
    void callAssist(const AssisterPtr& assist, const FighterMainPtr& fighter) {
        assist->setOwner(fighter);
        assist->direct(fighter->direct());
        assist->x(fighter->x() - 30 * fighter->direct());
        assist->y(fighter->y());
        assist->onRemove = remover();
        add(assist, fighter->team());
        assist->goFight();
    }

    // One logic frame; at 30 frames per second each is an animation tick too.
    void frame(bool animate = true) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            auto sp = sprites[i];
            if (!sp) continue;
            try {
                GameLogic::fixGameSpritePosition(*sp);
                if (auto base = std::dynamic_pointer_cast<BaseGameSprite>(sp)) {
                    const bool inAir = GameLogic::isInAir(base);
                    if (inAir) base->applayG(12);
                    base->setInAir(inAir);
                }
                sp->render();
                if (animate && !sp->isDestoryed()) sp->renderAnimate();
            } catch (const std::exception& e) {
                errors.push_back(e.what());
            }
        }
        std::erase(sprites, nullptr);
        if (animate) hitTests();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    TeamVOPtr team1 = std::make_shared<TeamVO>(1, "P1");
    TeamVOPtr team2 = std::make_shared<TeamVO>(2, "P2");
    rt::SpritePtr layer = rt::make<rt::Sprite>();
    std::vector<GameSpritePtr> sprites;
    std::vector<std::shared_ptr<fmovie::Bound>> bounds;
    std::vector<BulletPtr> bullets;
    std::vector<FighterAttackerPtr> attackers;
    std::vector<std::string> errors;
    int removed = 0;
    std::shared_ptr<MapMain> stage = rules_test::makeStage();
    std::shared_ptr<GameCamera> camera = rt::make<GameCamera>(nullptr, rt::Point{800, 600}, rt::Point{1200, 600});

private:
    static rt::ObjectPtr launchParams(rt::Event& e, GameSpritePtr& raiser) {
        auto* fe = e.as<FighterEvent>();
        raiser = fe ? fe->fighter : nullptr;
        auto params = fe ? fe->params.as<rt::Object>() : nullptr;
        if (!params || !params->get("mc").as<rt::MovieClip>()) return nullptr;
        return params;
    }
    void onFire(rt::Event& e) {
        GameSpritePtr raiser;
        auto params = launchParams(e, raiser);
        if (!params) return;
        auto b = rt::make<Bullet>(params->get("mc").as<rt::MovieClip>(), rt::Value(params));
        b->onRemove = [this](const GameSpritePtr& sp) { remove(sp); };
        b->setHitVO(params->get("hitVO").as<HitVO>());
        bullets.push_back(b);
        add(b, raiser->team());
    }
    void onAttacker(rt::Event& e) {
        GameSpritePtr raiser;
        auto params = launchParams(e, raiser);
        if (!params) return;
        auto a = rt::make<FighterAttacker>(params->get("mc").as<rt::MovieClip>(), rt::Value(params));
        a->onRemove = remover();
        a->setOwner(raiser);
        a->init();
        attackers.push_back(a);
        add(a, raiser->team());
    }
    void hitTests() {
        auto body = [](const GameSpritePtr& sp) -> std::optional<rt::Rectangle> {
            auto base = std::dynamic_pointer_cast<BaseGameSprite>(sp);
            if (base && !base->isAllowBeHit) return std::nullopt;
            return sp->getBodyArea();
        };
        auto find = [](const std::vector<HitVOPtr>& hits, const std::optional<rt::Rectangle>& b)
            -> std::pair<HitVOPtr, rt::Rectangle> {
            if (!b) return {};
            for (const auto& h : hits) {
                if (!h || !h->currentArea) continue;
                auto overlap = h->currentArea->intersection(*b);
                if (!overlap.isEmpty()) return {h, overlap};
            }
            return {};
        };
        const auto first = team1->children, second = team2->children;
        for (const auto& a : first)
            for (const auto& b : second) {
                if (!a || !b || a->isDestoryed() || b->isDestoryed()) continue;
                auto [hitA, rectA] = find(a->getCurrentHits(), body(b));
                auto [hitB, rectB] = find(b->getCurrentHits(), body(a));
                if (hitA) {
                    b->beHit(hitA, rectA);
                    a->hit(hitA, b);
                }
                if (hitB) {
                    a->beHit(hitB, rectB);
                    b->hit(hitB, a);
                }
            }
    }
};

}  // namespace sprites_test
