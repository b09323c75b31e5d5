/*
 * Moves a wave, tests it for contact and plays its splash voice. The contact test is armed on
 * frame 1 and its box `jc` stands until frame 19, one frame before "hit", so the burst can't
 * trigger the jump again. A wave that meets nobody has no jump to skip the burst and plays on into
 * the same frames.
 */
#include "WaveClip.h"

#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Random.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"

namespace escalatingBarrage {

using kit::Mark;

WaveClip::WaveClip(int heading) : AttackClip(30) {
    set("isClear", false);
    // A value that isn't an array leaves the list empty, and nothing plays.
    method("playVoice", [this](rt::Value list) {
        std::vector<std::string> names;
        if (auto a = list.as<rt::Array>())
            for (const auto& v : a->items) names.push_back(v.toString());
        playVoice(names);
    });
    labels({{20, "hit"}});
    at(1, attacker.setHitTarget("jc", "hit"), attacker.move(20.0 * heading, 0), [this] { set("isClear", true); });
    at(10, attacker.move(0, 0), [this] { playVoice({voices.begin(), voices.end()}); });

    for (int f = 2; f < 20; f += 3)
        art.mark({.kind = Mark::Kind::Splash, .from = f, .to = f + 3, .x = 0, .y = -30, .size = 50, .angle = heading > 0 ? 0.0 : 180.0, .color = 0x40A0E0});
    art.underMark({.kind = Mark::Kind::Wind, .from = 2, .to = 10, .x = -20.0 * heading, .y = -20, .size = 50, .angle = heading > 0 ? 0.0 : 180.0, .color = 0xB0E0FF});
    art.mark({.kind = Mark::Kind::Splash, .from = 20, .to = 28, .x = 0, .y = -50, .size = 90, .angle = -90, .color = 0x70C0F0});
    art.mark({.kind = Mark::Kind::Shards, .from = 21, .to = 27, .x = 0, .y = -60, .size = 60, .color = 0xD0F0FF});
    hitBox("jc", 2, 19, {-28, -70, 56, 70});
    hitBox("sd", 20, 24, {-40, -100, 80, 100});
}

void WaveClip::playVoice(const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    auto last = get("soundChannel").as<rt::SoundChannel>();
    // soundLen still holds the length of the previous voice here. With isClear false, a new voice
    // may start over the old one.
    if (last && last->position() < soundLen && get("isClear").toBool()) return;
    // The cast rounds down: with four names, a random 0.6 gives 2.4 and picks index 2, "water3".
    const auto pick = static_cast<size_t>(rt::random() * static_cast<double>(sounds.size()));
    auto sound = rt::getDefinitionByName(sounds[pick])->newInstanceAs<rt::Sound>();
    if (!sound) return;
    soundLen = sound->length();
    set("soundChannel", rt::Value(sound->play()));
}

}  // namespace escalatingBarrage
