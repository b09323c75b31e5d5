#pragma once
// The voices of one fighter: banks of sound classes under integer ids, played one voice
// at a time. While the last voice started is still playing every request is dropped,
// whatever its id; otherwise a request plays with its chance, picking one sound of the
// bank at random. Voices play at the settings' sound volume as it was when the
// controller was made (with the fighter's set-up).
//
//   voices->setVoice(FighterVoice::HURT, {hurt1, hurt2});
//   voices->playVoice(FighterVoice::HURT, 0.5);     // about every other call
//   voices->playVoice(20);                          // always, unless a voice still plays
//
// Movie scripts call `playVoice(id, rate)` and `setVoice(id, [sound classes])` by name.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "rt/Class.h"
#include "rt/Object.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"

namespace qarn {

class FighterVoiceCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterVoiceCtrler")

    FighterVoiceCtrler();

    // Stores the bank `id`, replacing an earlier one.
    void setVoice(int id, std::vector<rt::ClassPtr> sounds);
    // Plays one voice of bank `id` with probability `rate` (1 or more: always), unless a
    // voice of this fighter is still playing. An unknown or empty bank plays nothing; a
    // sound class that cannot be built is logged and skipped.
    void playVoice(int id, double rate = 1);
    // True while the last voice started has not reached its length.
    bool isPlaying() const;
    // Drops the banks and stops the voice playing.
    void destory();

    const rt::SoundTransform& soundTransform() const { return _soundTransform; }

private:
    rt::SoundChannelPtr _channel;
    int32_t _curLength = 0;
    rt::SoundTransform _soundTransform;
    std::map<int, std::vector<rt::ClassPtr>> _voiceObj;
};

using FighterVoiceCtrlerPtr = std::shared_ptr<FighterVoiceCtrler>;

}  // namespace qarn
