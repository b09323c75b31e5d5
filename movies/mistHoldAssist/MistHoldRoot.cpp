/*
 * Runs one assist call as a frame script. Frames 2 and 3 reset the markers and read the opponent's
 * name, frame 8 starts a watch that runs hold() while the veil is out, and frame 22 stops it.
 * hold() reports a touch through `hitMarker`, which frame 28 reads to decide on a second pass.
 * Opponent and served fighter are looked up afresh on each use, so a change of target is followed.
 */
#include "MistHoldRoot.h"

#include "FighterNumbers.h"
#include "GameSprites.h"
#include "MistClip.h"
#include "RootMovie.h"
#include "rt/ScriptError.h"

namespace mistHold {

using kit::Mark;
using kit::Pose;

namespace {

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 匣 begins with 0xE5, so three bytes are taken. substr
        // stops at the end of the text, so a character cut short there gives a shorter piece and
        // ends the loop.
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

MistHoldRoot::MistHoldRoot()
    : AssistRoot(36, {
          {"tatm", 10, 10, 0, 0, 1000, 0, true},
          {"t1atm", 30, 10, 0, -8, 1500, 0, true},
      }) {
    const kit::Child mist = kit::child<MistClip>("wu");
    labels({{5, "loop"}});
    at(2, ctrl.move(-30, -10), [this] {
        // Both markers are cleared here, before the label `loop` on frame 5, so a second pass does
        // not clear them again.
        hitMarker = 0;
        served.buffs.call("attackUp", {0.3, 15});
        drainMarker = 0;
    });
    at(3, [this] {
        const auto self = kit::sprites::require(ctrl.self);
        pointX = self->x();
        pointY = self->y() + 20;
        backdamage = backdamageSet();
        handler.on(false);
        readMark();
    });
    at(4, ctrl.addAttacker(mist, {.gravity = false}));
    at(6, ctrl.move(20, -10), ctrl.setApplyG(false), [this] { backdamage = backdamageSet(); });
    // Start and stop match the life of the `tatm` box, 8 to 22. hold() throws when that child is
    // absent, so the watch and the box have to be changed together.
    at(8, handler.start());
    at(15, ctrl.move(20, 10));
    at(22, handler.stop());
    at(25, ctrl.addAttacker(mist, {.gravity = false}));
    at(26, ctrl.move(0, 0));
    // Setting the marker before the jump limits the repeat to one: a first pass without a touch
    // finds 0, sets 1 and returns to frame 5; the second finds 1 and goes on to finish on 34.
    at(28, when([this] { return hitMarker == 0; }, [this] { hitMarker = 1; }, ctrl.gotoAndPlay("loop"), ctrl.setDirectToTarget()));
    at(34, ctrl.finish(true));

    hitBox("tatm", 8, 22, {-60, -40, 120, 90});
    hitBox("t1atm", 25, 27, {-70, -30, 140, 90});

    // She drifts up cross-legged on a cloud, unrolls her sleeves over the opponent and
    // settles, palms down, as if pressing the mist to the ground.
    Pose drift{.lift = 30, .lean = 5, .head = -5, .armFront = {60, 60}, .armBack = {-40, 50}, .legFront = {70, 120}, .legBack = {50, 130},
               .cloak = 50, .open = 1};
    Pose spread{.lift = 30, .lean = 20, .head = 10, .armFront = {110, 10}, .armBack = {-110, 10}, .legFront = {60, 110}, .legBack = {40, 120},
                .glow = 1, .cloak = 70, .open = 1, .face = kit::Expression::Fierce};
    Pose press{.lift = 20, .lean = 35, .head = 20, .armFront = {80, 40}, .armBack = {70, 50}, .legFront = {60, 120}, .legBack = {40, 120},
               .glow = 1, .cloak = 30, .open = 1};
    art.actor({{.body = {.height = 104, .bulk = 0.7, .head = 1.0, .legs = 1.05, .shoulders = 0.8, .hips = 1.05},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None},
                .hair = kit::Build::Hair::Long,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash,
                            .scarf = true, .barefoot = true}},
               {.skin = 0xE0E8F0, .hair = 0xF0F4F8, .main = 0x7890B0, .second = 0xC8D8E8, .trim = 0x405878, .eye = 0x80D0FF,
                .glow = 0xC8E8FF}},
              {{2, drift}, {6, drift}, {8, spread}, {15, spread}, {18, press}, {22, press}, {25, spread}, {28, press}, {34, drift}, {35, drift}});
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 35, .x = 0, .y = 0, .size = 70, .color = 0xD8E4F0});
    art.mark({.kind = Mark::Kind::Aura, .from = 8, .to = 22, .x = 0, .y = -40, .size = 60, .color = 0xC8E8FF});
}

qarn::GameSpritePtr MistHoldRoot::opponent() const { return kit::sprites::require(ctrl.ownerFighter.targetSprite); }

qarn::GameSpritePtr MistHoldRoot::opponentTarget() const { return kit::sprites::require(served.sprite); }

bool MistHoldRoot::backdamageSet() const { return ctrl.ownerFighter.self.read("backdamage").toNumber() == 1; }

// Where the mark stands in the opponent's configured name (-1 when it does not), and the
// two characters from there.
void MistHoldRoot::readMark() {
    // Split into characters first, so that `xiaAt` counts characters and not bytes.
    const auto chars = characters(kit::sprites::configuredName(opponent()));
    int at = -1;
    std::string part;
    for (size_t i = 0; i < chars.size() && at < 0; ++i)
        if (chars[i] == MARK) at = static_cast<int>(i);
    // A mark at the very end of the name gives a part of one character.
    if (at >= 0)
        for (size_t i = at; i < chars.size() && i < static_cast<size_t>(at) + 2; ++i) part += chars[i];
    set("xiaAt", at);
    set("xiaPart", part);
}

// Run by the watch. Without a touch it leaves after refreshing the hold point, and `hitMarker`
// stays as it was.
void MistHoldRoot::hold() {
    const auto self = kit::sprites::require(ctrl.self);
    pointX = self->x();
    pointY = self->y() + 20;
    auto veil = getChildByName("tatm");
    if (!veil) throw rt::ScriptError("call on none: tatm");
    auto opp = opponent();
    auto oppRoot = std::dynamic_pointer_cast<rt::DisplayObject>(ctrl.ownerFighter.target.resolve());
    if (!oppRoot || !veil->hitTestObject(*oppRoot)) return;
    backdamage = backdamageSet();
    const auto& oppRecord = ctrl.ownerFighter.targetSprite;
    // Only the holding needs a hurt opponent; the touch and the drain below count in any state.
    if (oppRecord.read("actionState").toInt() == kit::state::hurt) {
        const qarn::GameSpritePtr held = backdamage ? opponentTarget() : opp;
        held->x(pointX);
        held->y(pointY);
    }
    hitMarker = 1;
    // `drainMarker` limits the drain to once a call, however many times the watch finds the veil
    // touching.
    if (kit::sprites::configuredName(opponentTarget()).find(DRAIN_NAME) != std::string::npos && drainMarker == 0) {
        oppRecord.put("qi", oppRecord.read("qi").toNumber() - 100);
        drainMarker = 1;
    }
}

}  // namespace mistHold

RT_MOVIE(kit::RootMovie<mistHold::MistHoldRoot>)
