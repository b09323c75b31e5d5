/*
 * Turns a table of moves into a whole character timeline: fixed labels on frames 1 to 42, the
 * table's moves end to end from 43, and 90 closing frames after them. The frame total is worked
 * out from the same table before the base class is built, so the constructor's layout and
 * `framesFor` must agree. The two tables at the end carry the same 13 labels in the same order and
 * differ in lengths, hit boxes and poses.
 */
#include "GuestClip.h"

#include "RateLook.h"
#include "RateMoves.h"

namespace frameRateFighter {

using L = RateLook;
using M = RateMoves;

namespace {

// The standard labels before the moves (42 frames), the moves, the four after (90).
int framesFor(const std::vector<GuestMove>& moves) {
    // Change these two numbers together with the frames in the constructor. The second fighter's
    // moves add up to 314, so its clip has 446 frames: the closing part starts at 357 and its last
    // step is on 357 + 89 = 446.
    int frames = 42 + 90;
    for (const auto& m : moves) frames += m.length;
    return frames;
}

// A wave thrown from the fist: `w` wide, all of it ahead of the hand.
kit::Strike wave(const char* id, int from, int to, double w, double h) {
    // The offset grows by half of any added width: 260 wide gives a `dx` of 100, and 520 wide
    // gives 230.
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = kit::Figure::Joint::HandFront, .dx = w / 2 - 30};
}

}  // namespace

// `moves` is taken by value because the loop below moves the hit boxes out of it; `framesFor` has
// read the lengths by then.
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
        // The first move of either table has 20 frames, so it takes 43 to 62, goes idle on 62, and
        // the next starts on 63. The idle step on the last frame keeps the playhead from running
        // on into the next move.
        move(m.label, from, M::swing(length, std::move(m.strikes), m.kick ? L::kick() : L::strike(), color))
            .at(from + length - 1, machine.idle());
        from += length;
    }
    // Three labels share one run to idle: entered at its start it lasts 20 frames, from `起身` 14,
    // from `击飞_起` 8.
    move("落地", from, M::still(L::tuck())).enters("起身", from + 6).enters("击飞_起", from + 12).at(from + 19, machine.idle());
    move("开场", from + 20, M::still(L::raise())).at(from + 49, machine.idle());
    move("胜利", from + 50, M::still(L::raise())).at(from + 69, machine.stop());
    // Both endings stop instead of going idle, and this stop falls on the clip's last frame.
    move("失败", from + 70, M::still(L::slump())).at(from + 89, machine.stop());
}

// Hit box frames count from the start of the move, and each move's last box ends at least four
// frames before the move does. A trailing `true` picks the kick pose; `砍1` leaves it out although
// its third blow is a foot box.
std::vector<GuestMove> GuestClip::secondMoves() {
    return {{"砍1", 20, {M::box.fist("k1atm", 5, 7), M::box.fist("k2atm", 10, 12), M::box.foot("k3atm", 14, 16)}},
            {"跳砍", 14, {M::box.foot("tkatm", 4, 9)}, true},
            {"跳招", 16, {M::box.foot("tzatm", 4, 10)}, true},
            {"砍技1", 22, {M::box.fist("kj1atm", 8, 14, 90, 60)}},
            {"砍技2", 26, {M::box.fist("kj2atm", 6, 9), M::box.fist("kj21atm", 14, 18, 80, 60)}},
            {"招1", 20, {M::box.fist("zh1atm", 5, 8), M::box.fist("zh11atm", 11, 14)}},
            {"招2", 18, {M::box.foot("zh2atm", 6, 11)}, true},
            {"招3", 18, {M::box.fist("zh3atm", 6, 11)}},
            {"摔1", 24, {M::box.fist("sh1atm", 4, 6), M::box.fist("sh12atm", 12, 16)}},
            {"摔2", 26, {M::box.fist("sh2atm", 4, 6), M::box.foot("sh22atm", 14, 18)}},
            {"必杀", 36, {M::box.fist("bs1atm", 8, 16, 90, 70), M::box.fist("bs2atm", 22, 28, 100, 80)}},
            {"上必杀", 30, {M::box.fist("sbsatm", 10, 18, 80, 120)}},
            {"超必杀", 44, {M::box.fist("cbsatm", 16, 28, 140, 100)}}};
}

std::vector<GuestMove> GuestClip::thirdMoves() {
    return {{"砍1", 20, {M::box.fist("k1atm", 5, 7), M::box.fist("k2atm", 10, 12), M::box.foot("k3atm", 14, 16)}},
            {"跳砍", 14, {M::box.fist("tkatm", 4, 9)}},
            {"跳招", 16, {M::box.foot("tzatm", 4, 10)}, true},
            {"砍技1", 22, {M::box.fist("kj1atm", 8, 14, 90, 60)}},
            {"砍技2", 22, {M::box.fist("kj2atm", 8, 14, 90, 60)}},
            {"招1", 18, {M::box.foot("zh1atm", 6, 11)}, true},
            {"招2", 18, {M::box.fist("zh2atm", 6, 11, 80, 60)}},
            {"招3", 26, {M::box.fist("zh3atm", 5, 8), M::box.fist("zh32atm", 11, 14),
                        // The first two lift the opponent: the last blow rises to meet it.
                        M::box.fist("zh33atm", 17, 21, 100, 150)}},
            {"摔1", 24, {M::box.fist("sh1atm", 4, 6), M::box.fist("sh12atm", 12, 16)}},
            {"摔2", 26, {M::box.fist("sh2atm", 4, 6), M::box.foot("sh22atm", 14, 18)}},
            {"必杀", 36, {M::box.fist("bsatm", 8, 14), M::box.fist("bs1atm", 20, 28, 100, 80)}},
            {"上必杀", 30, {M::box.foot("sbsatm", 10, 18, 80, 120)}, true},
            // The stagger first, then the launch, then the blast that ends it: each blow
            // knocks the opponent further off, so each reaches further than the last.
            {"超必杀", 50, {M::box.fist("cbs2atm", 10, 16, 120, 90), wave("cbs3atm", 20, 26, 260, 160), wave("cbsatm", 32, 44, 520, 220)}}};
}

}  // namespace frameRateFighter
