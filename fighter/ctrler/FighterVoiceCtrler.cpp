/*
 * Registers the voice controller with the script runtime, stores its banks and starts its voices.
 * A request passes the still-playing test, then the chance draw, then the bank look-up, and ends
 * at the first that fails. Only a sound that was really built replaces the channel and the length,
 * the pair that the playing test reads.
 */
#include "fighter/ctrler/FighterVoiceCtrler.h"

#include <string>

#include "data/GameData.h"
#include "lumo/utils/LumoRandom.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/Random.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"

namespace qarn {

RT_REGISTER_CLASS(FighterVoiceCtrler);

FighterVoiceCtrler::FighterVoiceCtrler() {
    _soundTransform.volume = GameData::I()->config->soundVolume;
    method("playVoice", [this](int id, std::optional<double> rate) { playVoice(id, rate.value_or(1)); });
    // The bank's sounds as a list of sound classes; anything else in it is left out.
    method("setVoice", [this](int id, rt::Value list) {
        std::vector<rt::ClassPtr> sounds;
        if (auto items = list.as<rt::Array>())
            for (const auto& item : items->items)
                if (auto cls = item.as<rt::Class>()) sounds.push_back(std::move(cls));
        setVoice(id, std::move(sounds));
    });
}

void FighterVoiceCtrler::setVoice(int id, std::vector<rt::ClassPtr> sounds) { _voiceObj[id] = std::move(sounds); }

bool FighterVoiceCtrler::isPlaying() const { return _channel && _channel->position() < _curLength; }

void FighterVoiceCtrler::playVoice(int id, double rate) {
    if (isPlaying()) return;
    // At a rate of 0.5 a draw of 0.7 drops the request and one of 0.3 lets it go on; from 1 upward
    // no draw is made.
    if (rate < 1 && rt::random() > rate) return;
    auto it = _voiceObj.find(id);
    if (it == _voiceObj.end() || it->second.empty()) return;
    const auto& bank = it->second;
    const rt::ClassPtr cls = bank.size() == 1 ? bank.front() : *lumo::LumoRandom::getRandomInArray(bank);
    rt::SoundPtr sound;
    try {
        sound = cls ? cls->newInstanceAs<rt::Sound>() : nullptr;
    } catch (const rt::ScriptError& e) {
        rt::Log::trace("FighterVoiceCtrler.playVoice :: " + std::string(e.what()));
        return;
    }
    if (!sound) {
        rt::Log::trace("FighterVoiceCtrler.playVoice :: no sound in voice " + std::to_string(id));
        return;
    }
    _channel = sound->play(0, 0, _soundTransform);
    // Set together with the channel, since isPlaying compares the two: at a length of 800,
    // position 799 still blocks a request and 800 lets it in.
    _curLength = static_cast<int32_t>(sound->length());
}

void FighterVoiceCtrler::destory() {
    _voiceObj.clear();
    if (auto channel = std::move(_channel)) channel->stop();
    _curLength = 0;
}

}  // namespace qarn
