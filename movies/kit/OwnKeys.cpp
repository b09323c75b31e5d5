/*
 * Answers key questions for a movie by turning a side into an input type and asking either the
 * input facade or a FighterKeyCtrl. Names are looked up in two tables, one for raw keys and one
 * for action queries. checkKey() chooses between them and adds the fight's actionEnable gate. The
 * own sprite is fetched through a callback whenever a side other than the menu is resolved.
 */
#include "OwnKeys.h"

#include <utility>

#include "core/GameLoger.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "rt/ScriptError.h"

namespace kit {

namespace {

using Key = bool (*)(const std::string&, int);
using Action = bool (qarn::FighterKeyCtrl::*)();

struct KeyName {
    std::string_view name;
    Key read;
};
// Holds just the keys that are read for an input type; "anyKey" and "back" take only a mode, so
// key() handles them before the table.
constexpr KeyName KEYS[] = {
    {"select", qarn::GameInputer::select}, {"up", qarn::GameInputer::up},
    {"down", qarn::GameInputer::down},     {"left", qarn::GameInputer::left},
    {"right", qarn::GameInputer::right},   {"attack", qarn::GameInputer::attack},
    {"jump", qarn::GameInputer::jump},     {"dash", qarn::GameInputer::dash},
    {"skill", qarn::GameInputer::skill},   {"superSkill", qarn::GameInputer::superSkill},
    {"special", qarn::GameInputer::special}, {"wankai", qarn::GameInputer::wankai},
};

struct ActionName {
    std::string_view name;
    Action ask;
    bool misspelt = false;
};
using K = qarn::FighterKeyCtrl;
// Two spellings can lead to the same query: "specialSkill" and "specailSkill" both call
// specailSkill(), and the flag on the second only adds the trace line.
const ActionName ACTIONS[] = {
    {"moveLEFT", &K::moveLEFT},       {"moveRIGHT", &K::moveRIGHT},     {"defense", &K::defense},
    {"attack", &K::attack},           {"jump", &K::jump},               {"jumpQuick", &K::jumpQuick},
    {"jumpDown", &K::jumpDown},       {"dash", &K::dash},               {"dashJump", &K::dashJump},
    {"skill1", &K::skill1},           {"skill2", &K::skill2},           {"zhao1", &K::zhao1},
    {"zhao2", &K::zhao2},             {"zhao3", &K::zhao3},             {"catch1", &K::catch1},
    {"catch2", &K::catch2},           {"bisha", &K::bisha},             {"bishaUP", &K::bishaUP},
    {"bishaSUPER", &K::bishaSUPER},   {"assist", &K::assist},           {"specialSkill", &K::specailSkill},
    {"specailSkill", &K::specailSkill, true}, {"attackAIR", &K::attackAIR}, {"skillAIR", &K::skillAIR},
    {"bishaAIR", &K::bishaAIR},       {"wanKai", &K::waiKai},           {"waiKai", &K::waiKai, true},
    {"wanKaiW", &K::waiKaiW},         {"waiKaiW", &K::waiKaiW, true},   {"wanKaiS", &K::waiKaiS},
    {"waiKaiS", &K::waiKaiS, true},   {"ghostStep", &K::ghostStep},     {"ghostJump", &K::ghostJump},
    {"ghostJumpDown", &K::ghostJumpDown},
};

// Any text but the two exact names, the empty one included, means the menu.
OwnKeys::Side sideNamed(std::string_view side) {
    if (side == "self") return OwnKeys::Side::Self;
    if (side == "target") return OwnKeys::Side::Target;
    return OwnKeys::Side::Menu;
}

}  // namespace

OwnKeys::OwnKeys(std::function<qarn::GameSpritePtr()> self) : self_(std::move(self)) {}

std::string OwnKeys::inputType(Side side) const {
    if (side == Side::Menu) return qarn::GameInputType::MENU;
    auto own = self_();
    if (!own) throw rt::ScriptError("keys: the own sprite is not in the fight");
    if (side == Side::Self) return own->team()->name;
    // Only a FighterMain has a current target here, so asking for the target's side from another
    // kind of sprite, such as an assist, throws.
    auto fighter = std::dynamic_pointer_cast<qarn::FighterMain>(own);
    if (!fighter) throw rt::ScriptError("keys: the own sprite has no current target");
    return fighter->getCurrentTarget()->team()->name;
}

bool OwnKeys::key(std::string_view name, int mode, Side side) const {
    if (name == "anyKey") return qarn::GameInputer::anyKey(mode);
    if (name == "back") return qarn::GameInputer::back(mode);
    // The side is resolved only once a name matches, so an unknown name gives false even when the
    // own sprite is absent.
    for (const auto& k : KEYS)
        if (k.name == name) return k.read(inputType(side), mode);
    return false;
}

bool OwnKeys::action(std::string_view name, Side side) const {
    for (const auto& a : ACTIONS) {
        if (a.name != name) continue;
        if (a.misspelt) qarn::GameLoger::log(MISSPELT);
        // One reader serves the queries of every side, so its side and mode are set again before
        // each question, or it would answer for the side asked last.
        actions_->inputType = inputType(side);
        actions_->classicMode = qarn::GameData::I()->config->keyInputMode == 1;
        actions_->initlize();
        return ((*actions_).*a.ask)();
    }
    return false;
}

bool OwnKeys::checkKey(std::string_view name, std::string_view side, bool combo, int mode) const {
    const Side s = sideNamed(side);
    const bool asked = combo ? action(name, s) : key(name, mode, s);
    // The gate comes after the query, so the reader is set up and a misspelt name is traced even
    // while actions are disabled.
    return asked && qarn::GameCtrl::I()->actionEnable;
}

std::shared_ptr<rt::Function> OwnKeys::checkKeyMethod() const {
    return std::make_shared<rt::Function>(
        [this](const rt::Args& a) {
            const std::string name = a.size() > 0 ? a[0].toString() : "anyKey";
            const std::string side = a.size() > 1 ? a[1].toString() : "self";
            return rt::Value(checkKey(name, side, a.size() > 2 && a[2].toBool(), a.size() > 3 ? a[3].toInt() : 0));
        },
        0, 4);
}

qarn::FighterKeyCtrl& OwnKeys::reader() {
    // The side is fixed on first use. reader_ is filled only at the end, so a first call that
    // throws for want of the own sprite leaves it empty and a later call tries again.
    if (!reader_) {
        auto made = rt::make<qarn::FighterKeyCtrl>();
        made->inputType = inputType(Side::Self);
        // Any setting but 0 counts as classic here, while action() accepts only 1: a setting of 2
        // gives true here and false there.
        made->classicMode = qarn::GameData::I()->config->keyInputMode != 0;
        reader_ = std::move(made);
    }
    return *reader_;
}

Test OwnKeys::held(std::string name, int mode) const {
    return [this, name = std::move(name), mode] { return key(name, mode); };
}

}  // namespace kit
