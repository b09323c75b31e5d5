#pragma once
// Stand-ins for the fight screen's tests: a HUD that counts what it is asked, a holder
// that makes it, and a fighter-like sprite whose root clip holds a character clip.
#include <memory>

#include "data/GameRunFighterGroup.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Sprite.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace qarn::testing_support {

struct FakeHud : IGameUI {
    void setVolume(double v) override { volume = v; }
    void destory() override { destroyed = true; }
    rt::DisplayObjectPtr getUI() override { return display; }
    void render() override { ++renders; }
    void renderAnimate() override { ++animates; }

    rt::SpritePtr display = rt::make<rt::Sprite>();
    double volume = -1;
    int renders = 0;
    int animates = 0;
    bool destroyed = false;
};

struct TestGameUI : GameUI {
    void initFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) override {
        ++initFights;
        GameUI::initFight(p1, p2);
    }
    GameUIInterfacePtr createUI() override {
        ++created;
        hud = rt::make<FakeHud>();
        return hud;
    }

    std::shared_ptr<FakeHud> hud;
    int created = 0;
    int initFights = 0;
};

// A sprite around a root clip whose only child stands for the character clip.
struct FighterLike {
    FighterLike() : root(rt::make<rt::Sprite>()), character(rt::make<rt::Sprite>()) {
        root->addChild(character);
        sprite = std::make_shared<BaseGameSprite>(root);
    }
    rt::SpritePtr root;
    rt::SpritePtr character;
    BaseGameSpritePtr sprite;
};

}  // namespace qarn::testing_support
