#include "state/GameState.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameRender.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace qarn {

RT_REGISTER_CLASS(GameState);

namespace {

// The camera's easing at the fight's normal speed: 5 at 60 frames per second, 2 at 30.
int cameraTweenSpd() { return static_cast<int>(GameConfig::CAMERA_TWEEN_SPD / GameConfig::SPEED_PLUS_DEFAULT()); }

// The fight's art is drawn for a zoom of 2^0.75 (about 1.68, a step of the renderer's
// scales) at most and scaled up past it: by a fifth at a zoom of 2, a half at the camera's
// closest (2.5), more in the close-ups of supers and cut-scenes. A pose near the closest
// zooms then costs about half the pixels to draw and to keep.
constexpr double kFightDetail = 1.6817928305074290;

}  // namespace

GameState::GameState() : gameLayer_(rt::make<rt::Sprite>()), playerLayer_(rt::make<rt::Sprite>()) {
    gameLayer_->mouseEnabled = false;
    gameLayer_->mouseChildren = false;
}

rt::DisplayObjectPtr GameState::display() { return self<GameState>(); }

void GameState::build() {
    GameCtrl::I()->initlize(self<GameState>());
    // A frame the dispatcher is held runs none of the fight screen's own scripts either.
    GameRender::holdWithDispatch(self<GameState>());
    EffectCtrl::I()->initlize(self<GameState>(), playerLayer_);
    gameUI = rt::make<GameUI>();
}

void GameState::initFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2,
                          const MapMainPtr& map) {
    if (!map) throw rt::ScriptError("GameState.initFight: no stage");
    map_ = map;
    map_->gameState = self<GameState>();
    stackLayers();

    resetHP(p1, false);
    resetHP(p2, GameMode::isAcrade());
    placeFighter(p1, map_->p1pos, 1);
    placeFighter(p2, map_->p2pos, -1);
    focusFighters(p1, p2);

    if (!map_->mapLayer) throw rt::ScriptError("map is error! :: mapLayer is null!");
    initCamera();
    camera->focus(cameraFocus_);
    if (gameUI) {
        gameUI->initFight(p1, p2);
        if (auto hud = gameUI->getUIDisplay()) addChild(hud);
    }
}

void GameState::stackLayers() {
    if (map_->bgLayer) addChild(map_->bgLayer);
    addChild(gameLayer_);
    if (map_->mapLayer) gameLayer_->addChild(map_->mapLayer);
    gameLayer_->addChild(playerLayer_);
    if (map_->frontFixLayer) gameLayer_->addChild(map_->frontFixLayer);
    if (map_->frontLayer) gameLayer_->addChild(map_->frontLayer);
}

void GameState::resetHP(const GameRunFighterGroupPtr& group, bool missionAttack) {
    auto fighter = group ? std::dynamic_pointer_cast<FighterMain>(group->currentFighter) : nullptr;
    if (!fighter) return;
    GameLogic::resetFighterHP(*fighter);
    if (missionAttack) GameLogic::setMessionEnemyAttack(*fighter);
}

void GameState::placeFighter(const GameRunFighterGroupPtr& group, const std::optional<rt::Point>& start,
                             int direct) {
    if (!group || !group->currentFighter) return;
    BaseGameSprite& fighter = *group->currentFighter;
    // A stage without this start point was reported when it was set up; the fighter stays.
    if (start) {
        fighter.x(start->x);
        fighter.y(start->y);
    }
    fighter.direct(direct);
    fighter.updatePosition();
}

void GameState::focusFighters(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) {
    cameraFocus_.clear();
    for (const auto& group : {p1, p2})
        if (group && group->currentFighter)
            if (auto d = group->currentFighter->getDisplay()) cameraFocus_.push_back(d);
}

void GameState::initCamera() {
    if (camera) throw rt::ScriptError("camera inited!");
    const rt::Point size = map_->getStageSize();
    camera = rt::make<GameCamera>(gameLayer_, GameConfig::GAME_SIZE, size, true);
    camera->focusX = true;
    camera->focusY = true;
    camera->offsetY = map_->getMapBottomDistance();
    camera->setStageBounds(rt::Rectangle{0, -1000, size.x, GameConfig::GAME_SIZE.y});
    camera->autoZoom = true;
    camera->autoZoomMin = 1;
    camera->autoZoomMax = 2.5;
    // The camera keeps each fighter's own body in view.
    camera->bodyOf = [screen = std::weak_ptr<GameState>(self<GameState>())](
                         const rt::DisplayObject& d) -> std::optional<rt::Rectangle> {
        auto me = screen.lock();
        if (!me) return std::nullopt;
        for (const auto& sp : me->getGameSprites())
            if (auto f = std::dynamic_pointer_cast<FighterMain>(sp); f && f->getDisplay().get() == &d)
                if (auto body = f->getBodyArea()) return *body;
        return std::nullopt;
    };
    gameLayer_->detailScaleLimit = kFightDetail;
    camera->tweenSpd = cameraTweenSpd();
    // An opening view over the stage's middle; the focus set afterwards takes over.
    camera->setZoom(2);
    camera->setX(-(size.x / 2 * 2 - 350));
    camera->setY(-(map_->bottom - 200));
    camera->updateNow();
}

