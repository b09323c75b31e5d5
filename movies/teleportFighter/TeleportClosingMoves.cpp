// The teleport fighter's death seal and closing sequences, frames 1312 to 1701: the seal
// "魂锁归寂" draws the opponent in; taken ("魂锁归寂命中") it empties the opponent's HP with
// "sispbs3", and taken or missed ("魂锁归寂未命中") it starts the drain of the fighter's own
// life. Then the intro, the two get-ups (the first a blink off the floor), the win pose with
// its voice and the lose pose.
#include <algorithm>

#include "GameSprites.h"
#include "SealClip.h"
#include "TeleportClip.h"
#include "TeleportMoves.h"

namespace teleportFighter {

using kit::when;
using A = TeleportMoves;

kit::Test TeleportClip::sealHolds(std::vector<std::string> hits) const {
    std::vector<kit::Test> hurts;
    for (const auto& id : hits) hurts.push_back(fighter.justHit(id));
    return [this, hurts = std::move(hurts)] {
        auto opponent = kit::sprites::asFighter(target());
        if (opponent && opponent->get("isSuperSteelBody").toBool()) return false;
        return std::ranges::any_of(hurts, [](const kit::Test& t) { return t(); });
    };
}

void TeleportClip::closingMoves() {
    const kit::Child drain = kit::child<SealClip>("diemc");
    const kit::Step draws = machine.moveTarget({.followmc = "move", .speed = 30, .speedY = 0});
    const kit::Step taken = machine.gotoAndPlay("魂锁归寂命中");

    // The grab's box stands while the opponent is drawn in; its first hit takes the clip on
    // to the seal taken, off the box, so it strikes once.
    repeats("sispbs1", 1);

    // Frames | Script (one line a row of the table)
    move("魂锁归寂", 1312, A::seal())
        .at(1343, effect.bisha(true, ""))
        .at(1364, effect.shake(2, 2), effect.shine(0xFFFFFF))
        .at(1372, effect.endBisha())
        .at(1378, draws, when(sealHolds({"sispbs1"}), taken), effect.shake(5, 5), effect.shine(0xFFFFFF), effect.startShake(1, 1))
        .every(1382, 1397, 3, draws)
        .during(1379, 1380, when(sealHolds({"sispbs1"}), taken))
        .at(1381, when(sealHolds({"sispbs1", "sispbs0"}), taken))
        .during(1382, 1399, when(sealHolds({"sispbs1"}), taken))
        .at(1400, machine.gotoAndPlay("魂锁归寂未命中"));
    move("魂锁归寂命中", 1401, A::sealTaken())
        .at(1401, effect.endShake())
        .at(1443, effect.shake(10, 0), effect.shine(0xFFFFFF), effect.slowDown(0.5), fighter.strikeTarget("sispbs3"))
        .at(1448, machine.addAttacker(drain, still))
        .at(1471, machine.idle());
    move("魂锁归寂未命中", 1472, A::sealMissed())
        .at(1475, effect.endShake())
        .at(1500, machine.addAttacker(drain, still))
        .at(1516, machine.idle());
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
