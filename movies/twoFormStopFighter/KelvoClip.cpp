#include "KelvoClip.h"

#include "LinkedMovie.h"

namespace twoFormStopFighter {

const kit::Launch KelvoClip::here{.x = kit::offset(0), .y = kit::offset(0), .gravity = false};

KelvoClip::KelvoClip(int totalFrames, const kit::SketchLook& look, uint32_t color)
    : CharacterClip(totalFrames, look.figure), M(look, color) {
    rangeBoxes({{"kanmian", {0, -120, 130, 120}}, {"tkanmian", {0, -60, 140, 200}}, {"kj1mian", {0, -120, 120, 120}},
                {"zh1mian", {0, -120, 140, 120}}, {"bsmian", {0, -130, 240, 130}}, {"cbsmian", {0, -130, 200, 130}}});
}

void KelvoClip::engineLabels(int from) {
    int f = from;
    move("防御", f, M.guard());
    move("防御恢复", f + 3, M.guard());
    move("起跳", f + 6, M.crouch());
    move("跳", f + 7, M.air());
    move("跳中", f + 8, M.air());
    move("落", f + 9, M.air());
    move("被打", f + 11, M.hurt());
    move("击飞", f + 14, M.air());
    move("击飞_落", f + 17, M.air());
    move("击飞_弹", f + 19, M.lying());
    move("击飞_倒", f + 21, M.lying());
    move("击飞_起", f + 23, M.getUp())
        .enters("起身", f + 29)
        .enters("落地", f + 35)
        .at(f + 39, machine.idle());
}

kit::Child KelvoClip::linkedAs(std::string instance, std::string symbol) const {
    return {std::move(instance), [this, symbol = std::move(symbol)](int) { return kit::makeLinked(*this, symbol); }};
}

}  // namespace twoFormStopFighter
