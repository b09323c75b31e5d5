/*
 * Shows and takes off a bar clip inside a side's HP bar. The fighter's root carries the state
 * between the two steps: a flag that blocks a second add, and the bar itself, which remove later
 * finds there. The bar leaves through its own frame script, whether it plays that far or is sent
 * there early.
 */
#include "HudBar.h"

#include "GameSprites.h"
#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace kit {

HudBarClip::HudBarClip(int totalFrames, int leaveFrame, int stopFrame) : DrawnClip(totalFrames), leave_(leaveFrame) {
    at(1, [this] { scaleX = 1; });
    at(leaveFrame, [this] {
        if (auto up = parent()) up->removeChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    });
    at(stopFrame, [this] { stop(); });
}

HudBar::HudBar(rt::DisplayObject& clip, std::function<std::shared_ptr<HudBarClip>()> make, HudBarOptions options)
    : clip_(clip), make_(std::move(make)), options_(std::move(options)) {}

rt::Ref<rt::DisplayObjectContainer> HudBar::hpBarOf(const std::string& teamName) {
    auto* ctrl = qarn::GameCtrl::I();
    auto screen = ctrl ? ctrl->gameState : nullptr;
    if (!screen || !screen->gameUI) return nullptr;
    auto hud = screen->gameUI->getUI();
    auto display = hud ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hud->getUI()) : nullptr;
    if (!display) return nullptr;
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(display->getChildByName(teamName == "P1" ? "bar1" : "bar2"));
}

rt::ObjectPtr HudBar::root() const {
    auto up = clip_.parent();
    if (!up) throw rt::ScriptError("HUD bar: the clip is not on its root");
    return up;
}

Step HudBar::add() const {
    // The step keeps this object's address, so the HudBar must live as long as the step can run.
    return [this] { show(); };
}

Step HudBar::remove() const {
    return [this] { takeOff(); };
}

void HudBar::show() const {
    auto home = root();
    if (home->get(options_.flag).toBool()) return;
    auto own = sprites::own(clip_);
    if (!own) throw rt::ScriptError("HUD bar: the fighter is not in the fight");
    const std::string team = own->team()->name;
    auto bar = make_();
    bar->name = "Ui" + team;
    bar->x = options_.x;
    bar->y = options_.y;
    for (const auto& field : options_.copies) bar->set(field, home->get(field));
    home->set(options_.kept, rt::Value(rt::ObjectPtr(bar)));
    auto hpBar = hpBarOf(team);
    // Leaves before the flag is set, so a later add tries again.
    if (!hpBar) return;
    // For team "P1" this looks for "UiP1" in "bar1"; a child already there stays and the new bar
    // is not added.
    if (!hpBar->getChildByName(bar->name)) hpBar->addChild(bar);
    home->set(options_.flag, true);
}

void HudBar::takeOff() const {
    auto home = root();
    home->set(options_.flag, false);
    auto bar = home->get(options_.kept).as<HudBarClip>();
    // A bar without a parent was not shown or has already left by itself, so only one still in the
    // HUD is sent to its leave frame.
    if (bar && bar->parent()) bar->gotoAndStop(bar->leaveFrame());
}

Test stageRateAtLeast(double fps) {
    return [fps] {
        auto game = qarn::MainGame::I();
        return (game ? game->getFPS() : qarn::GameConfig::FPS_GAME) >= fps;
    };
}

}  // namespace kit
