#pragma once
// The engine's sound service: one looping music channel that can be paused and resumed and
// that keeps a request made while it is paused, one-shot sounds at a shared effect volume,
// and the fight music, loaded per fight and chosen by a fighter's play chance. Movie
// scripts reach it by its qualified name.
//
//   SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("select")));
//   SoundCtrl::I()->pauseBGM();                   // the app went to the background
//   SoundCtrl::I()->resumeBGM();
//   SoundCtrl::I()->playAssetSoundRandom({"step1", "step2", "step3"});
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumo/loader/LumoSoundLoader.h"
#include "lumo/sound/LumoBGSounder.h"
#include "rt/Class.h"
#include "rt/Object.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"

namespace qarn {

class SoundCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::SoundCtrl")
    using Back = std::function<void()>;
    using Process = std::function<void(double fraction)>;

    // One fight-music file: the fighter id (or "map" for the stage), its path and the
    // chance (0 to 1) that the fighter's music is chosen.
    struct BGMEntry {
        std::string id;
        std::string url;
        double rate = 1;
    };

    static SoundCtrl* I();

    // Switches the music to the track (a sound, a sound class or a path); none stops it.
    // The track playing now is never restarted. While paused the request waits for resume.
    void BGM(const rt::Value& sound);
    void pauseBGM();
    // Starts the track asked for while paused, else goes on where the music was paused.
    void resumeBGM();
    // Music volume, applied to the playing track at once.
    void setBgmVolumn(double v);
    // Volume of every later one-shot sound.
    void setSoundVolumn(double v);

    // One-shot sounds, played once from their start at vol × the effect volume; each gives
    // its channel, none when nothing plays.
    rt::SoundChannelPtr playAssetSound(const std::string& name, double vol = 1);
    rt::SoundChannelPtr playAssetSoundRandom(const std::vector<std::string>& names);
    // An effect-library sound; its lookup errors reach the caller. The sounds played last,
    // up to kEffectSoundsKeptMs of them in all, are kept, so each is read and decoded once.
    rt::SoundChannelPtr playEffectSound(const std::string& name, double vol = 1);
    static constexpr double kEffectSoundsKeptMs = 8000;
    // A new instance of a sound class of the application's space, at the effect volume.
    rt::SoundChannelPtr playSwcSound(const rt::ClassPtr& sc);
    // The sound class of that name of the application's space (the UI movies' sounds);
    // a trace when none is defined.
    rt::SoundChannelPtr playUiSound(const char* name);
    // The menu's move and confirm sounds ("snd_menu1", "snd_menu2" of the UI movies).
    rt::SoundChannelPtr sndSelect();
    rt::SoundChannelPtr sndConfrim();

    // Loads the fight music one file after another; process(fraction of the whole list),
    // success() after the last. A file that fails is logged and skipped; `fail` is kept
    // for the callers' sake and never called.
    void loadFightBGM(const std::vector<BGMEntry>& arr, Back success, Back fail = {}, Process process = {});
    // The fighter's music by its chance, else the stage's ("map"); the stage's when there.
    void playFightBGM(const std::string& id);
    // Stops the music and closes every fight-music file.
    void unloadFightBGM();

    double bgmVolume() const { return bgm_ ? bgm_->volume() : 1; }
    double soundVolume() const { return soundTransform_.volume; }
    bool paused() const { return paused_; }
    // The music player; none until the music is first set.
    const lumo::LumoBGSounderPtr& bgmPlayer() const { return bgm_; }

private:
    lumo::LumoBGSounder& player();
    rt::SoundChannelPtr playOnce(const rt::SoundPtr& sound, double vol);
    void loadNextFightBGM(std::shared_ptr<std::vector<std::string>> urls, size_t index, Back success,
                          Process process);

    lumo::LumoBGSounderPtr bgm_;
    bool paused_ = false;
    rt::Value waiting_;
    rt::SoundTransform soundTransform_;
    std::optional<std::map<std::string, BGMEntry>> fightBgm_;
    lumo::LumoSoundLoaderPtr fightBgmSounds_;
    // Effect sounds by name, the most recently played last.
    std::vector<std::pair<std::string, rt::SoundPtr>> effectSounds_;
};

}  // namespace qarn
