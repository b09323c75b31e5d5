/*
 * Builds a stand whose timeline is cut into labelled routes, all of which finish through "end" on
 * frame 6 and leave on frame 9. Played from frame 1 without a label it gets there directly; "rush"
 * jumps back from frame 34, "touch" from 45 on a miss or from 50 after a hit. The rival differs in
 * its options and its look, not in its timeline.
 */
#include "FixtureStand.h"

#include "rt/Sprite.h"

namespace kitStand {

namespace {

kit::Stand options(FixtureStand& stand, bool rival) {
    const std::map<std::string, std::vector<std::string>> sounds{{"rush", {"rush"}}};
    if (!rival) return {.channelLabels = sounds};
    // This runs before the stand is constructed, so the callback just keeps a reference and must
    // not be called until construction is over. An attack without a label is reported as an empty
    // one.
    return {.clashDamping = 1000,
            .clashShake = std::array<double, 2>{3, 3},
            .clashClearsWithoutStand = false,
            .cascades = true,
            .beforeOwnerAttack = [&stand](const std::optional<std::string>& label) { stand.asked(label.value_or("")); },
            .rushCloses = {kit::Slot::attack, kit::Slot::zhao2, kit::Slot::skill2, kit::Slot::bisha, kit::Slot::dash},
            .channelLabels = sounds};
}

// A pale floating figure, its arms forward.
kit::Figure look(bool rival) {
    kit::Build build{.body = kit::Body::athletic()};
    build.hair = rival ? kit::Build::Hair::Spiky : kit::Build::Hair::Mane;
    return {build, {.skin = rival ? 0xC0A0E0u : 0x90D0F0u, .hair = 0xF0F0F8, .main = rival ? 0x7040A0u : 0x3070B0u,
                    .second = 0xE8E8F0, .trim = 0xF0D060, .glow = rival ? 0xD080FFu : 0x80E0FFu}};
}

}  // namespace

FixtureStand::FixtureStand(bool rival) : StandClip(52, options(*this, rival)) {
    labels({{6, "end"}, {10, "rush"}, {36, "touch"}, {46, "hit"}});
    art.actor(look(rival), {{2, kit::Pose::guard()}});
    hitBox("forHit", 1, 52, {-30, -120, 60, 110});
    place(1, 52, "move_mc", [] { return rt::make<rt::Sprite>(); }).at(60, -20);
    // Every route passes here, so the cry stops however the stand came to its end.
    at(6, attacker.damping(100, 100), stopSound("rush"));
    at(7, state(-1));
    at(9, end());
    at(10, state(10), play("rush", "kitStand::RushCry"));
    at(11, recordFacing(), attacker.move(5, 0), ownerMove(), flag("walk", true), ownerSpeed(8, 4));
    // Repeats up to frame 29, the last one before frame 30 opens the follow-ups.
    during(12, 29, kj1Null());
    hitBox("kj1", 12, 28, {20, -90, 70, 60});
    at(30, state(12), ownerAttack("k6"), ownerZhao(2, "招2"), ownerBisha(1, "必杀"), flag("walk", false), ownerSpeed(4, 8));
    at(34, attacker.gotoAndPlay("end"));
    at(36, state(10), attacker.move(20, 0));
    hitBox("pz", 36, 45, {0, -80, 40, 60});
    // Checks while `pz` is out; with no contact by frame 44, frame 45 sends the stand to "end".
    during(37, 44, kit::when(touches("pz"), attacker.gotoAndPlay("hit")));
    at(45, attacker.gotoAndPlay("end"));
    at(46, state(13),
       kit::either(attacker.ownerFlag("timeHalted"), ownerClip("mark", {"touched in a stop"}), ownerClip("mark", {"touched"})));
    at(50, attacker.gotoAndPlay("end"));
}

// `ownerClip` yields an action for a frame; the trailing call runs it at once.
void FixtureStand::asked(const std::string& label) { ownerClip("mark", {"asked " + label})(); }

}  // namespace kitStand
