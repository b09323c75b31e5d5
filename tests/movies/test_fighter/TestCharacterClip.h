#pragma once
// The test fighter's character clip: one span per label of the contract, in the order of
// its label lists, a body box on every frame, the range boxes, and a hit box on the middle
// frames of each attack. Played actions end themselves as content does (`idle`, `loop`);
// the attack scripts fire a bullet (招1), add an attack clip (砍技1), carry and release the
// opponent (摔1), call the assist (招2), use a super (必杀, 超必杀) and transform (万解).
// Members that the engine may not have are called by name, so a missing one ends only
// that frame script.
#include <string>
#include <string_view>

#include "rt/MovieClip.h"

namespace testfighter {

struct TestCharacterClip : rt::MovieClip {
    RT_CLASS("test.fighter::TestCharacterClip")
    // Names of the launched children: the bullet and the attack clip.
    static constexpr const char* BULLET = "z1atm";
    static constexpr const char* ATTACKER = "kj1atm";

    struct Span {
        const char* label;
        int length;
        // The hit box shown on the span's middle frames; none for no attack.
        const char* hitBox;
        // How the span ends: the clip holds, returns to neutral, loops or stops.
        enum End { Hold, Idle, Loop, Stop } end;
    };
    static const std::vector<Span>& spans();
    // The first frame of a label's span.
    static int frameOf(std::string_view label);

    TestCharacterClip();

private:
    // The controllers the root keeps.
    rt::ObjectPtr rootField(const char* field) const;
    void idle() const;
    // An action-machine member by name.
    rt::Value machine(std::string_view member, const rt::Args& args = {}) const;
    void scripts();
};

}  // namespace testfighter
