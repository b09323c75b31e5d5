/*
 * Sets up the fighter's two playable forms from one recipe, so that they differ in nothing but
 * their bones. The constructor offers the face pictures, then registers a form on frames 2 and 3
 * and lays the gauge over both. Each form carries the shared attack table, whose rows follow the
 * column order written above it; only `sbs` and `sbs2` give the last column, and the other rows
 * leave it at its default.
 */
#include "DodgeRoot.h"

#include "BoneGauge.h"
#include "DodgeClip.h"
#include "DodgeLook.h"

namespace dodgeFighter {

namespace {

// power hitType hitx hity hurtTime hurtType isBreakDef checkDirect
const std::vector<kit::Attack> attackTable{
    {"tk", 30, 2, 3, 8, 400, 0, false},     {"gt", 10, 10, 0, 0, 0, 0, false},
    {"hx", 0, 10, -40, 0, 0, 0, false},     {"tz", 80, 3, 10, 10, 400, 1, false},
    {"k1", 20, 2, 2, 0, 300, 0, false},     {"k2", 30, 2, 3, 0, 600, 0, false},
    {"k3", 40, 2, 5, 0, 600, 0, false},     {"k4", 50, 3, 5, -7, 500, 0, false},
    {"kj1", 100, 5, 8, -1, 0, 1, true},     {"kj2", 10, 2, 3, 0, 200, 0, false},
    {"kj22", 20, 2, 5, 0, 400, 0, false},   {"kj23", 20, 2, 3, 0, 300, 0, false},
    {"kj24", 40, 3, 5, 0, 400, 0, false},   {"kj25", 40, 3, 4, -7, 500, 0, false},
    {"zh1", 20, 1, 3, 0, 300, 0, false},    {"zh2", 20, 1, 5, 0, 300, 0, false},
    {"zh3", 30, 1, 10, -7, 500, 0, false},  {"zh32", 60, 3, 8, 0, 0, 1, false},
    {"sh1", 0, 11, 0, 0, 3000, 0, true},    {"sh12", 50, 3, 5, 0, 1000, 0, false},
    {"sh2", 0, 11, 0, 0, 3000, 0, true},    {"sh21", 20, 4, 0, 0, 1000, 0, false},
    {"sh22", 20, 4, -10, 0, 1000, 1, false}, {"bs1", 10, 4, 10, 0, 1000, 0, false},
    {"bs3", 30, 4, 0, 0, 800, 0, false},    {"bs", 100, 5, 10, 0, 0, 1, true},
    {"sbs", 30, 2, 0, 2, 800, 0, false, false}, {"sbs2", 30, 1, 10, 0, 0, 1, false, false},
    {"cbs1", 15, 1, 0, 0, 1000, 0, false},  {"cbs2", 20, 1, 0, -10, 2000, 0, false},
    {"cbs3", 30, 4, 0, 10, 1000, 0, true},  {"cbs", 200, 5, 20, 0, 0, 1, false},
};

}  // namespace

DodgeRoot::DodgeRoot() : FighterRoot(3) {
    offerFace(DodgeLook::figure(), {{"ready", DodgeLook::stand()}, {"win", DodgeLook::raise()}, {"lose", DodgeLook::slump()}});
    // Both forms use the same clip class; the frame chosen decides whether the stock is 7 or 1000.
    form<DodgeClip>(2, withBones(ORDINARY_BONES));
    form<DodgeClip>(3, withBones(ENDLESS_BONES));
    // The gauge spans frames 2 to 3, so it is absent on frame 1 and either form has it.
    place<BoneGauge>(2, 3, "boneGauge").at(BoneGauge::homeX, BoneGauge::homeY);
}

kit::Form DodgeRoot::withBones(int bones) const {
    // The stock is set by an action attached to the form, not by the constructor, where `gutou`
    // still holds 0.
    return {.attacks = attackTable,
            .faces = {{FACE_ID, "bsface"}},
            .voices = {.hurt = {"snd_hurt1"}, .hurtFly = {"snd_hurt1"}, .die = {"snd_hurt1"}},
            .stats = {.speed = 7, .jumpPower = 13, .heavy = 5, .defenseType = 1, .hp = 1},
            .then = gutou.set(bones)};
}

}  // namespace dodgeFighter
