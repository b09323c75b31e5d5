/*
 * Builds an attack clip from a Wave record, adding steps only for the options that are set.
 */
#include "WaveClip.h"

namespace frameRateFighter {

WaveClip::WaveClip(Wave wave) : AttackClip(wave.frames) {
    if (wave.crossesMap) at(1, attacker.setCrossMap(true));
    if (wave.speed) at(1, attacker.move(*wave.speed, 0));
    art.mark({.kind = wave.kind, .from = 2, .to = wave.frames, .x = 0, .y = -wave.size / 2, .size = wave.size, .color = wave.color});
    // With 20 frames and size 80 the box strikes from frame 2 to 18 and is {-40, -80, 80, 80}:
    // centred across, with its foot on y 0.
    if (!wave.hitBox.empty())
        hitBox(wave.hitBox, 2, wave.frames - 2, {-wave.size / 2, -wave.size, wave.size, wave.size});
}

}  // namespace frameRateFighter
