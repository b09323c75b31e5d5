/*
 * Plays the game's music and one-shot sounds. Music requests go through BGM to a single player
 * created on demand, and a request made during a pause is stored until resumeBGM. One-shot sounds,
 * whether found by asset name, effect name or class, all end in playOnce, which applies the shared
 * effect volume. Fight music is loaded as a chain, one file starting the next, into a store from
 * which playFightBGM later picks a track by id and chance.
 */
#include "ctrl/SoundCtrl.h"

#include <algorithm>

#include "ctrl/AssetManager.h"
#include "lumo/utils/LumoRandom.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/Random.h"
#include "rt/Sound.h"

namespace qarn {

RT_REGISTER_CLASS(SoundCtrl);

SoundCtrl* SoundCtrl::I() {
    // The static pointer owns the instance for the rest of the run, so callers use the raw pointer
    // without releasing it.
    static const std::shared_ptr<SoundCtrl> instance = rt::make<SoundCtrl>();
    return instance.get();
}

// Created on first use, so a volume set before any music has played is kept by the player that
// will play it.
lumo::LumoBGSounder& SoundCtrl::player() {
    if (!bgm_) bgm_ = rt::make<lumo::LumoBGSounder>();
    return *bgm_;
}

void SoundCtrl::BGM(const rt::Value& sound) {
    // Only the latest request is kept; an earlier one made during the same pause is overwritten.
    if (paused_) {
        waiting_ = sound;
        return;
    }
    auto& bgm = player();
    if (bgm.sound() == sound) return;
    if (bgm.playing()) bgm.stop();
    if (!sound.isNone()) bgm.play(sound);
}

void SoundCtrl::pauseBGM() {
    if (paused_) return;
    // Set even when no player exists yet, so music first requested during the pause waits as well.
    paused_ = true;
    if (bgm_) bgm_->pause();
}

void SoundCtrl::resumeBGM() {
    if (!paused_) return;
    // Must be cleared before BGM is called below, which would otherwise store the request again
    // instead of playing it.
    paused_ = false;
    rt::Value waiting = std::move(waiting_);
    waiting_ = rt::Value();
    // Asking while paused for the very track that is paused means: go on with it.
    if (!waiting.isNone() && !(bgm_ && bgm_->playing() && bgm_->sound() == waiting)) {
        BGM(waiting);
        return;
    }
    if (bgm_) bgm_->resume();
}

void SoundCtrl::setBgmVolumn(double v) { player().volume(v); }

void SoundCtrl::setSoundVolumn(double v) { soundTransform_.volume = v; }

rt::SoundChannelPtr SoundCtrl::playOnce(const rt::SoundPtr& sound, double vol) {
    if (!sound) return nullptr;
    // Works on a copy, so one sound's own volume does not change the shared one: vol 0.5 at an
    // effect volume of 0.8 plays at 0.4.
    rt::SoundTransform transform = soundTransform_;
    if (vol != 1) transform.volume = vol * soundTransform_.volume;
    return sound->play(0, 0, transform);
}

rt::SoundChannelPtr SoundCtrl::playAssetSound(const std::string& name, double vol) {
    if (name.empty()) return nullptr;
    return playOnce(AssetManager::I()->getSound(name), vol);
}

rt::SoundChannelPtr SoundCtrl::playAssetSoundRandom(const std::vector<std::string>& names) {
    auto name = lumo::LumoRandom::getRandomInArray(names);
    if (!name) return nullptr;
    return playAssetSound(*name);
}

rt::SoundChannelPtr SoundCtrl::playEffectSound(const std::string& name, double vol) {
    if (name.empty()) return nullptr;
    auto kept = std::find_if(effectSounds_.begin(), effectSounds_.end(), [&](const auto& e) { return e.first == name; });
    if (kept != effectSounds_.end()) {
        // Moves the sound found to the end and keeps the others in order: playing a from a, b, c
        // leaves b, c, a. The front is therefore the one unused for longest and the first to be
        // dropped.
        std::rotate(kept, kept + 1, effectSounds_.end());
        return playOnce(effectSounds_.back().second, vol);
    }
    auto sound = std::dynamic_pointer_cast<rt::Sound>(AssetManager::I()->getEffect(name));
    if (!sound) {
        rt::Log::trace("SoundCtrl.playEffectSound :: " + name + " is no sound");
        return nullptr;
    }
    effectSounds_.emplace_back(name, sound);
    double keptMs = 0;
    for (const auto& e : effectSounds_) keptMs += e.second->length();
    // Lengths of 5000, 2000 and 3000 ms add up to 10000, so the first is dropped and 5000 remain.
    // The newest sound always stays, even when it alone exceeds the limit.
    while (effectSounds_.size() > 1 && keptMs > kEffectSoundsKeptMs) {
        keptMs -= effectSounds_.front().second->length();
        effectSounds_.erase(effectSounds_.begin());
    }
    return playOnce(sound, vol);
}

rt::SoundChannelPtr SoundCtrl::playSwcSound(const rt::ClassPtr& sc) {
    if (!sc) return nullptr;
    auto sound = sc->newInstanceAs<rt::Sound>();
    if (!sound) rt::Log::trace("SoundCtrl.playSwcSound :: " + sc->name() + " is no sound class");
    // A failed instance is only traced above; playOnce turns the null sound into a null channel.
    return playOnce(sound, 1);
}

rt::SoundChannelPtr SoundCtrl::playUiSound(const char* name) {
    auto cls = rt::ClassSpace::application()->find(name);
    if (!cls) {
        rt::Log::trace(std::string("SoundCtrl :: ") + name + " 未定义");
        return nullptr;
    }
    return playSwcSound(cls);
}

rt::SoundChannelPtr SoundCtrl::sndSelect() { return playUiSound("snd_menu1"); }

rt::SoundChannelPtr SoundCtrl::sndConfrim() { return playUiSound("snd_menu2"); }

void SoundCtrl::loadFightBGM(const std::vector<BGMEntry>& arr, Back success, Back, Process process) {
    // Starts an empty table, so entries of an earlier fight cannot be chosen. When an id occurs
    // twice the later entry wins, though both files are loaded.
    fightBgm_.emplace();
    auto urls = std::make_shared<std::vector<std::string>>();
    for (const auto& entry : arr) {
        (*fightBgm_)[entry.id] = entry;
        urls->push_back(entry.url);
    }
    fightBgmSounds_ = rt::make<lumo::LumoSoundLoader>();
    loadNextFightBGM(std::move(urls), 0, std::move(success), std::move(process));
}

void SoundCtrl::loadNextFightBGM(std::shared_ptr<std::vector<std::string>> urls, size_t index, Back success,
                                 Process process) {
    // The chain ends here, also for an empty list, in which case success runs before loadFightBGM
    // returns.
    if (index == urls->size()) {
        if (success) success();
        return;
    }
    const std::string url = (*urls)[index];
    const double total = static_cast<double>(urls->size());
    // The callbacks hold the store of their own load, so a file that arrives late is not added to
    // the store of a later fight.
    auto store = fightBgmSounds_;
    auto next = [this, urls, index, success, process] { loadNextFightBGM(urls, index + 1, success, process); };
    AssetManager::I()->loadSound(
        url,
        [store, url, next](const rt::SoundPtr& sound) {
            store->addSound(url, sound);
            next();
        },
        [url, next] {
            rt::Log::trace("SoundCtrl.loadFightBGM fail! " + url);
            next();
        },
        [process, index, total](double p) {
            // Each file counts equally whatever its size: the second of four, half loaded, reports
            // (1 + 0.5) / 4 = 0.375.
            if (process) process((static_cast<double>(index) + p) / total);
        });
}

void SoundCtrl::playFightBGM(const std::string& id) {
    const BGMEntry* entry = nullptr;
    if (fightBgm_) {
        auto it = fightBgm_->find(id);
        if (it != fightBgm_->end()) entry = &it->second;
    }
    // The stage's entry ignores its rate and ends the fallback, so the call below goes one level
    // deep at most. Without a stage entry the current music is left as it is.
    if (id == "map") {
        if (!entry) return;
    } else if (!entry || rt::random() > entry->rate) {
        return playFightBGM("map");
    }
    BGM(rt::Value(fightBgmSounds_ ? fightBgmSounds_->getSound(entry->url) : nullptr));
}

void SoundCtrl::unloadFightBGM() {
    BGM(rt::Value());
    // The store is absent before the first load and after an unload, so a repeated call skips this
    // step.
    if (fightBgmSounds_) fightBgmSounds_->unload();
    fightBgmSounds_.reset();
}

}  // namespace qarn
