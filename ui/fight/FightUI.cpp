/*
 * Owns the HUD clip's widgets and plays the round's start and end on the startKOmc clip. render
 * updates bars, markers and the end sequence, while renderAnimate steps the fades and startKOmc. A
 * knock-out runs from showEnd through koSequence, a 500 ms timer and koClip to the clip's complete
 * event, which sets endClipOver_; renderEnd then waits for the loser to be dead, counts
 * winnerDelay_ down and shows the winner. A time-over goes straight to the countdown, and a draw
 * ends on a second complete event.
 */
#include "ui/fight/FightUI.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/SoundCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/TeamVO.h"
#include "events/GameEvent.h"
#include "fighter/FighterActionState.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Timeout.h"
#include "rt/Unanswered.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "ui/fight/PauseDialog.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(FightUI);

namespace {

rt::MovieClipPtr needClip(const rt::MovieClip& hud, const char* name) {
    auto clip = hud.child<rt::MovieClip>(name);
    if (!clip) throw rt::ScriptError(std::string("FightUI: the HUD clip has no ") + name);
    return clip;
}

rt::DisplayObjectPtr createFightSymbol(const char* name) {
    auto d = ResUtils::I()->createDisplayObject(ResUtils::fight, name);
    if (!d) throw rt::ScriptError(std::string("FightUI: ") + name + " is no display symbol");
    return d;
}

// A missing sound is only logged, so the end sequence that asked for it goes on.
void playSound(const char* name) {
    if (auto cls = rt::ClassSpace::application()->find(name))
        SoundCtrl::I()->playSwcSound(cls);
    else
        rt::Log::trace(std::string("FightUI: no sound ") + name);
}

bool inSuper(const FighterMainPtr& f) {
    return f->actionState == FighterActionState::BISHA_ING || f->actionState == FighterActionState::BISHA_SUPER_ING;
}

}  // namespace

FightUI::FightUI() {
    ui = std::dynamic_pointer_cast<rt::MovieClip>(createFightSymbol("ui_fight"));
    if (!ui) throw rt::ScriptError("FightUI: ui_fight is no clip");
    bar_ = std::make_unique<FightBar>(needClip(*ui, "hpbarmc"));
    qi1_ = std::make_unique<QiBar>(needClip(*ui, "fzqi1"));
    qi2_ = std::make_unique<QiBar>(needClip(*ui, "fzqi2"));
    qi2_->setDirect(-1);
    hits1_ = std::make_unique<HitsUI>(needClip(*ui, "hits1"));
    hits2_ = std::make_unique<HitsUI>(needClip(*ui, "hits2"));
    pos1_ = createFightSymbol("player_pos_p1");
    pos2_ = createFightSymbol("player_pos_p2");
    for (const auto& pos : {pos1_, pos2_}) {
        // Hidden until renderMarkers has a fighter to place them by.
        pos->visible = false;
        ui->addChild(pos);
    }
    if (GameMode::isAcrade()) {
        // Has to come before the first score: setScore does nothing while the score display does
        // not exist.
        bar_->initScore();
        onScore_ = [this](rt::Event&) { bar_->setScore(GameData::I()->score); };
        GameEvent::addEventListener(GameEvent::SCORE_UPDATE, onScore_);
        scoring_ = true;
    }
}

FightUI::~FightUI() {
    // The timer's callback captures this and must not fire once the HUD is gone.
    if (koTimer_) rt::clearTimeout(koTimer_);
}

void FightUI::initlize(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) {
    bar_->setFighter(p1, p2);
    qi1_->setFighter(p1 ? p1->currentFighter : nullptr, p1 ? p1->fuzhu : nullptr);
    qi2_->setFighter(p2 ? p2->currentFighter : nullptr, p2 ? p2->fuzhu : nullptr);
    bar_->setScore(GameData::I()->score);
}

void FightUI::showWins(const FighterMainPtr& fighter, int wins) { bar_->showWin(fighter, wins); }

void FightUI::setVolume(double v) {
    if (ui) ui->soundTransform.volume = v;
}

rt::MovieClipPtr FightUI::startKOmc() const { return ui ? ui->child<rt::MovieClip>("startKOmc") : nullptr; }

void FightUI::render() {
    if (!ui) return;
    bar_->render();
    qi1_->render();
    qi2_->render();
    renderMarkers();
    if (ending_) renderEnd();
}

void FightUI::renderAnimate() {
    if (!ui) return;
    bar_->renderAnimate();
    qi1_->renderAnimate();
    qi2_->renderAnimate();
    stepStartKO();
}

