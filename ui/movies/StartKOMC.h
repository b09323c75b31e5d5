#pragma once
// "startko_mc", the round's start and end clip. The HUD steps it once per animation tick
// (it never plays by itself): "stop" frames hold, a label "go:<label>" jumps. Pieces:
// "start" (the round number `nummc`, then "FIGHT!"), "start_final" (then the same
// "FIGHT!"), "drawgame", "winner" (the banner `winnermc` at ($winnerX, $winnerY), with
// its perfect mark when $perfect), "ko" and "timeover". Each piece ends on a frame that
// stops and sends "complete"; the winner's when its banner does.
#include <cstdint>
#include <string>
#include <string_view>

#include "rt/Listener.h"
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class StartKOMC : public rt::MovieClip {
public:
    RT_CLASS("startko_mc")
    static constexpr int START = 2;
    static constexpr int FIGHT = 50;
    static constexpr int START_END = 88;
    static constexpr int START_FINAL = 89;
    static constexpr int FINAL_GO = 131;
    static constexpr int DRAWGAME = 150;
    static constexpr int DRAWGAME_END = 190;
    static constexpr int WINNER = 200;
    static constexpr int WINNER_END = 210;
    static constexpr int KO = 211;
    static constexpr int KO_END = 263;
    static constexpr int TIMEOVER = 264;
    static constexpr int TIMEOVER_END = 309;

    StartKOMC();

private:
    // A big line of text on frames from..to: it pops in and, when it fades, fades out at
    // the end of its span.
    void caption(int from, int to, std::string childName, std::string_view text, uint32_t color, bool fades);
    // Stops and sends "complete".
    void finish();
    void placeWinner();

    rt::Listener onWinnerComplete_;
};

}  // namespace qarn::uimovies
