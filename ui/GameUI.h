#pragma once
// The interface's application-wide service, and the holder of a fight's HUD.
//
// As a static service it opens the two modal dialogs on top of the game root (at most one
// of each kind; an alert and a confirm may be open together) and tells the platform layer
// about them by "kr_message" notices on the stage, JSON arrays: ["show_alert"],
// ["close_alert"], ["show_confrim"], ["close_confrim", true for YES / false for NO]. It
// also holds the interface's two switches.
//
//   GameUI::confrim("BACK TITLE?", "返回标题？", [] { goMenu(); });
//   if (GameUI::showingDialog()) return;       // a screen ignores its own input meanwhile
//
// As an object it is the holder of a fight's HUD. The fight screen makes one when it is built, hands it both
// sides at every fight and round start, drives it once per frame and destroys it with the
// screen; fight controllers and movie scripts reach the HUD through it (`GameUI::I()`, or
// the fight screen's `gameUI`). The HUD itself is made by `createUI` at the first
// `initFight`.
//
//   auto holder = rt::make<GameUI>();          // now GameUI::I()
//   holder->initFight(p1Group, p2Group);
//   screen->addChild(holder->getUIDisplay());
//   holder->render();                          // every frame
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameRunFighterGroup.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Ref.h"
#include "rt/Value.h"
#include "ui/IGameUI.h"

namespace qarn {

class AlertUI;
class ConfrimUI;

class GameUI : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::GameUI")

    // The HP strip and gauges draw themselves into bitmaps.
    static inline bool BITMAP_UI = true;
    // Chinese captions are made and shown.
    static inline bool SHOW_CN_TEXT = true;

    // Replaces an open alert (silently) with a new one; `close` runs when OK is chosen,
    // before the dialog goes and "close_alert" is sent. Needs the game root
    // (MainGame::I()->root()); without one it raises ScriptError.
    static void alert(const std::string& enMsg = "", const std::string& cnMsg = "", std::function<void()> close = {});
    // Replaces an open confirm (silently) with a new one, cursor on NO; `yes` or `no` runs
    // when chosen, before the dialog goes and "close_confrim" is sent.
    static void confrim(const std::string& enMsg = "", const std::string& cnMsg = "", std::function<void()> yes = {},
                        std::function<void()> no = {});
    // Take the open dialog of that kind away without callback or notice.
    static void closeAlert();
    static void closeConfrim();
    static bool showingDialog();
    // Whether the keys are meant for `d`: with no dialog open they are, and with dialogs
    // open only the one on top (the one opened last) and what lies in it take them, so a
    // list beneath an open dialog never answers its keys.
    static bool takesKeys(const rt::DisplayObject& d);

    // The open dialogs; none when closed.
    static std::shared_ptr<AlertUI> alertUI();
    static std::shared_ptr<ConfrimUI> confrimUI();
    // A "kr_message" notice to the platform layer on the stage: the JSON array of the
    // values. Nothing without a running stage.
    static void sendNotice(std::vector<rt::Value> notice);
    // One animation step of a HUD part's fade clip, which the HUD plays by hand: false once
    // it stands on "fadin_fin" or "fadout_fin", where it stays.
    static bool stepFadeClip(rt::MovieClip& mc);

    // The animation gap follows the fight frame rate now: one HUD animation step per
    // 30th of a second.
    GameUI();
    // Makes the new holder the current one.
    void init();

    // The holder made last; none before the first or once it is gone.
    static rt::Ref<GameUI> I();

    // Makes the fight HUD at the settings' sound volume when there is none yet, or in
    // place of a HUD of another kind (which is destroyed); a fight HUD is kept and gets no
    // new volume. Then hands the fight HUD both sides.
    virtual void initFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2);
    // Puts a HUD of any kind in the holder, as it is (no volume, no sides); the next
    // initFight replaces one that is not a fight HUD.
    void setUI(GameUIInterfacePtr ui);
    // The HUD's frame update, and its animation step when one is due.
    void render();
    // The HUD's bars shown, animated, at the settings' sound volume (a fight without an
    // intro); nothing without a HUD.
    void fadIn();
    // The HUD, none before the first initFight.
    rt::Ref<IGameUI> getUI() const { return ui_; }
    // The HUD's display; none without a HUD.
    rt::Ref<rt::DisplayObject> getUIDisplay() const;
    void destory();

protected:
    // The fight HUD, a FightUI; a holder with a HUD of its own overrides this and isFightUI.
    virtual GameUIInterfacePtr createUI();
    // Whether the HUD is of the kind createUI makes, which initFight keeps.
    virtual bool isFightUI(const IGameUI& ui) const;

private:
    // The game root the dialogs go on; ScriptError when start-up has set none.
    static rt::ContainerPtr gameRoot();

    static inline std::shared_ptr<AlertUI> alert_;
    static inline std::shared_ptr<ConfrimUI> confrim_;
    static inline std::weak_ptr<GameUI> current_;
    GameUIInterfacePtr ui_;
    int animateGap_;
    int animateCount_ = 0;
};

using GameUIPtr = std::shared_ptr<GameUI>;

}  // namespace qarn
