#pragma once
// The holder of a fight's HUD. The fight screen makes one when it is built, hands it both
// sides at every fight and round start, drives it once per frame and destroys it with the
// screen; fight controllers and movie scripts reach the HUD through it (`GameUI::I()`, or
// the fight screen's `gameUI`). The HUD itself is made by `createUI` at the first
// `initFight`.
//
//   auto holder = rt::make<GameUI>();          // now GameUI::I()
//   holder->initFight(p1Group, p2Group);
//   screen->addChild(holder->getUIDisplay());
//   holder->render();                          // every frame
#include <memory>

#include "data/GameRunFighterGroup.h"
#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "ui/IGameUI.h"

namespace qarn {

class GameUI : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::GameUI")

    // The animation gap follows the fight frame rate now: one HUD animation step per
    // 30th of a second.
    GameUI();
    // Makes the new holder the current one.
    void init();

    // The holder made last; none before the first or once it is gone.
    static std::shared_ptr<GameUI> I();

    // Makes the HUD at the settings' sound volume when there is none yet.
    virtual void initFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2);
    // The HUD's frame update, and its animation step when one is due.
    void render();
    // The HUD, none before the first initFight.
    GameUIInterfacePtr getUI() const { return ui_; }
    // The HUD's display; none without a HUD.
    rt::DisplayObjectPtr getUIDisplay() const;
    void destory();

protected:
    // The fight HUD. The HUD class is not part of the engine yet, so a plain holder makes
    // none; a holder that has one overrides this.
    virtual GameUIInterfacePtr createUI();

private:
    static inline std::weak_ptr<GameUI> current_;
    GameUIInterfacePtr ui_;
    int animateGap_;
    int animateCount_ = 0;
};

using GameUIPtr = std::shared_ptr<GameUI>;

}  // namespace qarn
