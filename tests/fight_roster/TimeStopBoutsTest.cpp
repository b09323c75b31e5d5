// Whole fights of the time-stop fighters that once did not come to a proper end, played
// again with the seed and the default settings (60 s rounds, full HP) that led into the
// fault. Each test also checks that its fight still passes the point that went wrong, so
// that a change of the random stream cannot make it pass unseen.
#include <gtest/gtest.h>

#include <string>

#include "BoutPlay.h"
#include "fighter/FighterAttacker.h"
#include "rt/MovieClip.h"
#include "rt/Unanswered.h"
#include "support/WholeFight.h"

namespace {

using fightroster::defaults;

// The knife fighter's time stop `shiting` is in the fight.
bool knifeStopRuns(const testsupport::WholeFight& fight) {
    for (const auto& a : fight.spritesOf<qarn::FighterAttacker>())
        if (a->getDisplay() && a->getDisplay()->name == "shiting") return true;
    return false;
}

// The wall-crash fighter knocked out in the air inside the knife fighter's time stop was
// stood up by the stop's return to neutral at 0 HP and rose for good: every later round ran
// out its time at full HP. Now it falls, the round ends and the fight goes on to its end.
TEST(TimeStopBouts, AnOpponentKnockedOutInsideTheKnifeFightersStopStaysDown) {
    bool knockedOutInStop = false;
    const auto played = fightroster::playBout("knifeStopFighter", "wallCrashFighter", defaults(2),
                                              [&](testsupport::WholeFight& fight) {
                                                  const auto& other = fight.p2();
                                                  if (other && !other->isAlive && knifeStopRuns(fight)) knockedOutInStop = true;
                                              });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    EXPECT_TRUE(knockedOutInStop) << "this fight no longer knocks the opponent out inside the stop";
}

// Against the clock-stop fighter, whose root carries no `mc` while its own moves run, the
// knife fighter's stop reached no opponent on thousands of frames and logged a failure on
// each; it holds nothing on such a frame and says nothing.
TEST(TimeStopBouts, TheKnifeFightersStopFailsNothingOnFramesItCannotReachTheOpponent) {
    int unreachable = 0;
    const auto played = fightroster::playBout("clockStopFighter", "knifeStopFighter", defaults(1),
                                              [&](testsupport::WholeFight& fight) {
                                                  const auto& other = fight.p1();
                                                  auto root = other ? std::dynamic_pointer_cast<rt::MovieClip>(other->mc()) : nullptr;
                                                  if (root && knifeStopRuns(fight) && !rt::getIfSet(*root, "mc").as<rt::MovieClip>())
                                                      ++unreachable;
                                              });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    EXPECT_GT(unreachable, 0) << "the stop no longer runs while the opponent's root lacks its clip";
}

// The blood-drain mirror: the computer, with no range boxes on this fighter (its Part gives
// none), closes in and throws or drains; the throws and the drain dealt nothing, so every
// round ran out its time at full HP and the fight never ended. Now they take HP and the
// rounds are won.
TEST(TimeStopBouts, TheBloodDrainMirrorsThrowsAndDrainsWinItsRounds) {
    // The drain's super screen holds the fight for 909 animation ticks (1,818 frames).
    auto setting = defaults(1);
    setting.limits.holdFrames = 2000;
    int roundsWon = 0;
    bool fighting = false;
    const auto played = fightroster::playBout("bloodDrainFighter", "bloodDrainFighter", setting,
                                              [&](testsupport::WholeFight& fight) {
                                                  const auto& one = fight.p1();
                                                  const auto& two = fight.p2();
                                                  if (!one || !two) return;
                                                  const bool now = !testsupport::WholeFight::ctrl()->isRoundSequenceRunning();
                                                  if (fighting && !now && one->hp != two->hp) ++roundsWon;
                                                  fighting = now;
                                              });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    EXPECT_GE(roundsWon, 2);
}

// The clock-stop fighter's root names its character clip "mc1": the rival's time stop read
// the opponent's clip as "mc", found none, held nothing on its frame but kept it in state 13,
// and let it go without returning it to neutral. Left in state 13, the clock-stop fighter
// neither moved nor let the round's end come, and the rival guarded against it for good.
TEST(TimeStopBouts, TheRivalsStopLetsTheClockStopFighterGo) {
    bool held = false;
    const auto played = fightroster::playBout("standRivalFighter", "clockStopFighter", defaults(17),
                                              [&](testsupport::WholeFight& fight) {
                                                  const auto& rival = fight.p1();
                                                  const auto& other = fight.p2();
                                                  if (!rival || !other) return;
                                                  auto root = std::dynamic_pointer_cast<rt::MovieClip>(rival->mc());
                                                  const bool halted = root && rt::getIfSet(*root, "timeHalted").toBool();
                                                  if (halted && other->actionState == 13) held = true;
                                              });
    EXPECT_TRUE(played.finished) << "still fighting after " << played.frames << " frames";
    for (const auto& [kind, what] : played.faults) ADD_FAILURE() << kind << " at " << what;
    EXPECT_TRUE(held) << "this fight no longer stops time on the clock-stop fighter";
}

}  // namespace
