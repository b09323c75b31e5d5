/*
 * Gives the movie's character clips a guarded way to their own fighter, a hit-stop step and the
 * block of standard poses that follows their scripted moves.
 */
#include "GiantFormClip.h"

#include "HitFreezes.h"
#include "MoveSketch.h"

namespace giantFormFighter {

GiantFormClip::GiantFormClip(int totalFrames, kit::Figure figure) : CharacterClip(totalFrames, std::move(figure)) {}

// The parent is tested before the sprite is looked up, so a clip taken off its root yields null;
// callers that use the fighter directly must check for that.
qarn::GameSpritePtr GiantFormClip::ownFighter() const {
    if (!parent()) return nullptr;
    return kit::sprites::asFighter(kit::sprites::own(*this));
}

// The giant's 超必杀 passes type 3, the hit type of its `cbs` rows, with 50 ms on three frames and
// 400 ms on the last.
kit::Step GiantFormClip::setHit(int type, int ms) { return kit::hitFreezes({{type, ms}}); }

void GiantFormClip::standardPoses(int from, const kit::MoveSketch& M) {
    // The engine plays "防御" on for 3 frames past its first, "被打" for 7 and "击飞_落" for 3.
    move("防御", from, M.guard()).held();
    move("防御恢复", from + 4, M.guard()).held();
    move("起跳", from + 6, M.crouch()).held();
    move("跳", from + 8, M.air()).held();
    move("跳中", from + 10, M.air()).held();
    move("落", from + 12, M.air()).held();
    move("被打", from + 14, M.hurt()).held();
    move("击飞", from + 22, M.hurt()).held();
    move("击飞_落", from + 24, M.air()).held();
    move("击飞_弹", from + 28, M.lying()).held();
    move("击飞_倒", from + 30, M.lying()).held();
    // From the giant's start at 753 the get-up falls on 785, 起身 on 791 and the return to neutral
    // on 797, the clip's last frame.
    move("击飞_起", from + 32, M.getUp()).enters("起身", from + 38).at(from + 44, machine.idle());
}

}  // namespace giantFormFighter