void FightUI::renderMarkers() {
    auto* ctrl = GameCtrl::I();
    auto state = ctrl->gameState;
    if (!state || !state->camera) return;
    // Past this zoom both markers are hidden; the first frame back at 1.8 or less places them
    // again.
    if (state->camera->getZoom() > 1.8) {
        pos1_->visible = pos2_->visible = false;
        return;
    }
    const auto& run = ctrl->gameRunData;
    const std::pair<GameRunFighterGroupPtr, rt::DisplayObjectPtr> sides[] = {{run->p1FighterGroup, pos1_},
                                                                             {run->p2FighterGroup, pos2_}};
    for (const auto& [group, pos] : sides) {
        if (!group || !group->currentFighter) continue;
        const rt::Point p = state->getGameSpriteGlobalPosition(group->currentFighter, 0, -50);
        // The clamp keeps the marker on screen when its fighter is not: a point at x = -35 puts it
        // at 20.
        pos->x = std::clamp(p.x, 20.0, GameConfig::GAME_SIZE.x - 20);
        pos->y = std::clamp(p.y, 60.0, GameConfig::GAME_SIZE.y - 5);
        pos->visible = true;
    }
}

double FightUI::bandBottom() const {
    double bottom = 0;
    // Counts a part only if it is on stage, visible and has an area. In bitmap mode the strip clip
    // is off the stage and its snapshot counts instead, so both can be offered. With nothing to
    // count the result is 0.
    const auto add = [&bottom](const rt::DisplayObjectPtr& part) {
        auto stage = part ? part->stage() : nullptr;
        if (!stage || !part->visible) return;
        const rt::Rectangle b = part->getBounds(stage.get());
        if (b.width > 0 && b.height > 0) bottom = std::max(bottom, b.bottom());
    };
    add(bar_->ui());
    add(bar_->snapshot());
    if (QI_BAR_MODE == QI_BAR_TOP) {
        add(qi1_->ui());
        add(qi2_->ui());
    }
    return bottom;
}

void FightUI::stepStartKO() {
    auto clip = startKOmc();
    if (!clip) return;
    // Frame labels steer the clip: "stop" holds it until someone jumps it elsewhere, and a label
    // such as "go:ko" sends it to "ko", the text after the colon.
    const std::string label = clip->currentLabel();
    if (label == "stop") return;
    if (const auto go = label.find("go:"); go != std::string::npos) {
        clip->gotoAndStop(label.substr(go + 3));
        return;
    }
    clip->nextFrame();
}

// Several waits can be pending at once, each under its own number. Without the clip nothing is
// registered and back is not called.
void FightUI::onceComplete(std::function<void()> back) {
    auto clip = startKOmc();
    if (!clip) return;
    // Found again by its number when it fires, so that it holds neither itself nor the clip.
    const int id = ++completeIds_;
    rt::Listener listener = [this, id, back = std::move(back)](rt::Event&) {
        auto it = std::find_if(pendingComplete_.begin(), pendingComplete_.end(),
                               [id](const auto& p) { return p.first == id; });
        if (it == pendingComplete_.end()) return;
        // Copied first, because erase destroys the stored listener that is still needed to unhook
        // it from the clip.
        const rt::Listener self = it->second;
        pendingComplete_.erase(it);
        if (auto clip = startKOmc()) clip->removeEventListener(rt::Event::COMPLETE, self);
        // Called last, with this wait already removed, since back may itself wait for the next
        // complete, as the draw-game step does.
        if (back) back();
    };
    pendingComplete_.emplace_back(id, listener);
    clip->addEventListener(rt::Event::COMPLETE, listener);
}

void FightUI::fadIn(bool animate) {
    bar_->fadIn(animate);
    if (QI_BAR_MODE == QI_BAR_TOP) {
        // With TOP the gauges appear at once, whatever animate says, and only the strip fades.
        qi1_->fadIn(false);
        qi2_->fadIn(false);
        qi1_->setPosAndScale(120, 60, 0.8);
        qi2_->setPosAndScale(675, 60, 0.8);
    } else {
        qi1_->fadIn(animate);
        qi2_->fadIn(animate);
    }
}

void FightUI::fadOut(bool animate) {
    bar_->fadOut(animate);
    qi1_->fadOut(animate);
    qi2_->fadOut(animate);
}

void FightUI::showHits(int hits, int id) { (id == 1 ? hits1_ : hits2_)->show(hits); }

void FightUI::hideHits(int id) { (id == 1 ? hits1_ : hits2_)->hide(); }

