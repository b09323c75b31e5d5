#pragma once
// The fight the whole-frame benchmarks run, one per benchmark program: the engine started
// headless, a training fight on map0 between two test fighters driven by the computer at
// the settings' quality "high", both sides' assists kept performing, ten bullets kept
// flying and an effect started every tenth frame.
//
// With `heavy` on it also carries what the heaviest content puts on the screen at once:
// after-image trails behind both fighters, the armour glow around one, a full-screen
// cut-in over the fight (speed lines changing every other frame, a band and a portrait
// sliding in), a time stop's blurred copy of the stage's map layer over the map (drawn at
// half size once, shown at double size), and the sparks, shakes and shines of hits.
//
//   auto& fight = busyFight();
//   fight.heavy(true);
//   fight.keepBusy();            // before each frame, outside the timing
//   testsupport::headlessApp().step();
#include <cmath>
#include <memory>
#include <string>

#include "core/GameQuailty.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "map/MapMain.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/BlurFilter.h"
#include "rt/ClassSpace.h"
#include "rt/GlowFilter.h"
#include "rt/Random.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "support/WholeFight.h"

namespace bench {

class BusyFight {
public:
    static constexpr int kBullets = 10;
    static constexpr const char* kBulletClass = "test.fighter::TestBulletClip";

    BusyFight() {
        rt::seedRandom(30);
        auto& config = *qarn::GameData::I()->config;
        config.quality = std::string(qarn::GameQuailty::HIGH);
        config.applyConfig();
        fight_.load(qarn::GameMode::TRAINING, {testsupport::TEST_FIGHTER}, {testsupport::TEST_FIGHTER});
        fight_.start();
        for (const auto& f : {fight_.p1(), fight_.p2()}) {
            if (!f) continue;
            auto ai = rt::make<qarn::FighterAICtrl>();
            ai->AILevel = qarn::MessionModel::I()->AI_LEVEL;
            ai->fighter = f;
            f->setActionCtrl(ai);
        }
        for (const auto& handle : qarn::GameLoader::loaded())
            if (auto cls = handle->space() ? handle->space()->find(kBulletClass) : nullptr) bulletClass_ = cls;
    }

    bool ready() const { return fight_.p1() && fight_.p2() && bulletClass_ && fight_.screen; }
    // What the frame holds: bullets, assists and running effect views.
    size_t bullets() const { return fight_.spritesOf<qarn::Bullet>().size(); }
    size_t assists() const { return fight_.spritesOf<qarn::Assister>().size(); }

    // Puts the heaviest content's screen effects on or takes them off.
    void heavy(bool on) {
        auto* effects = qarn::EffectCtrl::I();
        if (on == heavy_) return;
        heavy_ = on;
        if (!on) {
            for (const auto& f : {fight_.p1(), fight_.p2()}) effects->endShadow(f->getDisplay());
            effects->endFilter(fight_.p2());
            if (auto p = cutIn_->parent()) p->removeChild(cutIn_);
            if (auto p = haltedMap_->parent()) p->removeChild(haltedMap_);
            return;
        }
        effects->startShadow(fight_.p1()->getDisplay(), 0, 0, 160);
        effects->startShadow(fight_.p2()->getDisplay(), 160, 0, 0);
        effects->startFilter(fight_.p2(), std::make_shared<rt::GlowFilter>(0xFFCC00, 1, 12, 12, 2, 1));
        if (!cutIn_) makeCutIn();
        fight_.screen->addChild(cutIn_);
        if (!haltedMap_) makeHaltedMap();
        if (haltedMap_) fight_.screen->getMap()->mapLayer->addChild(haltedMap_);
    }

    void keepBusy() {
        auto* ctrl = qarn::GameCtrl::I();
        auto& run = *ctrl->gameRunData;
        int side = 1;
        for (const auto& group : {run.p1FighterGroup, run.p2FighterGroup}) {
            if (const auto& assist = group->fuzhu; assist && fight_.spritesOf<qarn::Assister>().size() < 2 &&
                                                    !onStage(assist)) {
                assist->setOwner(group->currentFighter);
                assist->x(group->currentFighter->x());
                assist->y(group->currentFighter->y());
                ctrl->addGameSprite(side, assist);
                assist->goFight();
            }
            ++side;
        }
        for (size_t n = fight_.spritesOf<qarn::Bullet>().size(); n < kBullets; ++n) fire(n % 2 ? fight_.p2() : fight_.p1());
        auto* effects = qarn::EffectCtrl::I();
        if (++frame_ % 10 == 0) effects->doEffectById(frame_ % 20 ? "jump" : "touch_floor", 600 + frame_ % 400, 500);
        if (heavy_) heavyFrame();
    }

private:
    bool onStage(const qarn::GameSpritePtr& sp) const {
        for (const auto& s : fight_.screen->getGameSprites())
            if (s == sp) return true;
        return false;
    }
    void fire(const qarn::FighterMainPtr& owner) {
        auto clip = bulletClass_->newInstanceAs<rt::MovieClip>();
        auto options = rt::make<rt::Object>();
        options->set("x", 1);
        auto bullet = rt::make<qarn::Bullet>(clip, rt::Value(options));
        bullet->setHitVO(owner->getCtrler()->hitModel->getHitVO("z1"));
        bullet->y(owner->y() - 40 - 8 * static_cast<double>(fight_.spritesOf<qarn::Bullet>().size()));
        bullet->onRemove = [](const qarn::GameSpritePtr& b) { qarn::GameCtrl::I()->removeGameSprite(b, true); };
        qarn::GameCtrl::I()->addGameSprite(owner->team() ? owner->team()->id : 0, bullet);
    }

