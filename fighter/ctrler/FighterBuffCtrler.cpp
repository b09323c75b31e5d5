/*
 * Applies timed changes to a fighter's statistics and takes them back when their time is up. The
 * public operations all end in setBuff, which finds the field by name, saves its starting value in
 * a buff record and writes start plus change. render then ticks the records and writes the saved
 * value back when one ends. The map of records, keyed by field name, is what ties the two together
 * and limits each field to one buff.
 */
#include "fighter/ctrler/FighterBuffCtrler.h"

#include <optional>
#include <utility>

#include "fighter/FighterMain.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"

namespace qarn {

RT_REGISTER_CLASS(FighterBuffCtrler);

namespace {

// The fighter fields a buff may change, by the names the buff records carry. Attack
// rate goes through the fighter's setter, which passes it on to every attack.
struct Field {
    std::string_view name;
    double (*get)(const FighterMain&);
    void (*set)(FighterMain&, double);
};

// The names must match the strings the operations pass to setBuff; a name without an entry here
// changes nothing but the log.
constexpr Field kFields[] = {
    {"speed", [](const FighterMain& f) { return f.speed; }, [](FighterMain& f, double v) { f.speed = v; }},
    {"attackRate", [](const FighterMain& f) { return f.attackRate(); },
     [](FighterMain& f, double v) { f.attackRate(v); }},
    {"defenseRate", [](const FighterMain& f) { return f.defenseRate; },
     [](FighterMain& f, double v) { f.defenseRate = v; }},
    {"defense", [](const FighterMain& f) { return f.defense; }, [](FighterMain& f, double v) { f.defense = v; }},
};

const Field* fieldOf(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

FighterBuffCtrler::FighterBuffCtrler(const std::shared_ptr<FighterMain>& fighter) : _fighter(fighter) {
    // Movie scripts call the buffs by name, with the defaults for missing arguments.
    using Op = void (FighterBuffCtrler::*)(double, double);
    for (auto [name, op] : {std::pair<const char*, Op>{"speedUp", &FighterBuffCtrler::speedUp},
                            {"attackUp", &FighterBuffCtrler::attackUp},
                            {"defenseUp", &FighterBuffCtrler::defenseUp},
                            {"speedDown", &FighterBuffCtrler::speedDown},
                            {"attackDown", &FighterBuffCtrler::attackDown},
                            {"defenseDown", &FighterBuffCtrler::defenseDown}})
        method(name, [this, op](std::optional<double> value, std::optional<double> hold) {
            (this->*op)(value.value_or(0), hold.value_or(5));
        });
}

void FighterBuffCtrler::speedUp(double upVal, double hold) {
    setBuff("speed", upVal, hold, "buff_effect_speed", "buff_speed");
}

void FighterBuffCtrler::attackUp(double rateVal, double hold) {
    setBuff("attackRate", rateVal, hold, "buff_effect_power", "buff_power");
}

void FighterBuffCtrler::defenseUp(double upVal, double hold) {
    setBuff("defenseRate", upVal, hold, "buff_effect_defense", "buff_defense");
}

void FighterBuffCtrler::speedDown(double downVal, double hold) { setBuff("speed", -downVal, hold); }

void FighterBuffCtrler::attackDown(double rateVal, double hold) { setBuff("attackRate", -rateVal, hold); }

// Works on the flat defense while defenseUp works on defenseRate, so the two occupy different
// slots and can run side by side.
void FighterBuffCtrler::defenseDown(double downVal, double hold) { setBuff("defense", -downVal, hold); }

void FighterBuffCtrler::setBuff(const std::string& param, double change, double hold, std::string_view effectId,
                                std::string_view auraId) {
    auto fighter = _fighter.lock();
    const Field* field = fieldOf(param);
    if (!fighter || !field) {
        rt::Log::trace("FighterBuffCtrler.setBuff :: cannot change " + param + (fighter ? "" : ": no fighter"));
        return;
    }
    auto& slot = _buffs[param];
    // The starting value is read only for a new slot. With speed 6, speedUp(2) and then speedUp(3)
    // give 8 and then 9, and the end restores 6; reading it again would have saved the buffed 8.
    if (slot) {
        slot->setHold(hold);
    } else {
        slot = rt::make<FighterBuffVO>(param, hold);
        slot->resumeValue = field->get(*fighter);
    }
    // Keeps the record itself, since slot is only a reference into the map.
    const FighterBuffVOPtr buff = slot;
    field->set(*fighter, buff->resumeValue + change);
    if (effectCtrler && !effectId.empty()) {
        effectCtrler->doEffectById(std::string(effectId));
        effectCtrler->doBuffEffect(std::string(auraId), buff);
    }
}

void FighterBuffCtrler::render() {
    auto fighter = _fighter.lock();
    for (auto it = _buffs.begin(); it != _buffs.end();) {
        if (!it->second->render()) {
            ++it;
            continue;
        }
        // The lookup cannot fail, because setBuff adds a key only after finding its field. The
        // saved value is written as it is, not as a difference.
        if (fighter) fieldOf(it->first)->set(*fighter, it->second->resumeValue);
        it = _buffs.erase(it);
    }
}

FighterBuffVOPtr FighterBuffCtrler::getBuff(std::string_view param) const {
    auto it = _buffs.find(param);
    return it == _buffs.end() ? nullptr : it->second;
}

void FighterBuffCtrler::destory() {
    // The aura was given the same record, so the flag must be set before the map lets go of it;
    // clearing the map alone would not tell the aura to end.
    for (auto& [param, buff] : _buffs) buff->finished = true;
    _buffs.clear();
    _fighter.reset();
    effectCtrler.reset();
}

}  // namespace qarn
