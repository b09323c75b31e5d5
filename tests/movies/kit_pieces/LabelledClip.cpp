#include "LabelledClip.h"

namespace kitPieces {

LabelledClip::LabelledClip(int totalFrames, kit::Figure figure) : CharacterClip(totalFrames, std::move(figure)) {
    move("站立", 1);
    move("走", 2).at(3, machine.loop("走"));
    int f = 4;
    for (const char* held : {"防御", "防御恢复", "起跳", "跳", "跳中", "落", "被打", "击飞", "击飞_落", "击飞_弹", "击飞_倒"})
        move(held, f++).held();
    move("落地", 15).at(16, machine.idle());
    move("起身", 17).at(17, machine.idle());
    move("击飞_起", 18).at(18, machine.idle());
    move("开场", 19).at(20, machine.idle());
    move("胜利", 21).at(22, machine.stop());
    move("失败", 23).at(24, machine.stop());
}

}  // namespace kitPieces