    // The cut-in: two drawings of speed lines shown in turn, a band across the screen and
    // the fighter's portrait sliding along it.
    void makeCutIn() {
        cutIn_ = rt::make<rt::Sprite>();
        for (int k = 0; k < 2; ++k) {
            auto lines = rt::make<rt::Shape>();
            for (int i = 0; i < 48; ++i) {
                double a = (i * 7.5 + k * 3.7) * M_PI / 180;
                double w = 2 + (i * 13 + k * 5) % 7;
                lines->graphics.beginFill(0xFFFFFF, 0.35);
                lines->graphics.moveTo(400 + std::cos(a) * 120, 300 + std::sin(a) * 120);
                lines->graphics.lineTo(400 + std::cos(a + w / 400) * 700, 300 + std::sin(a + w / 400) * 700);
                lines->graphics.lineTo(400 + std::cos(a - w / 400) * 700, 300 + std::sin(a - w / 400) * 700);
                lines->graphics.endFill();
            }
            lines->visible = k == 0;
            cutIn_->addChild(lines);
            speedLines_[k] = lines;
        }
        auto band = rt::make<rt::Shape>();
        band->graphics.beginGradientFill(rt::GradientType::Linear, {0x000000, 0x202060, 0x000000}, {0.8, 0.9, 0.8},
                                         {0, 128, 255}, rt::Graphics::gradientBox(800, 220, M_PI / 2));
        band->graphics.drawRect(0, 0, 800, 220);
        band->graphics.endFill();
        band->y = 190;
        cutIn_->addChild(band);
        if (auto face = rt::BitmapData::loadPng("assets/face/dodgeFighter_big.png")) {
            portrait_ = rt::make<rt::Bitmap>(face, rt::PixelSnapping::Auto, true);
            portrait_->y = 190;
            cutIn_->addChild(portrait_);
        }
    }

    // The time stop's picture of the stage: the map layer drawn at half size, blurred
    // sideways, shown at double size over the map.
    void makeHaltedMap() {
        auto map = fight_.screen->getMap();
        if (!map || !map->mapLayer) return;
        auto& layer = *map->mapLayer;
        auto r = layer.getBounds(&layer);
        if (r.isEmpty()) return;
        auto picture = rt::BitmapData::make(std::ceil(r.width / 2), std::ceil(r.height / 2), true, 0);
        picture->draw(layer, rt::Matrix::translation(-r.x, -r.y).concat(rt::Matrix::scaling(0.5, 0.5)));
        picture->applyFilter(*picture, picture->rect(), {0, 0}, rt::BlurFilter(8, 0, 1));
        haltedMap_ = rt::make<rt::Bitmap>(picture);
        haltedMap_->x = r.x;
        haltedMap_->y = r.y;
        haltedMap_->scaleX = haltedMap_->scaleY = 2;
    }

    void heavyFrame() {
        auto* effects = qarn::EffectCtrl::I();
        if (frame_ % 2 == 0) {
            speedLines_[0]->visible = !speedLines_[0]->visible;
            speedLines_[1]->visible = !speedLines_[1]->visible;
        }
        if (portrait_) portrait_->x = -200 + (frame_ * 12) % 1000;
        const auto& target = frame_ % 2 ? fight_.p1() : fight_.p2();
        const auto& attacker = frame_ % 2 ? fight_.p2() : fight_.p1();
        if (frame_ % 6 == 0)
            effects->doHitEffect(attacker->getCtrler()->hitModel->getHitVO("z1"),
                                 {target->x() - 20, target->y() - 80, 40, 40}, target);
        if (frame_ % 30 == 0) effects->shake(0, 4, 300);
        if (frame_ % 45 == 0) effects->shine(0xFFFFFF, 0.3);
    }

    testsupport::WholeFight fight_;
    rt::ClassPtr bulletClass_;
    int frame_ = 0;
    bool heavy_ = false;
    rt::SpritePtr cutIn_;
    std::shared_ptr<rt::Shape> speedLines_[2];
    rt::BitmapPtr portrait_;
    rt::BitmapPtr haltedMap_;
};

// The one fight of the program, made on first use and kept to its end.
inline BusyFight& busyFight() {
    static BusyFight* fight = new BusyFight;
    return *fight;
}

}  // namespace bench