void FightUI::showStart(std::function<void()> finishBack, rt::ObjectPtr /*params*/) {
    fadIn(true);
    auto clip = startKOmc();
    if (!clip) return;
    const int round = GameCtrl::I()->gameRunData->round;
    clip->y = -50;
    clip->set("$round", round);
    // Rounds 1 to 4 play "start", and round 5 onwards "start_final". $round is set before the
    // jump, so it is in place when those frames are entered.
    clip->gotoAndStop(round < 5 ? "start" : "start_final");
    if (finishBack) onceComplete(std::move(finishBack));
}

void FightUI::showEnd(std::function<void()> finishBack, rt::ObjectPtr params) {
    // An empty record stands in for missing params, because renderEnd takes a null one to mean
    // that no end is under way.
    endRecord_ = params ? params : rt::make<rt::Object>();
    endBack_ = std::move(finishBack);
    drawGame_ = params && rt::getIfSet(*params, "drawGame").toBool();
    ending_ = true;
    // Holds renderEnd back until this end's own clip has completed.
    endClipOver_ = false;
    if (GameCtrl::I()->gameRunData->isTimerOver)
        timeOverSequence();
    else
        koSequence(params ? params->get("loser").as<FighterMain>() : nullptr);
}

void FightUI::koSequence(const FighterMainPtr& loser) {
    auto* effects = EffectCtrl::I();
    auto* ctrl = GameCtrl::I();
    // A count left over from an earlier end would make renderEnd skip the wait for this loser.
    winnerDelay_ = 0;
    effects->freezeEnabled = false;
    slowed_ = false;
    if (loser) {
        effects->doEffectById("hit_end", loser->x(), loser->y());
        effects->shine(0xFFFFFF, 0.5);
        if (ctrl->gameState) ctrl->gameState->cameraFocusOne(loser->getDisplay());
    }
    // The game logic stands still through the timer and the "ko" clip; koClip resumes it when the
    // clip completes.
    ctrl->pause();
    const auto& run = ctrl->gameRunData;
    const auto f1 = run->p1FighterGroup ? run->p1FighterGroup->currentFighter : nullptr;
    const auto f2 = run->p2FighterGroup ? run->p2FighterGroup->currentFighter : nullptr;
    // Either fighter being in a super state is enough, not just the winner. The result is kept,
    // since koClip picks its sound by it half a second later.
    superKO_ = f1 && f2 && (inSuper(f1) || inSuper(f2));
    if (superKO_) effects->BGEffect("kobg", 2);
    effects->shake(5, 0, 1500);
    playSound("snd_over_hit");
    koTimer_ = rt::setTimeout(
        [this] {
            // The timer has fired, so its number is dropped before anything else and nobody tries
            // to clear it later.
            koTimer_ = 0;
            koClip();
        },
        500);
}

void FightUI::koClip() {
    auto clip = startKOmc();
    qi1_->fadOut(true);
    qi2_->fadOut(true);
    playSound(superKO_ ? "snd_ko_bs" : "snd_ko");
    if (!clip) return;
    clip->y = 0;
    clip->gotoAndStop("ko");
    onceComplete([this] {
        EffectCtrl::I()->freezeEnabled = true;
        // From here renderEnd watches the loser, whose state can change again once the logic
        // resumes.
        endClipOver_ = true;
        GameCtrl::I()->resume();
    });
}

void FightUI::timeOverSequence() {
    auto clip = startKOmc();
    qi1_->fadOut(true);
    qi2_->fadOut(true);
    if (!clip) return;
    clip->y = 0;
    clip->gotoAndStop("timeover");
    onceComplete([this] {
        EffectCtrl::I()->freezeEnabled = true;
        // A draw shows no winner: endClipOver_ stays false, so renderEnd keeps out, and endBack_
        // is called when the "drawgame" part completes.
        if (drawGame_) {
            if (auto drawClip = startKOmc()) drawClip->gotoAndStop("drawgame");
            onceComplete([this] {
                if (endBack_) endBack_();
            });
            return;
        }
        endClipOver_ = true;
        // Starting the countdown here takes renderEnd past its wait for a dead loser, as nobody
        // was knocked out.
        winnerDelay_ = GameConfig::FPS_GAME;
    });
}

