// Pictures of the English-label fighter's later moves and their clips in a fight, laid out
// on a contact sheet (build-asan/english_label_fighter_clips/contact_sheet.png) for a look
// at their art.
#include <gtest/gtest.h>

#include <string>

#include "fighter/FighterMain.h"
#include "rt/HeadlessBackend.h"
#include "support/ContactSheet.h"
#include "support/MovieRig.h"

namespace {

class ClipSheetTest : public testsupport::MovieRig {};

TEST_F(ClipSheetTest, TheLaterMovesAreDrawnInTheFight) {
    ASSERT_NO_FATAL_FAILURE(fight("englishLabelFighter", "", {}, "plainFighter"));
    runtime.stage()->addChild(gameRoot);
    rt::HeadlessBackend app(runtime);
    testsupport::ContactSheet sheet(app, "english_label_fighter_clips");
    struct Shot {
        const char* label;
        int frame;
    };
    for (const Shot& s : {Shot{"砍技2", 2256}, Shot{"招1", 2366}, Shot{"招2", 2520}, Shot{"Cherry_Blossom", 2632}, Shot{"Fate", 2725},
                          Shot{"Unseal", 2770}, Shot{"必杀", 2920}, Shot{"Annihilation_FootPrint", 3010}, Shot{"Shadow_Slash", 3166},
                          Shot{"超必杀", 3300}, Shot{"BlackFlames", 3470}, Shot{"I_AM_ZENITH", 3700}}) {
        me()->x(300);
        me()->direct(1);
        opponent()->x(420);
        frames(1);
        play(s.label);
        until(s.frame, 600);
        sheet.shot(s.label);
        machine().idle();
        frames(60);
    }
    sheet.write();
}

}  // namespace
