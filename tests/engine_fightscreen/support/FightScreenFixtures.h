#pragma once
// Stand-ins for the fight screen's tests: a HUD that counts and records what it is asked, a holder
// that makes it, and a fighter without a movie whose root clip holds a character clip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    rt::Ref<rt::DisplayObject> getUI() override { return display; }
    void render() override { ++renders; }
    void renderAnimate() override { ++animates; }
    void fadIn(bool animate) override { calls.push_back(animate ? "fadIn" : "fadIn(false)"); }
    void fadOut(bool animate) override { calls.push_back(animate ? "fadOut" : "fadOut(false)"); }
    void showHits(int hits, int id) override {
        calls.push_back("showHits " + std::to_string(hits) + " " + std::to_string(id));
    }
    void hideHits(int id) override { calls.push_back("hideHits " + std::to_string(id)); }
    void showStart(std::function<void()> finishBack, rt::ObjectPtr /*params*/) override {
        calls.push_back("showStart");
        startBack = std::move(finishBack);
    }
    void showEnd(std::function<void()> finishBack, rt::ObjectPtr params) override {
        calls.push_back("showEnd");
        endBack = std::move(finishBack);
        endParams = std::move(params);
    }
    void clearStartAndEnd() override { calls.push_back("clearStartAndEnd"); }
    void pause() override { paused = true; }
    void resume() override { paused = false; }

    rt::SpritePtr display = rt::make<rt::Sprite>();
    double volume = -1;
    int renders = 0;
    int animates = 0;
    bool destroyed = false;
    // The round and combo calls in order; the callbacks of the last start and end clip.
    std::vector<std::string> calls;
    std::function<void()> startBack;
    std::function<void()> endBack;
    rt::ObjectPtr endParams;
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
    bool isFightUI(const IGameUI& ui) const override { return dynamic_cast<const FakeHud*>(&ui) != nullptr; }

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
