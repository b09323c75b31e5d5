/*
 * Holds the settings and moves them between the saved object, the rows that address them by name,
 * and the engine's switches. Access by name goes through `recordFields`, and the extension record
 * is asked when no own field matches. Loading fits the own values to their ranges but leaves the
 * engine's switches alone, so `applyConfig` has to follow for a loaded quality or volume to take
 * effect.
 */
#include "data/ConfigVO.h"

#include <cmath>

#include "core/GameConfig.h"
#include "core/GameQuailty.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/SoundCtrl.h"
#include "data/SelectStageConfigVO.h"
#include "interfaces/GameInterface.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace qarn {

namespace {

// The plain settings a load takes over, the same seven that `toSaveObj` writes. A new setting
// needs its name here, in `toSaveObj` and in `recordFields`.
constexpr const char* kSettings[] = {"AI_level",     "fighterHP",   "fightTime", "quality",
                                     "keyInputMode", "soundVolume", "bgmVolume"};

// Searches by exact name and takes the first match. An own field of the settings holds a pointer
// into the record, so it must not outlive it.
std::optional<lumo::RecordField> fieldOf(lumo::IRecord& record, std::string_view key) {
    for (auto& f : record.recordFields())
        if (f.name() == key) return f;
    return std::nullopt;
}

}  // namespace

ConfigVO::ConfigVO() : select_config(rt::make<SelectStageConfigVO>()) {
    // The extension record is asked for only here, so a platform layer installed later
    // never gets its own settings kept or saved.
    if (GameInterface::instance)
        extendConfig = GameInterface::instance->getConfigExtend();
    else
        rt::Log::trace("ConfigVO: built before the platform layer was installed; no extension record");
    // Defaults come before any load, so a saved object without a key set leaves these bindings in
    // place.
    setDefaultConfig(*key_menu);
    setDefaultConfig(*key_p1);
    setDefaultConfig(*key_p2);
}

std::vector<lumo::RecordField> ConfigVO::recordFields() {
    return {
        {"AI_level", &AI_level},
        {"fighterHP", &fighterHP},
        {"fightTime", &fightTime},
        {"quality", &quality},
        {"soundVolume", &soundVolume},
        {"bgmVolume", &bgmVolume},
        {"keyInputMode", &keyInputMode},
        lumo::RecordField::constant("extendConfig",
                                    [this] { return rt::Value(std::dynamic_pointer_cast<rt::Object>(extendConfig)); }),
        lumo::RecordField::constant("key_menu", [this] { return rt::Value(key_menu); }),
        lumo::RecordField::constant("key_p1", [this] { return rt::Value(key_p1); }),
        lumo::RecordField::constant("key_p2", [this] { return rt::Value(key_p2); }),
    };
}

// Sets 0 and 1 start with the same ten keys; set 0 also takes the last six of them as its select
// keys. An id other than 0, 1 or 2 changes nothing.
void ConfigVO::setDefaultConfig(KeyConfigVO& k) {
    switch (k.id) {
        case 0:
            k.setKeys(87, 83, 65, 68, 74, 75, 76, 85, 73, 79);
            k.selects = {74, 75, 76, 85, 73, 79};
            break;
        case 1:
            k.setKeys(87, 83, 65, 68, 74, 75, 76, 85, 73, 79);
            break;
        case 2:
            k.setKeys(38, 40, 37, 39, 97, 98, 99, 100, 101, 102);
            break;
        default:
            break;
    }
}

// Low and medium share the stage quality and differ in their rates, 30 and 15 against 60 and 30.
// Best differs from higher in the shine rate alone, 60 against 30.
std::optional<ConfigVO::QualityPreset> ConfigVO::qualityPreset(std::string_view q) {
    using Q = rt::StageQuality;
    if (q == GameQuailty::LOW) return QualityPreset{Q::Low, 30, 15, false};
    if (q == GameQuailty::MEDIUM) return QualityPreset{Q::Low, 60, 30, false};
    if (q == GameQuailty::HIGH) return QualityPreset{Q::Medium, 60, 30, false};
    if (q == GameQuailty::HIGHER) return QualityPreset{Q::High, 60, 30, true};
    if (q == GameQuailty::BEST) return QualityPreset{Q::High, 60, 60, true};
    return std::nullopt;
}

// The menu key set is left out, and a load does not change it either.
rt::ObjectPtr ConfigVO::toSaveObj() {
    auto o = rt::make<rt::Object>();
    o->set("key_p1", rt::Value(key_p1->toSaveObj()));
    o->set("key_p2", rt::Value(key_p2->toSaveObj()));
    o->set("AI_level", AI_level);
    o->set("fighterHP", fighterHP);
    o->set("fightTime", fightTime);
    o->set("quality", quality);
    o->set("keyInputMode", keyInputMode);
    o->set("soundVolume", soundVolume);
    o->set("bgmVolume", bgmVolume);
    if (extendConfig) o->set("extend_config", rt::Value(extendConfig->toSaveObj()));
    return o;
}

