// Placeholder moves of frames 500 to 3072, so that the clip carries every label its first
// moves jump to or open and the engine's intro, win and lose labels. This file is batB's:
// replace it whole with the transformation, ultimate, closing poses, supers, specials,
// throws and companion-form moves. The labels that BatClip.cpp relies on here: "超砍1",
// "超砍技1", "超砍技2", "超招1", "空中必杀", "必杀", "上必杀", "超必杀", "招2", "招3",
// and the engine's "开场", "胜利", "失败". BatBurstClip (a launched effect with no hit
// of its own) serves for plain launched clips such as `cscatm`, `ck4gjatm` and `烟雾1`.
#include "BatClip.h"
#include "BatMoves.h"

namespace batFighter {

void BatClip::laterMoves() {
    int frame = 500;
    for (const char* label : {"必杀", "空中必杀", "上必杀", "超必杀", "招2", "招3", "超招1", "超砍1", "超砍技1", "超砍技2"}) {
        move(label, frame, BatMoves::stand()).at(frame + 1, machine.idle());
        frame += 10;
    }
    move("开场", 2815, BatMoves::stand()).at(2883, machine.idle());
    move("胜利", 2884, BatMoves::stand()).at(2939, machine.stop());
    move("失败", 3052, BatMoves::stand()).at(3072, machine.stop());
}

}  // namespace batFighter
