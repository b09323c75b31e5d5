#pragma once
// The in-match exit dialog's owner: from a LAN match's start to its end the Escape key
// opens the dialog on top of the game root and closes it again; one toggle per press.
// Choosing "EXIT" leaves the match by the side's exit (`exits`: the host's quit on the
// host, the guest's match end on the guest), filled in by the LAN controllers' owner; a
// missing exit is skipped with a trace line. One process-wide instance.
//
// Key events come from the keyboard hub, which only a keyboard input device starts: on
// the phone Escape never arrives and the dialog is never shown.
//
//   LanGameMenuCtrl::I()->exits.host = [] { LANServerCtrl::I()->gameQuit(); };
//   LanGameMenuCtrl::I()->init();      // at the match start
//   LanGameMenuCtrl::I()->dispose();   // at its end
#include <functional>
#include <string_view>

#include "mob/views/lan/LANExitDialog.h"
#include "rt/Listener.h"

namespace qarn {

class LanGameMenuCtrl {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::LanGameMenuCtrl";
    static constexpr unsigned ESCAPE = 27;

    struct Exits {
        std::function<void()> host;
        std::function<void()> guest;
    };

    static LanGameMenuCtrl* I();

    Exits exits;

    // Makes the dialog (hidden, off the display list) and listens to the keyboard hub.
    void init();
    // Takes the dialog off the root, destroys it and stops listening.
    void dispose();
    // Leaves the match by the exit of the side whose controller is active.
    void exitMatch();

    // None outside a match.
    const LANExitDialogPtr& dialog() const { return dialog_; }

private:
    LanGameMenuCtrl() = default;
    void onKey(rt::Event& e);

    LANExitDialogPtr dialog_;
    bool escapeHeld_ = false;
    bool listening_ = false;
    rt::Listener onKey_ = [this](rt::Event& e) { onKey(e); };
};

}  // namespace qarn
