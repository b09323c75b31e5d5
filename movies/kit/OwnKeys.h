#pragma once
// The keys of a fighter's (or an assist's) own side, read by a movie's scripts: the input
// type is the team name of the own sprite ("P1" or "P2"), so a movie reads the side that
// plays it, never the other side, whichever that is.
//
//   kit::OwnKeys keys{[this] { return kit::sprites::own(*this); }};
//   keys.key("left", 1);                          // newly pressed, no matter actionEnable
//   keys.checkKey("zhao1", "self", true);         // the player's own zhao1, while actions go
//   at(30, when(keys.held("up"), machine.gotoAndPlay("升天")));
//   keys.reader().skill2();                       // the movie's own key reader ($key)
//
// - `key(name, mode, side)`: one key, raw (not gated by the fight's actionEnable): "select",
//   "up", "down", "left", "right", "attack", "jump", "dash", "skill", "superSkill",
//   "special", "wankai" on the side's input type, "anyKey" and "back" on the menu input; the
//   mode as the input facade takes it (0 held, 1 newly pressed, 2 newly pressed within the
//   buffer, any other held); any other name is false.
// - `action(name, side)`: one of the engine's action queries answered as the player's key
//   reader answers it (FighterKeyCtrl: "moveLEFT" ... "ghostJumpDown", with "assist",
//   "specialSkill", "wanKai", "wanKaiW", "wanKaiS"), the five action buttons buffered
//   outside classic input (the facade then watches them for that side); the misspelt names
//   the engine uses ("specailSkill", "waiKai", "waiKaiW", "waiKaiS") answer alike and write
//   the trace line "错别字给爷爬"; any other name is false.
// - `checkKey(name, side, combo, mode)`: the two above by the combo flag, true only while
//   the fight lets fighters act; the side "self", "target" (the own sprite's current
//   target) or anything else (the menu input).
// - `checkKeyMethod()`: `checkKey` as a root answers it by name to other movies' scripts
//   (`root.method("checkKey", keys.checkKeyMethod())`), its arguments all optional.
// - `reader()`: a FighterKeyCtrl of the own side, made on first use and kept, its
//   `classicMode` the key input setting taken as a flag; never initialised, so every query
//   reads held keys.
// Without the own sprite (off the fight) a read of a side fails as a script does.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Step.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "interfaces/IGameSprite.h"
#include "rt/Function.h"

namespace kit {

class OwnKeys {
public:
    enum class Side { Self, Target, Menu };

    explicit OwnKeys(std::function<qarn::GameSpritePtr()> self);

    std::string inputType(Side side) const;
    bool key(std::string_view name, int mode = 0, Side side = Side::Self) const;
    bool action(std::string_view name, Side side = Side::Self) const;
    bool checkKey(std::string_view name = "anyKey", std::string_view side = "self", bool combo = false,
                  int mode = 0) const;
    qarn::FighterKeyCtrl& reader();
    // checkKey(name = "anyKey", side = "self", combo = false, mode = 0) for scripts by name;
    // the keys must outlive it (a member of the root that offers it).
    std::shared_ptr<rt::Function> checkKeyMethod() const;

    // The key held (or in `mode`) as a step runs.
    Test held(std::string name, int mode = 0) const;

    static constexpr const char* MISSPELT = "错别字给爷爬";

private:
    std::function<qarn::GameSpritePtr()> self_;
    std::shared_ptr<qarn::FighterKeyCtrl> actions_ = rt::make<qarn::FighterKeyCtrl>();
    std::shared_ptr<qarn::FighterKeyCtrl> reader_;
};

}  // namespace kit
