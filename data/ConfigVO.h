#pragma once
// The user settings: computer level, HP rate, round time, quality, volumes, input mode,
// the three key-binding sets and the platform layer's own settings record. Saved as a
// plain object (toSaveObj / readSaveObj); the settings rows read and write it by name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/KeyConfigVO.h"
#include "interfaces/IExtendConfig.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"
#include "rt/Stage.h"

namespace qarn {

class SelectStageConfigVO;

class ConfigVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::ConfigVO")

    // The first stage of a quality setting: stage quality, fight frame rate, shine rate
    // and effect smoothing.
    struct QualityPreset {
        rt::StageQuality stageQuality;
        int fps;
        int shineRate;
        bool smoothing;
    };

    // Asks the platform layer for its extension record and sets the default bindings.
    ConfigVO();

    // The ranges the settings rows offer; a loaded value outside is brought into them.
    static constexpr int kAiLevelMin = 1;
    static constexpr int kAiLevelMax = 6;
    static constexpr double kFighterHpMin = 0.5;
    static constexpr double kFighterHpMax = 5;
    static constexpr int kNoTimeLimit = -1;
    static constexpr int kFightTimeMin = 30;
    static constexpr int kFightTimeMax = 90;
    static constexpr const char* kDefaultQuality = "medium";

    int AI_level = 1;
    double fighterHP = 1;
    int fightTime = 60;
    std::string quality = kDefaultQuality;
    double soundVolume = 0.7;
    double bgmVolume = 0.7;
    int keyInputMode = 1;
    std::shared_ptr<IExtendConfig> extendConfig;
    const KeyConfigPtr key_menu = rt::make<KeyConfigVO>(0);
    const KeyConfigPtr key_p1 = rt::make<KeyConfigVO>(1);
    const KeyConfigPtr key_p2 = rt::make<KeyConfigVO>(2);
    // The select-screen layout, read from the configuration and never saved.
    const std::shared_ptr<SelectStageConfigVO> select_config;

    static void setDefaultConfig(KeyConfigVO& keyConfig);
    // The preset of a quality name, none for a name that is not one of the five.
    static std::optional<QualityPreset> qualityPreset(std::string_view quality);

    rt::ObjectPtr toSaveObj();
    // Reads a saved settings object; values the settings rows never offer are brought
    // into their ranges with a trace (a round time of -1, no limit, stays); a quality
    // text that is no quality name is kept, with a trace, and applies no preset.
    void readSaveObj(const rt::Value& o);
    // An own setting, else the extension record's member of that name, else none.
    rt::Value getValueByKey(std::string_view key);
    // "bgmVolume" and "soundVolume" also reach the sound controller at once.
    void setValueByKey(std::string_view key, const rt::Value& value);
    // The quality preset, then the platform layer's own, then the sound controller's
    // music and effect volumes.
    void applyConfig();

    std::vector<lumo::RecordField> recordFields() override;

private:
    void fitToMenus();
};

using ConfigPtr = std::shared_ptr<ConfigVO>;

}  // namespace qarn
