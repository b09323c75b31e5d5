#pragma once
// The transitions that hide a screen switch, drawn over the game root: the curtain
// (TransUI) closes before a switch and opens after it; the quick wipe (QuickTransUI)
// shuts and opens the screen in 0.2 s when a fight's intro is skipped. Both overlays are
// made on first use and kept, and go on the game root (MainGame::I()->root()), which
// start-up sets before any transition runs. With `transEnabled` false every call only
// calls back.
//
//   StateCtrl::I()->transIn([] { MainGame::I()->goSelect(); });   // the curtain stays, closed
//   StateCtrl::I()->transOut();                                   // the new screen opens it
#include <functional>
#include <memory>

#include "rt/DisplayObjectContainer.h"
#include "rt/Object.h"
#include "ui/QuickTransUI.h"
#include "ui/TransUI.h"

namespace qarn {

class StateCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::StateCtrl")

    static StateCtrl* I();

    // The container the overlays go on: the game root; none before start-up kept it.
    static rt::ContainerPtr root();

    bool transEnabled = true;

    // Closes the curtain; `back` runs when it is closed. The curtain stays on the root
    // unless `removeAfterComplete`.
    void transIn(std::function<void()> back = nullptr, bool removeAfterComplete = false);
    // Opens the curtain; `back` runs when it is open, and then (by default) the curtain
    // is taken off.
    void transOut(std::function<void()> back = nullptr, bool removeAfterComplete = true);
    // Shuts and opens the wipe, takes it off, then calls `back`.
    void quickTrans(std::function<void()> back = nullptr);
    // Takes the curtain off the root at once; its stepping and callback go on.
    void clearTrans();

    // The overlays, made on first use.
    const std::shared_ptr<TransUI>& transUI();
    const std::shared_ptr<QuickTransUI>& quickTransUI();

private:
    // Puts the overlay on top of the root.
    void show(const rt::DisplayObjectPtr& overlay);
    // Takes the overlay off the root when it is there.
    static void takeOff(const rt::DisplayObjectPtr& overlay);
    std::function<void()> afterCurtain(std::function<void()> back, bool remove);
    // One half of the curtain (TransUI::fadIn or fadOut) over the root, or only back
    // while transitions are off.
    using CurtainHalf = void (TransUI::*)(std::function<void()>);
    void playCurtain(CurtainHalf half, std::function<void()> back, bool removeAfterComplete);

    std::shared_ptr<TransUI> trans_;
    std::shared_ptr<QuickTransUI> quickTrans_;
};

}  // namespace qarn
