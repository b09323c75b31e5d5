/*
 * Builds the whole timeline in the constructor and leaves the rest to scripts attached to its
 * frames. Input comes through "$" variables, which the scripts read when their frame is reached.
 * Captions are animated from the frame number alone, so replaying a piece needs no reset. Progress
 * goes out as events: "fight_in" and "fight" during "FIGHT!", and COMPLETE when a piece ends.
 */
#include "ui/movies/StartKOMC.h"

#include <algorithm>
#include <string>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "rt/Value.h"
#include "ui/movies/HudArt.h"
#include "ui/movies/RoundNumMC.h"
#include "ui/movies/WinnerMC.h"

namespace qarn::uimovies {

namespace {

constexpr double CAPTION_Y = 330;

}  // namespace

StartKOMC::StartKOMC() : MovieClip(TIMEOVER_END) {
    label(1, "stop");
    label(START, "start");
    label(FIGHT, "fight_go");
    label(START_END, "stop");
    label(START_FINAL, "start_final");
    label(FINAL_GO, "go:fight_go");
    label(DRAWGAME, "drawgame");
    label(DRAWGAME_END, "stop");
    label(WINNER, "winner");
    label(WINNER_END, "stop");
    label(KO, "ko");
    label(KO_END, "stop");
    label(TIMEOVER, "timeover");
    label(TIMEOVER_END, "stop");

    caption(START, FIGHT - 1, "roundtxt", "ROUND", HudArt::TEXT, true);
    place<RoundNumMC>(START, FIGHT - 1, "nummc").at(400, CAPTION_Y + 100);
    // The round is fought on the piece's last frame: the caption is gone by then.
    caption(FIGHT, START_END - 1, "fighttxt", "FIGHT!", HudArt::ACCENT, true);
    caption(START_FINAL, FINAL_GO, "finaltxt", "FINAL ROUND", HudArt::ACCENT, true);
    caption(DRAWGAME, DRAWGAME_END, "drawtxt", "DRAW GAME", HudArt::TEXT, false);
    place<WinnerMC>(WINNER, WINNER_END, "winnermc");
    caption(KO, KO_END, "kotxt", "K.O.", HudArt::DAMAGE, false);
    caption(TIMEOVER, TIMEOVER_END, "timetxt", "TIME OVER", HudArt::ACCENT, false);

    // Anything stored in these variables before this frame runs is overwritten with the defaults.
    frame(1, [this] {
        stop();
        set("$round", 1);
        set("$perfect", false);
        set("$winnerX", 30);
        set("$winnerY", 90);
    });
    // Clamps the round to 1..5 and stores it back, so 0 gives "r1" and 7 gives "r5". Frame 28
    // reads the stored value without clamping, so it depends on this frame.
    frame(27, [this] {
        const int round = std::clamp(get("$round").toInt(), 1, 5);
        set("$round", round);
        if (auto num = child<rt::MovieClip>("nummc")) num->gotoAndPlay("r" + std::to_string(round));
    });
    frame(28, [this] {
        if (auto num = child<rt::MovieClip>("nummc"))
            num->gotoAndPlay("r" + rt::Value::numberToString(get("$round").toNumber()));
    });
    // The caption is still popping here, at scale 1.1, and has settled at 1 by frame 58. The final
    // round sends both events too, because it jumps to FIGHT.
    frame(55, [this] { dispatchEvent("fight_in"); });
    frame(58, [this] { dispatchEvent("fight"); });
    for (int f : {START_END, DRAWGAME_END, KO_END, TIMEOVER_END}) frame(f, [this] { finish(); });
    // Placed on two successive frames, so variables changed after the first still reach the
    // banner.
    frame(WINNER, [this] { placeWinner(); });
    frame(WINNER + 1, [this] { placeWinner(); });
    onWinnerComplete_ = [this](rt::Event&) {
        if (auto winner = getChildByName("winnermc"))
            winner->removeEventListener(rt::Event::COMPLETE, onWinnerComplete_);
        dispatchEvent(rt::Event::COMPLETE);
    };
    // Listens only from this frame on, so the banner has to send its COMPLETE after the clip gets
    // here. The handler removes itself before passing the event on, which keeps it to one per
    // visit.
    frame(WINNER_END, [this] {
        stop();
        if (auto winner = getChildByName("winnermc")) winner->addEventListener(rt::Event::COMPLETE, onWinnerComplete_);
    });
}

void StartKOMC::caption(int from, int to, std::string childName, std::string_view text, uint32_t color, bool fades) {
    // The closure owns a copy of the text, so it does not depend on the caller's view staying
    // alive.
    place(from, to, childName, [text = std::string(text), color] {
        auto holder = std::make_shared<rt::Sprite>();
        holder->addChild(HudArt::band(800, 104, 0.6));
        auto txt = HudArt::text(800, 72, color, rt::TextFormat::Align::Center, text);
        txt->x = -400;
        txt->y = -54;
        holder->addChild(txt);
        return holder;
    }).at(400, CAPTION_Y);
    for (int f = from; f <= to; ++f) {
        frame(f, [this, childName, f, from, to, fades] {
            auto holder = getChildByName(childName);
            if (!holder) return;
            const int in = f - from, left = to - f;
            // Scale runs 1.6, 1.5, 1.4 and so on down to 1 on the seventh frame. A fading caption
            // goes from 5/6 to 0 over its last six frames, so "FIGHT!" is invisible on 87, just
            // before the stop.
            const double pop = in < 6 ? 1 + 0.6 * (6 - in) / 6.0 : 1;
            holder->scaleX = holder->scaleY = pop;
            holder->alpha = fades && left < 6 ? left / 6.0 : 1;
        });
    }
}

// Stops before dispatching, so a listener that starts another piece is not halted afterwards.
void StartKOMC::finish() {
    stop();
    dispatchEvent(rt::Event::COMPLETE);
}

void StartKOMC::placeWinner() {
    auto winner = std::dynamic_pointer_cast<WinnerMC>(getChildByName("winnermc"));
    if (!winner) return;
    winner->x = get("$winnerX").toNumber();
    winner->y = get("$winnerY").toNumber();
    winner->isPerfect = get("$perfect").toBool();
}

}  // namespace qarn::uimovies
