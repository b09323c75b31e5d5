#include "GuestClip.h"

#include "RateLook.h"
#include "RateMoves.h"

namespace frameRateFighter {

using L = RateLook;
using M = RateMoves;

namespace {

// The standard labels before the moves (42 frames), the moves, the four after (90).
int framesFor(const std::vector<GuestMove>& moves) {
    int frames = 42 + 90;
    for (const auto& m : moves) frames += m.length;
    return frames;
}

}  // namespace

GuestClip::GuestClip(kit::Figure figure, std::vector<GuestMove> moves) : CharacterClip(framesFor(moves), std::move(figure)) {
    rangeBoxes({{"kanmian", {0, -120, 120, 120}}, {"kj1mian", {0, -120, 220, 120}}, {"zh1mian", {0, -120, 160, 120}},
                {"bsmian", {0, -140, 200, 140}}});
    const uint32_t color = L::mossColor;
    move("站立", 1, M::stand()).held();
    move("防御", 2, M::still(L::guard())).held();
    move("防御恢复", 3, M::still(L::guard())).held();
    move("起跳", 4, M::still(L::tuck())).held();
    move("跳", 5, M::still(L::tuck())).held();
    move("跳中", 6, M::still(L::tuck())).held();
    move("落", 7, M::still(L::tuck())).held();
    move("被打", 8, M::still(L::hurt())).held();
    move("击飞", 9, M::still(L::hurt())).held();
    move("击飞_落", 10, M::still(L::lying())).held();
    move("击飞_弹", 11, M::still(L::lying())).held();
    move("击飞_倒", 12, M::still(L::lying())).held();
    move("走", 13, M::walk(20)).at({15, 25}, effect.walk()).at(32, machine.loop("走"));
    move("瞬步", 33, M::dash(color)).at(33, machine.dash(3)).at(40, machine.dashStop()).at(42, machine.idle());
    int from = 43;
    for (auto& m : moves) {
        const int length = m.length;
        move(m.label, from, M::swing(length, std::move(m.strikes), m.kick ? L::kick() : L::strike(), color))
            .at(from + length - 1, machine.idle());
        from += length;
    }
    move("落地", from, M::still(L::tuck())).enters("起身", from + 6).enters("击飞_起", from + 12).at(from + 19, machine.idle());
    move("开场", from + 20, M::still(L::raise())).at(from + 49, machine.idle());
    move("胜利", from + 50, M::still(L::raise())).at(from + 69, machine.stop());
    move("失败", from + 70, M::still(L::slump())).at(from + 89, machine.stop());
}

std::vector<GuestMove> GuestClip::secondMoves() {
    return {{"砍1", 20, {M::fan("k1atm", 5, 7), M::fan("k2atm", 10, 12), M::heel("k3atm", 14, 16)}},
            {"跳砍", 14, {M::heel("tkatm", 4, 9)}, true},
            {"跳招", 16, {M::heel("tzatm", 4, 10)}, true},
            {"砍技1", 22, {M::fan("kj1atm", 8, 14, 90, 60)}},
            {"砍技2", 26, {M::fan("kj2atm", 6, 9), M::fan("kj21atm", 14, 18, 80, 60)}},
            {"招1", 20, {M::fan("zh1atm", 5, 8), M::fan("zh11atm", 11, 14)}},
            {"招2", 18, {M::heel("zh2atm", 6, 11)}, true},
            {"招3", 18, {M::fan("zh3atm", 6, 11)}},
            {"摔1", 24, {M::fan("sh1atm", 4, 6), M::fan("sh12atm", 12, 16)}},
            {"摔2", 26, {M::fan("sh2atm", 4, 6), M::heel("sh22atm", 14, 18)}},
            {"必杀", 36, {M::fan("bs1atm", 8, 16, 90, 70), M::fan("bs2atm", 22, 28, 100, 80)}},
            {"上必杀", 30, {M::fan("sbsatm", 10, 18, 80, 120)}},
            {"超必杀", 44, {M::fan("cbsatm", 16, 28, 140, 100)}}};
}

std::vector<GuestMove> GuestClip::thirdMoves() {
    return {{"砍1", 20, {M::fan("k1atm", 5, 7), M::fan("k2atm", 10, 12), M::heel("k3atm", 14, 16)}},
            {"跳砍", 14, {M::fan("tkatm", 4, 9)}},
            {"跳招", 16, {M::heel("tzatm", 4, 10)}, true},
            {"砍技1", 22, {M::fan("kj1atm", 8, 14, 90, 60)}},
            {"砍技2", 22, {M::fan("kj2atm", 8, 14, 90, 60)}},
            {"招1", 18, {M::heel("zh1atm", 6, 11)}, true},
            {"招2", 18, {M::fan("zh2atm", 6, 11, 80, 60)}},
            {"招3", 26, {M::fan("zh3atm", 5, 8), M::fan("zh32atm", 11, 14), M::heel("zh33atm", 17, 21)}},
            {"摔1", 24, {M::fan("sh1atm", 4, 6), M::fan("sh12atm", 12, 16)}},
            {"摔2", 26, {M::fan("sh2atm", 4, 6), M::heel("sh22atm", 14, 18)}},
            {"必杀", 36, {M::fan("bsatm", 8, 14), M::fan("bs1atm", 20, 28, 100, 80)}},
            {"上必杀", 30, {M::heel("sbsatm", 10, 18, 80, 120)}, true},
            {"超必杀", 50, {M::fan("cbsatm", 10, 18, 120, 90), M::fan("cbs2atm", 24, 32, 120, 90), M::fan("cbs3atm", 38, 44, 140, 110)}}};
}

}  // namespace frameRateFighter