void FightUI::renderEnd() {
    if (!endClipOver_ || !endRecord_) return;
    if (winnerDelay_ > 0) {
        // With a count of 3, two calls return here and the third goes on to show the winner.
        if (--winnerDelay_ > 0) return;
        auto winner = endRecord_->get("winner").as<FighterMain>();
        // Called from a copy after the end's state is cleared, so back may begin another end,
        // which replaces endBack_, without destroying the function being run.
        auto back = endBack_;
        if (winner) {
            if (auto state = GameCtrl::I()->gameState) state->cameraFocusOne(winner->getDisplay());
            showWinner(winner);
            if (GameMode::isSingleMode()) showWins(winner, GameCtrl::I()->gameRunData->getWins(winner));
        }
        ending_ = false;
        endRecord_ = nullptr;
        if (winner && back) back();
        return;
    }
    auto loser = endRecord_->get("loser").as<FighterMain>();
    if (!loser) return;
    if (loser->actionState == FighterActionState::HURT_FLYING && !slowed_) {
        // Limits the slow motion to one start per knock-out, however many frames the loser spends
        // flying.
        slowed_ = true;
        EffectCtrl::I()->slowDown(2, 0);
        slowStartTime_ = rt::getTimer();
    }
    if (loser->actionState == FighterActionState::DEAD) {
        // Slow motion that began at 10000 ms with the loser dead at 12500 has lasted 2500 ms, so
        // the hold is FPS_GAME frames. Dead at 11200, or without any slow motion, the hold is
        // twice that. The nonzero count also keeps this branch from running again.
        winnerDelay_ = slowed_ && rt::getTimer() - slowStartTime_ >= 2000 ? GameConfig::FPS_GAME
                                                                          : 2 * GameConfig::FPS_GAME;
        EffectCtrl::I()->slowDownResume();
    }
}

void FightUI::showWinner(const FighterMainPtr& winner) {
    auto clip = startKOmc();
    if (!clip) return;
    clip->y = 30;
    auto team = winner->team();
    // A winner without a team gets the same place as one of team 1. The values are set before the
    // jump to "winner", so they are there when its frame is entered.
    clip->set("$winnerX", team && team->id == 2 ? 546 : 30);
    clip->set("$perfect", winner->hp >= winner->hpMax);
    clip->gotoAndStop("winner");
}

void FightUI::clearStartAndEnd() {
    // A round end may move on before its display has played out: the end's hold ran out
    // after the knock-out clip with the loser still held in a long hurt, never lying dead.
    // What the display still waits for ends here, or the next round would take that loser's
    // next knock-down for this knock-out and slow the fight down for good.
    if (ending_ && endClipOver_) {
        if (slowed_) EffectCtrl::I()->slowDownResume();
        slowed_ = false;
        ending_ = false;
        endClipOver_ = false;
        winnerDelay_ = 0;
        endRecord_ = nullptr;
        endBack_ = nullptr;
    }
    if (auto clip = startKOmc()) clip->gotoAndStop(1);
}

void FightUI::pause() {
    if (!ui) return;
    // Built at the first pause and reused for later ones.
    if (!pauseDialog_) {
        pauseDialog_ = rt::make<PauseDialog>();
        ui->addChild(pauseDialog_);
    }
    pauseDialog_->show();
}

void FightUI::resume() {
    if (pauseDialog_) pauseDialog_->hide();
}

// Cuts every way back into this object: the score event, the knock-out timer and the waits on the
// clip, whose callbacks are dropped uncalled. The flags are reset, so a second call does no harm.
void FightUI::stopListening() {
    if (scoring_) GameEvent::removeEventListener(GameEvent::SCORE_UPDATE, onScore_);
    scoring_ = false;
    if (koTimer_) rt::clearTimeout(koTimer_);
    koTimer_ = 0;
    if (auto clip = startKOmc())
        for (const auto& [id, l] : pendingComplete_) clip->removeEventListener(rt::Event::COMPLETE, l);
    pendingComplete_.clear();
}

void FightUI::destory() {
    // A null ui marks a HUD already torn down, so a second call returns here.
    if (!ui) return;
    // Comes first, so that no event or timer reaches the widgets while they are taken apart.
    stopListening();
    if (pauseDialog_) pauseDialog_->destory();
    pauseDialog_ = nullptr;
    bar_->destory();
    qi1_->destory();
    qi2_->destory();
    hits1_->destory();
    hits2_->destory();
    // A failure while emptying the clip is logged, so that the end's state and ui are still
    // released below.
    try {
        lumo::LumoUtils::removeAllChildren(*ui, [](const rt::DisplayObjectPtr& d) {
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(d)) clip->stop();
        });
        ui->stop();
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("FightUI.destory: ") + e.what());
    }
    ending_ = false;
    endRecord_ = nullptr;
    endBack_ = nullptr;
    ui = nullptr;
}

}  // namespace qarn
