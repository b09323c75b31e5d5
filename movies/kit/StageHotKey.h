#pragma once
// A raw hot key of a fighter's own side: a key-down handler on the process's stage, outside
// the fight's input devices, that runs `action` when the key code pressed is the one given
// for the side that plays the fighter (the team name `OwnKeys` reads, "P1" or "P2"). It
// checks nothing else (not the fight's actionEnable, the pause or the fighter's state), so it
// answers during a pause and the round's intro and end too.
//
//   kit::StageHotKey hotKey{*this, keys, {{"P1", 72}, {"P2", 107}}, machine.gotoAndPlay("TIMEHALTED")};
//   move("站立", 1, M.stand()).at(1, when(view.onScreen(), hotKey.add()));
//
// Adding it twice adds one handler. It stays on the stage while its clip lives and does
// nothing once the clip has left its parent or a link to the fighter is gone (off the fight,
// the controllers released); the clip's end takes it off the stage.
#include <string>
#include <utility>
#include <vector>

#include "OwnKeys.h"
#include "Step.h"
#include "rt/DisplayObject.h"
#include "rt/Listener.h"

namespace rt {
class Stage;
}

namespace kit {

class StageHotKey {
public:
    StageHotKey(const rt::DisplayObject& clip, const OwnKeys& keys, std::vector<std::pair<std::string, unsigned>> codes,
                Step action);
    StageHotKey(const StageHotKey&) = delete;
    StageHotKey& operator=(const StageHotKey&) = delete;
    ~StageHotKey();

    // The handler on the stage.
    Step add();
    // What the handler does with one key code.
    void press(unsigned keyCode) const;
    bool added() const { return !stage_.expired(); }

private:
    const rt::DisplayObject& clip_;
    const OwnKeys& keys_;
    const std::vector<std::pair<std::string, unsigned>> codes_;
    const Step action_;
    rt::Listener listener_;
    std::weak_ptr<rt::Stage> stage_;
};

}  // namespace kit
