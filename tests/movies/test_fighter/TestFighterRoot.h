#pragma once
// The test fighter's root. Frame 1 stops; the hooks keep the controllers in the root
// fields every movie uses and register the attacks; each form frame sets the form's
// statistics and hands its character clip over (frame 2 the first form, frame 3 the one
// transforming leads to).
#include "rt/MovieClip.h"

namespace testfighter {

struct TestFighterRoot : rt::MovieClip {
    RT_CLASS("test.fighter::TestFighterRoot")
    // The character clip's name on each form frame.
    static constexpr const char* FORM_CLIP = "mc";
    // The root field listing the hooks and form frames in the order they ran.
    static constexpr const char* JOURNAL = "journal";
    // The attack ids the hooks register, with their power.
    static const std::vector<std::pair<const char*, int>>& attacks();

    TestFighterRoot();

private:
    void form(int frame, double hp);
    void note(const std::string& what);
};

}  // namespace testfighter
