#pragma once
// Stand-ins for the fight screen's tests: a HUD that counts what it is asked, a holder
// that makes it, and a fighter without a movie whose root clip holds a character clip.
#include <memory>

#include "data/GameRunFighterGroup.h"
#include "fighter/FighterMain.h"
#include "rt/MovieClip.h"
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
    void fadIn(bool) override { ++fadIns; }
    void pause() override { paused = true; }
    void resume() override { paused = false; }

    rt::SpritePtr display = rt::make<rt::Sprite>();
    double volume = -1;
    int renders = 0;
    int animates = 0;
    bool destroyed = false;
    int fadIns = 0;
    bool paused = false;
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

// A fighter around a root clip whose only child stands for the character clip.
struct FighterLike {
    FighterLike() : root(rt::make<rt::MovieClip>()), character(rt::make<rt::Sprite>()) {
        root->addChild(character);
        sprite = rt::make<FighterMain>(root);
    }
    rt::MovieClipPtr root;
    rt::SpritePtr character;
    FighterMainPtr sprite;
};

}  // namespace qarn::testing_support
