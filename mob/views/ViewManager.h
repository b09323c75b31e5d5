#pragma once
// Opens the phone's set-up views: the touch-button settings page over the settings screen
// (the settings row "JOY SET"), and inner pages of the settings screen such as the game
// controller binding page.
//
//   ViewManager::I()->setScreenBtns();
//   ViewManager::I()->goP1JoyStickSet();   // on the settings screen only
#include <memory>

#include "interfaces/IInnerSetUI.h"
#include "mob/views/SetScreenBtnView.h"

namespace qarn {

class ViewManager {
public:
    static ViewManager* I();

    // A new touch-button settings page in the game view (scaled with it), above the
    // current screen; when that is the settings screen, its list is off until the page
    // closes. Gives the page.
    SetScreenBtnViewPtr setScreenBtns();
    // The settings screen shows the page as its inner page; on any other screen nothing
    // happens. Whether it was shown.
    bool showInnerSetPage(const std::shared_ptr<IInnerSetUI>& page);
    // The game controller binding page of player 1, on its saved binding record, as the
    // settings screen's inner page; on any other screen nothing happens.
    bool goP1JoyStickSet();
};

}  // namespace qarn
