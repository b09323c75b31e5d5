/*
 * Lays out one 126-frame timeline on which each move starts on the frame after the previous one's
 * return to idle, so no two moves share a frame. Most moves start a kit piece in between: some are
 * added as attackers through the machine, others are laid on the screen or steer the camera. A new
 * move goes after frame 126 and needs the total raised with it.
 */
#include "KitPiecesClip.h"

#include "ClockStop.h"
#include "CloneWall.h"
#include "CutIn30.h"
#include "CutIn60.h"
#include "QuickStop.h"
#include "SpecialBan.h"
#include "TickVeil.h"
#include "SparkClip.h"
#include "WallChaser.h"
#include "WallClip.h"

namespace kitpieces {

namespace {

kit::Figure figure() { return {kit::Build{}, kit::Palette{}}; }

}  // namespace

KitPiecesClip::KitPiecesClip() : EngineLabels(126, figure()) {
    engineLabels().at(1, neutralReset()).held();
    move("瞬步", 25)
        .at(26, machine.dash(3))
        .at(30, machine.idle());
    move("撞墙", 31)
        .at(34, wallCrash.hitTheWall({.crash = kit::make<kit::WallClip>, .hit = "zj", .spark = kit::make<kit::SparkClip>}))
        .at(50, machine.idle());
    // Out on frame 33 alone, one frame before the wall-crash watch starts on 34.
    hitBox("zjatm", 33, 33, {0, -140, 160, 140});
    move("克隆墙", 51).at(54, machine.idle());
    // Placed by the timeline on frame 52 rather than added by the machine, since this wall
    // registers itself.
    place<CloneWall>(52, 52, "cloneWall");
    move("追墙", 55)
        .at(56, machine.addAttacker(kit::child<kit::WallChaser>("玄爆墙壁"),
                                    {.x = kit::following(), .y = kit::following(), .gravity = false}))
        .at(58, machine.idle());
    move("冷却", 59)
        .at(60, machine.addAttacker(kit::child<SpecialBan>("cd"), {.gravity = false}))
        .at(61, machine.idle());
    move("连打", 62)
        .at(63, hitsUp(true))
        .at(70, hitsUp(false), machine.idle());
    move("消失", 71).at({74, 75}, gone()).at(76, machine.idle());
    // Belongs to "消失" (71 to 76): the box is out on 72, two frames before gone() runs on 74 and
    // 75.
    hitBox("gjatm", 72, 72, {0, -140, 160, 140});
    move("转向", 77).at(80, settrue()).at(82, machine.idle());
    move("后置", 83).at(86, machine.idle());
    place<kit::BackClip>(83, 86, "rrr");
    move("时停", 87)
        .at(88, machine.addAttacker(kit::child<QuickStop>("stopcall"), {.gravity = false}))
        .at(90, machine.idle());
    move("招1", 91).at(93, machine.idle());
    // The cut-in loops until told to leave, so frame 110 sends it to "end" under the same key,
    // "ULT", that frame 95 laid it under.
    move("切入", 94)
        .at(95, screen.cutIn("ULT", kit::make<CutIn60>, kit::make<CutIn30>))
        .at(110, screen.send("ULT", "end"))
        .at(112, machine.idle());
    move("黑幕", 113)
        .at(114, screen.onHud("heimu", kit::make<TickVeil>, 0), screen.backdrop("bgmn", [] {
                return rt::make<kit::OverlayClip>(kit::Overlay{.frames = 2, .removes = false, .veil = 0x203040});
            }))
        .at(116, machine.idle());
    move("时停2", 117)
        .at(118, machine.addAttacker(kit::child<ClockStop>("clockstop"), {.gravity = false}))
        .at(120, machine.idle());
    move("镜头", 121)
        .at(122, view.focusTarget(2.5, 7.5), view.targetShown(), view.thirdChildShown())
        .at(124, view.focusSelf(3), view.cameraOffset(std::nullopt, 45))
        .at(126, machine.idle());
}

}  // namespace kitpieces
