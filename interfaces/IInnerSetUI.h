#pragma once
// A sub-page the settings screen can open in place of its main list: the key set-up page
// of the engine, or a page of the platform layer (a gamepad binding page, say). When the
// user leaves it, after doing its own work, the page sends a SetBtnEvent of type
// "APPLY_SET" or "CANCEL_SET"; the settings screen then goes back to its list.
//
//   page->addEventListener(SetBtnEvent::APPLY_SET, backToList);
//   container->addChild(page->getUI());
//   page->fadIn();
#include "rt/DisplayObject.h"
#include "rt/EventDispatcher.h"

namespace qarn {

class IInnerSetUI : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.interfaces::IInnerSetUI")

    virtual void fadIn() = 0;
    virtual void fadOut() = 0;
    // What the settings screen shows.
    virtual rt::DisplayObjectPtr getUI() = 0;
    virtual void destory() = 0;
};

}  // namespace qarn