void ConfigVO::readSaveObj(const rt::Value& value) {
    auto o = value.toObject();
    // Anything but an object leaves all settings as they are, without fitting them.
    if (!o) return;
    if (o->has("key_p1")) key_p1->readSaveObj(o->get("key_p1"));
    if (o->has("key_p2")) key_p2->readSaveObj(o->get("key_p2"));
    if (auto extend = o->get("extend_config").toObject(); extend && extendConfig) {
        // A failure in the platform layer's record is traced, and the engine's own settings are
        // still read.
        try {
            extendConfig->readSaveObj(extend);
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("ConfigVO.readSaveObj extend_config : ") + e.what());
        }
    }
    // Just the listed names are copied over, so a saved object cannot reach the key sets or the
    // extension record through the write by name below.
    auto settings = rt::make<rt::Object>();
    for (const char* key : kSettings) {
        if (!o->has(key)) continue;
        rt::Value v = o->get(key);
        // A number setting that reads as no number at all keeps its value instead of
        // turning into NaN (or 0 for the integer ones).
        if (std::string_view(key) != "quality" && std::isnan(v.toNumber())) {
            rt::Log::trace("ConfigVO.readSaveObj : " + std::string(key) + " is not a number: " + v.toString());
            continue;
        }
        settings->set(key, v);
    }
    lumo::LumoUtils::setValueByObject(*this, rt::Value(settings));
    fitToMenus();
}

// Works on the fields after the load, so a value the saved object did not carry is checked as
// well. A computer level of 9 becomes 6, an HP rate of 0.2 becomes 0.5 and a round time of 0
// becomes 30.
void ConfigVO::fitToMenus() {
    auto fit = [](const char* key, auto& field, auto low, auto high) {
        const auto was = field;
        if (field < low)
            field = low;
        else if (field > high)
            field = high;
        if (field != was)
            rt::Log::trace("ConfigVO.readSaveObj : " + std::string(key) + " " + rt::Value(was).toString() +
                           " is out of range, now " + rt::Value(field).toString());
    };
    fit("AI_level", AI_level, kAiLevelMin, kAiLevelMax);
    fit("fighterHP", fighterHP, kFighterHpMin, kFighterHpMax);
    if (fightTime != kNoTimeLimit) fit("fightTime", fightTime, kFightTimeMin, kFightTimeMax);
    fit("soundVolume", soundVolume, 0.0, 1.0);
    fit("bgmVolume", bgmVolume, 0.0, 1.0);
    fit("keyInputMode", keyInputMode, 0, 1);
    // An unknown quality text is kept (a later build or the platform layer may know it);
    // the engine's presets leave the switches as they are for it.
    if (!qualityPreset(quality))
        rt::Log::trace("ConfigVO.readSaveObj : quality " + quality + " is no quality the engine knows, kept");
}

rt::Value ConfigVO::getValueByKey(std::string_view key) {
    // An own field hides an extension member of the same name.
    if (auto f = fieldOf(*this, key)) return f->get();
    if (!extendConfig) return rt::Value();
    try {
        if (auto f = fieldOf(*extendConfig, key)) return f->get();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("ConfigVO.getValueByKey : ") + e.what());
    }
    return rt::Value();
}

void ConfigVO::setValueByKey(std::string_view key, const rt::Value& value) {
    if (auto f = fieldOf(*this, key)) {
        f->set(value);
        // The field is passed on, not the argument, so the controller gets the value as stored.
        if (key == "bgmVolume") SoundCtrl::I()->setBgmVolumn(bgmVolume);
        if (key == "soundVolume") SoundCtrl::I()->setSoundVolumn(soundVolume);
        return;
    }
    if (!extendConfig) return;
    try {
        auto f = fieldOf(*extendConfig, key);
        // Thrown to land in the catch below: an unknown name is traced and the caller goes on.
        if (!f) throw rt::ScriptError("no setting named " + std::string(key));
        f->set(value);
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("ConfigVO.setValueByKey : ") + e.what());
    }
}

void ConfigVO::applyConfig() {
    if (auto preset = qualityPreset(quality)) {
        if (auto* runtime = rt::Runtime::current()) runtime->stage()->quality = preset->stageQuality;
        GameConfig::setGameFps(preset->fps);
        GameConfig::FPS_SHINE_EFFECT = preset->shineRate;
        EffectCtrl::EFFECT_SMOOTHING = preset->smoothing;
    }
    // Runs after the preset, so the platform layer can override the switches just set.
    if (GameInterface::instance) GameInterface::instance->applyConfig(*this);
    SoundCtrl::I()->setBgmVolumn(bgmVolume);
    SoundCtrl::I()->setSoundVolumn(soundVolume);
}

}  // namespace qarn
