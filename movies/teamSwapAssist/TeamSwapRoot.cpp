/*
 * Makes the opponent change sides for a while. Frame 3 notes the opponent and the sprite it is
 * targeting, frame 32 puts the opponent on that sprite's side, and frame 297 takes it off again.
 * The state in between lives in the side list itself, which the frame steps ask again each time,
 * so no flag has to be kept in step with it.
 */
#include "TeamSwapRoot.h"

#include <algorithm>

#include "GameSprites.h"
#include "RootMovie.h"

namespace teamSwap {

using kit::Mark;
using kit::Pose;

TeamSwapRoot::TeamSwapRoot() : AssistRoot(366, {}) {
    const kit::Test isSwapped = [this] { return swapped(); };
    at(3, [this] {
        opponent = kit::sprites::require(ctrl.ownerFighter.targetSprite);
        // The target has to be noted before the swap, because swapIn makes the opponent look for
        // its target anew and the answer may then be another sprite.
        guarded = kit::sprites::of(kit::EngineRef(opponentFighter.sprite, "getCurrentTarget"));
    });
    // If the opponent is already on that side, the whole step is passed over: no second entry in
    // the list, no new screen and no start of the hold.
    at(32, unless(isSwapped, ctrl.effect.bisha(false), [this] { swapIn(); }, hold.start()));
    at(36, when(isSwapped, ctrl.effect.endBisha()));
    // The list is tested afresh here, and again on 301, where the opponent must be gone from it
    // for the screen to end.
    at(297, when(isSwapped, ctrl.effect.bisha(false), [this] { swapOut(); }));
    at(301, unless(isSwapped, ctrl.effect.endBisha()));
    at(364, hold.stop());

    // She spins her staff, flips her cloak inside out and points: the opponent changes
    // sides; at the end she flips it back.
    Pose spin{.lean = -10, .head = -10, .armFront = {170, 20}, .armBack = {-120, 40}, .legFront = {40, 60}, .legBack = {-20, 20}, .weapon = 90, .cloak = 40};
    Pose spinB{.lean = 10, .armFront = {60, 10}, .armBack = {-170, 20}, .legFront = {20, 20}, .legBack = {-40, 60}, .weapon = -90, .cloak = 60};
    Pose point{.lean = 15, .armFront = {95, 0}, .armBack = {-40, 90}, .legFront = {35, 20}, .legBack = {-30, 15}, .weapon = 10, .glow = 1, .face = kit::Expression::Win};
    Pose bowDeep{.lean = 55, .head = 20, .armFront = {-20, 30}, .armBack = {130, 20}, .legFront = {15, 10}, .legBack = {-15, 10}, .weapon = 40};
    kit::PoseTrack track{{2, Pose::stand()}};
    // Runs for f = 8, 14, 20 and 26, with the second spin pose three frames after the first. The
    // last key is 29, just ahead of the pointing pose on 32.
    for (int f = 8; f <= 28; f += 6) track.key(f, spin).key(f + 3, spinB);
    track.key(32, point).key(40, point).key(60, bowDeep).key(90, Pose::stand());
    for (int f = 100; f <= 280; f += 30) track.key(f, bowDeep).key(f + 15, Pose::stand());
    track.key(293, spin).key(297, point).key(305, point).key(330, bowDeep).key(360, Pose::stand());
    art.actor({{.body = {.height = 100, .bulk = 0.85, .head = 1.15, .legs = 1.1, .shoulders = 0.9, .arms = 1.1},
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Slanted, .paint = true},
                .hair = kit::Build::Hair::Mohawk,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = 0.5, .stripes = true},
                .ears = kit::Build::Ears::Cat, .tail = kit::Build::Tail::Bushy, .weapon = kit::Build::Weapon::Staff, .weaponLength = 80},
               {.skin = 0xF0D0B8, .hair = 0x8A1A8A, .main = 0xD02878, .second = 0x2A8AA0, .trim = 0xF8D848, .weapon = 0xF8D848,
                .eye = 0x2A1030, .glow = 0xE060D0}},
              track);
    // The marks begin on the two swap frames, 32 and 297, so these numbers must follow any change
    // to the steps above.
    for (int f : {32, 297}) {
        art.mark({.kind = Mark::Kind::Ring, .from = f, .to = f + 10, .x = 0, .y = -50, .size = 120, .color = 0xE060D0});
        art.mark({.kind = Mark::Kind::Petals, .from = f, .to = f + 16, .x = 60, .y = -80, .size = 80, .color = 0xF8D848});
    }
}

// Compares pointers, so it finds this very sprite and not one that merely looks alike. It relies
// on frame 3 having filled both fields.
bool TeamSwapRoot::swapped() const {
    const auto& list = kit::sprites::sideList(guarded);
    return std::ranges::find(list, qarn::GameSpritePtr(opponent)) != list.end();
}

// The opponent goes to the front of the list, so {A} becomes {opponent, A}. The guarded sprite is
// marked as not alive only while the opponent is asked for its target, and is put back within the
// same step; the call is made for its effect, as its result is dropped.
void TeamSwapRoot::swapIn() {
    auto& list = kit::sprites::sideList(guarded);
    list.insert(list.begin(), opponent);
    kit::sprites::setAlive(guarded, false);
    opponentFighter.sprite.call("getCurrentTarget");
    kit::sprites::setAlive(guarded, true);
}

// Mirrors swapIn with the opponent as the sprite briefly marked as not alive, after removing its
// entry from the list. The guarded sprite can be hit again from here, which undoes what holdSides
// sets before frame 297.
void TeamSwapRoot::swapOut() {
    std::erase(kit::sprites::sideList(guarded), qarn::GameSpritePtr(opponent));
    kit::sprites::setAlive(opponent, false);
    opponentFighter.sprite.call("getCurrentTarget");
    kit::sprites::setAlive(opponent, true);
    guardedFighter.sprite.put("isAllowBeHit", true);
}

void TeamSwapRoot::holdSides() {
    guardedFighter.sprite.put("fzqi", 0);
    const int f = currentFrame();
    // Frame 297 belongs to neither branch, so on that frame nothing here sets isAllowBeHit back to
    // false after swapOut has made it true.
    if (f < 297) {
        // Sets the alive flag again only while hit points remain; a sprite at 0 stays as it is, so
        // a real defeat is not undone.
        if (kit::sprites::hp(guarded) != 0 && !kit::sprites::alive(guarded)) kit::sprites::setAlive(guarded, true);
        guardedFighter.sprite.put("isAllowBeHit", false);
    }
    if (f > 297 && kit::sprites::hp(opponent) != 0 && !kit::sprites::alive(opponent)) kit::sprites::setAlive(opponent, true);
}

}  // namespace teamSwap

RT_MOVIE(kit::RootMovie<teamSwap::TeamSwapRoot>)