void GameState::resetFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2) {
    resetHP(p1, false);
    resetHP(p2, false);
    if (map_) {
        placeFighter(p1, map_->p1pos, 1);
        placeFighter(p2, map_->p2pos, -1);
    }
    for (const auto& group : {p1, p2}) {
        if (!group || !group->currentFighter) continue;
        try {
            auto& fighter = *group->currentFighter;
            auto clip = fighter.getMC();
            const int shown = clip ? clip->getCurrentFrame() : 0;
            fighter.idle();
            // Put back to standing where its clip already stood, the fighter has its
            // standing frame run as any return to neutral does: the go-to of the frame
            // shown ran none, and what that frame sets up (the dodge fighter's armed dodge)
            // was missing for the whole round.
            if (clip && clip->getCurrentFrame() == shown) clip->enterFrameAgain();
        } catch (const std::exception& e) {
            rt::Log::trace(std::string(RESET_ERROR) + " :: " + group->currentFighter->className() + " :: " + e.what());
        }
    }
    focusFighters(p1, p2);
    if (gameUI) gameUI->initFight(p1, p2);
    cameraResume();
}

void GameState::addGameSprite(const GameSpritePtr& sp) { addSprite(sp, std::nullopt); }

void GameState::addGameSpriteAt(const GameSpritePtr& sp, int index) { addSprite(sp, index); }

void GameState::addSprite(const GameSpritePtr& sp, std::optional<int> index) {
    if (!sp || std::find(gameSprites_.begin(), gameSprites_.end(), sp) != gameSprites_.end()) return;
    // The display first: an index out of range leaves the list as it was.
    if (auto d = sp->getDisplay(); d && playerLayer_) {
        if (index)
            playerLayer_->addChildAt(d, *index);
        else
            playerLayer_->addChild(d);
    }
    gameSprites_.push_back(sp);
    sp->setVolume(GameData::I()->config->soundVolume);
}

void GameState::removeGameSprite(const GameSpritePtr& sp) {
    auto it = std::find(gameSprites_.begin(), gameSprites_.end(), sp);
    if (it == gameSprites_.end()) return;
    gameSprites_.erase(it);
    auto d = sp->getDisplay();
    if (!d || !playerLayer_) return;
    try {
        playerLayer_->removeChild(d);
    } catch (const rt::ScriptError&) {
        // The display had already left the player layer (a movie moved or removed it).
    }
}

void GameState::setVisibleByClass(const rt::Class& cls, bool shown) {
    for (const auto& sp : gameSprites_)
        if (sp && cls.isExactly(*sp))
            if (auto d = sp->getDisplay()) d->visible = shown;
}

rt::Point GameState::getGameSpriteGlobalPosition(const GameSpritePtr& sp, double offsetX, double offsetY) const {
    if (!sp) throw rt::ScriptError("GameState.getGameSpriteGlobalPosition: no sprite");
    const rt::Point world{sp->x() + offsetX, sp->y() + offsetY};
    if (!camera) return world;
    const rt::Rectangle& view = camera->getScreenRect(true);
    const double zoom = camera->getZoom(true);
    return {(world.x - view.x) * zoom, (world.y - view.y) * zoom};
}

void GameState::cameraFocusOne(const rt::DisplayObjectPtr& display) {
    if (!camera) return;
    camera->focus({display});
    camera->setZoom(3.5);
    camera->tweenSpd = cameraTweenSpd();
}

void GameState::cameraResume() {
    if (!camera) return;
    camera->focus(cameraFocus_);
    camera->tweenSpd = cameraTweenSpd();
}

void GameState::render() {
    if (camera) camera->render();
    if (gameUI) gameUI->render();
    if (map_ && camera) {
        const rt::Rectangle& view = camera->getScreenRect(true);
        map_->render(-view.x, -view.y, camera->getZoom(true));
    }
}

void GameState::holdCamera() {
    if (!camera || !camera->hold() || !map_) return;
    const rt::Rectangle& view = camera->getScreenRect(true);
    map_->render(-view.x, -view.y, camera->getZoom(true));
}

void GameState::destory(std::function<void()> /*back*/) {
    removeChildren();
    gameSprites_.clear();
    cameraFocus_.clear();
    if (playerLayer_) playerLayer_->removeChildren();
    playerLayer_.reset();
    if (gameLayer_) gameLayer_->removeChildren();
    gameLayer_.reset();
    camera.reset();
    if (gameUI) gameUI->destory();
    gameUI.reset();
    EffectCtrl::I()->destory();
    GameCtrl::I()->destory();
    if (map_) map_->destory();
    map_.reset();
}

}  // namespace qarn
