// The teleport fighter's closing sequences, frames 1517 to 1701: the intro, the two
// get-ups (the first a blink off the floor), the win pose with its voice and the lose pose.
#include "TeleportClip.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using A = TeleportMoves;

void TeleportClip::closingMoves() {
    move("开场", 1517, A::intro())
        .at(1585, machine.idle());
    move("起身", 1586, A::getUp())
        .at(1586, machine.stopMove(), machine.addAttacker(departure(), still))
        .at(1593, machine.idle());
    move("击飞_起", 1594, A::rollUp())
        .at(1652, machine.idle());
    move("胜利", 1653, A::win())
        .at(1663, voice(61, winVoices(), 1))
        .at(1692, machine.stop());
    move("失败", 1693, A::lose())
        .at(1701, machine.stop());
}

}  // namespace teleportFighter
