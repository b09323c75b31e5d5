#include "mob/launch.h"

#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AneDeubgLevel.h"
#include "core/GameConfig.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "interfaces/GameInterface.h"
#include "mob/GameInterfaceManager.h"
#include "mob/ctrls/AdManager.h"
#include "mob/ctrls/AnalyticsAneManager.h"
#include "mob/ctrls/MobileCtrler.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/utils/ScreenRotater.h"
#include "mob/utils/UIAssetUtil.h"
#include "rt/BitmapData.h"
#include "rt/Capabilities.h"
#include "rt/Event.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Timeout.h"
#include "ui/UIUtils.h"
#include "ui/fight/FightUI.h"
#include "utils/URL.h"

namespace qarn {

namespace {

std::weak_ptr<launch>& instance() {
    static std::weak_ptr<launch> entry;
    return entry;
}

// The splash artwork: the title colours, darkening to the bottom, at the screen's size.
rt::BitmapDataPtr splashPicture(int width, int height) {
    auto picture = rt::BitmapData::make(std::max(width, 1), std::max(height, 1), false, 0xFF101828);
    const int band = std::max(height / 3, 1);
    picture->fillRect({0, double(height - band), double(width), double(band)}, 0xFF05080F);
    return picture;
}

}  // namespace

launch::launch() {
    GameConfig::TOUCH_MODE = true;
    onAdded_ = [this](rt::Event&) {
        removeEventListener(rt::Event::ADDED_TO_STAGE, onAdded_);
        initlize();
    };
    addEventListener(rt::Event::ADDED_TO_STAGE, onAdded_);
}

launch::~launch() {
    rt::clearTimeout(sdkTimeout_);
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(rt::Event::DEACTIVATE, onDeactivate_);
        stage->removeEventListener(rt::Event::ACTIVATE, onActivate_);
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, onKeyDown_);
        stage->removeEventListener(rt::Event::RESIZE, onResize_);
    }
}

std::shared_ptr<launch> launch::I() { return instance().lock(); }

void launch::initlize() {
    auto stage = rt::Ref<rt::Stage>(this->stage());
    instance() = std::static_pointer_cast<launch>(shared_from_this());
    stage_ = stage;
    // What shows on the device is the stage, whatever the window around it (which fits
    // the stage into itself): the phone layer lays out and scales in stage pixels. Kept so
    // on every resize, ahead of the scaler's own refresh.
    auto stageIsScreen = [weak = std::weak_ptr<rt::Stage>(stage)] {
        if (auto s = weak.lock()) {
            s->fullScreenWidth = s->stageWidth;
            s->fullScreenHeight = s->stageHeight;
        }
    };
    stageIsScreen();
    onResize_ = [stageIsScreen](rt::Event&) { stageIsScreen(); };
    stage->addEventListener(rt::Event::RESIZE, onResize_, false, 1);
    screen_ = rt::make<ScreenScaler>(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
    screen_->attach(stage);

    const rt::Point full = ScreenScaler::FULL_SCREEN_SIZE();
    splash_ = rt::make<rt::Bitmap>(splashPicture(int(full.x), int(full.y)));
    // On a device that turns, the root is still upright now: the landscape picture is
    // turned to cover it.
    auto* runtime = rt::Runtime::current();
    if (runtime && runtime->service<rt::Capabilities>().supportsOrientationChange) {
        splash_->rotation = 90;
        splash_->x = full.y;
    }
    addChild(splash_);

    AdManager::I()->initAD([this] { sdkBack(); }, [this] { initGame(); });
    if (!gameInited_) sdkTimeout_ = rt::setTimeout([this] { initGame(); }, SDK_WAIT_MS);
}

void launch::sdkBack() {
    rt::clearTimeout(sdkTimeout_);
    sdkTimeout_ = 0;
}

void launch::initGame() {
    if (gameInited_) return;
    gameInited_ = true;
    AdManager::I()->cancelInitBack();
    rt::clearTimeout(sdkTimeout_);
    sdkTimeout_ = 0;
    auto stage = stage_.lock();
    if (!stage) return;

    ScreenRotater::I()->init(stage);
    onDeactivate_ = [](rt::Event&) { MobileCtrler::I()->pause(); };
    onActivate_ = [](rt::Event&) { MobileCtrler::I()->resume(); };
    stage->addEventListener(rt::Event::DEACTIVATE, onDeactivate_);
    stage->addEventListener(rt::Event::ACTIVATE, onActivate_);

    if (splash_) {
        if (auto parent = splash_->parent()) parent->removeChild(splash_);
        splash_ = nullptr;
    }
    // The back key never closes the app.
    onKeyDown_ = [](rt::Event& e) {
        if (auto* key = e.as<rt::KeyboardEvent>(); key && key->keyCode == rt::Keyboard::BACK) e.preventDefault();
    };
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, onKeyDown_);

    // Before anything touches GameData: its settings record asks the platform layer for
    // the phone's own settings when it is made.
    GameInterface::instance = rt::make<GameInterfaceManager>();
    auto& config = *GameData::I()->config;
    config.AI_level = 1;
    config.quality = "medium";
    config.keyInputMode = 1;
    // A phone player has the touch pad in front of them; where there is a keyboard the
    // arcade opens with the keys to play with.
    GameConfig::SHOW_HOW_TO_PLAY = GameInterfaceManager::hasKeyboard();
    UIUtils::LOCK_FONT = "Droid Sans Fallback";
    URL::MARK = "qarn_mobV3.3";

    ScreenPadManager::initlize(stage);
    UIAssetUtil::I()->initalize([this] { buildGame(); });
}

void launch::buildGame() {
    auto stage = stage_.lock();
    if (!stage) return;
    const auto& gameSprite = screen_->buildGameSprite();
    mainGame_ = rt::make<MainGame>();
    mainGame_->initlize(
        gameSprite, stage, [this] { initBackHandler(); },
        [](const std::string& why) { rt::Log::trace("launch : the engine's start-up failed: " + why); });
}

void launch::initBackHandler() {
    ScreenPadManager::listen();
    AnalyticsAneManager::I()->initlize();
    AndroidCommunicateANE::DEBUG_LEVEL = AneDeubgLevel::NONE;
    AndroidCommunicateANE::getInstance()->init();
    FightUI::QI_BAR_MODE = FightUI::QI_BAR_TOP;
    AdManager::I()->onGameInited();
    if (mainGame_) mainGame_->goLogo();
}

void launch::updateSize() {
    if (screen_) screen_->updateSize();
}

void launch::addChildToGameSprite(const rt::DisplayObjectPtr& view) {
    if (screen_) screen_->addChildToGameSprite(view);
}

}  // namespace qarn
