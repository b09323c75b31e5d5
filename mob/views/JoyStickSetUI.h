#pragma once
// The gamepad binding page, an inner page of the settings screen: player 1 chooses a game
// controller ("USE JOY") and teaches the game one control for each of the 17 bindings
// ("SET ALL", one prompt per binding, each filled by the next control newly pressed). The
// page works on a copy of the binding record; "APPLY" writes the copy into the record (in
// memory; the settings screen's own APPLY saves it) and sends "APPLY_SET", "CANCEL" drops
// it and sends "CANCEL_SET", as back (Escape) does. Escape or Backspace on the keyboard
// ends a "SET ALL" and puts back the bindings it changed.
//
//   auto page = rt::make<JoyStickSetUI>();
//   page->setConfig(1, ExtendConfig::I()->joy1Config);
//   settingState->goInnerSetPage(page);
//   ViewManager::I()->goP1JoyStickSet();    // the same, on the settings screen now showing
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ctrl/GameRender.h"
#include "interfaces/IInnerSetUI.h"
#include "mob/data/JoyStickConfigVO.h"
#include "rt/Bitmap.h"
#include "rt/Listener.h"
#include "rt/Sprite.h"
#include "ui/SetBtnDialog.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class JoyStickSetUI : public IInnerSetUI {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views::JoyStickSetUI")
    static constexpr double SLIDE_SECONDS = 0.3;
    // The controller picture, at half its size right of the rows (clear of every row and
    // its caption): where the page places it, where it slides in from and where it rests
    // after sliding in.
    static constexpr double PICTURE_X = 350, PICTURE_BUILT_Y = 195, PICTURE_Y = 185, PICTURE_SCALE = 0.48;
    static constexpr double OFF_SCREEN_Y = 600;

    // One entry of the learning order: the binding field, the prompt's English and
    // Chinese names.
    struct Mapping {
        const char* field;
        const char* name;
        const char* cn;
    };
    static const std::array<Mapping, 17> MAPPINGS;

    JoyStickSetUI();
    void init();

    // Keeps the record, edits a copy of it and builds the list.
    void setConfig(int player, const JoyStickConfigPtr& vo);

    // The picture slides up into place; the list shows at once.
    void fadIn() override;
    // The list stops taking input and the whole page slides down.
    void fadOut() override;
    rt::DisplayObjectPtr getUI() override { return ui_; }
    // Stops learning and destroys the list.
    void destory() override;

    const SetBtnGroupPtr& list() const { return list_; }
    // None until the first prompt.
    const SetBtnDialogPtr& dialog() const { return dialog_; }
    const rt::BitmapPtr& picture() const { return bp_; }
    // The copy being edited; none before setConfig.
    const JoyStickConfigPtr& editing() const { return tmpJoyConfig_; }
    const std::optional<std::string>& deviceId() const { return deviceId_; }
    bool learning() const { return learning_; }
    // Position in the learning order while learning.
    int setIndex() const { return setIndex_; }

private:
    void buildList();
    void onSelect(rt::Event& e);
    void onOptionChange(rt::Event& e);
    void startLearning();
    void nextBinding();
    void stopLearning();
    void abortLearning();
    void learn();

    rt::SpritePtr ui_ = rt::make<rt::Sprite>();
    rt::BitmapPtr bp_;
    int player_ = 1;
    JoyStickConfigPtr joyConfig_;
    JoyStickConfigPtr tmpJoyConfig_ = rt::make<JoyStickConfigVO>();
    // The working copy as it was when SET ALL began.
    rt::Value beforeLearning_;
    std::optional<std::string> deviceId_;
    int setIndex_ = -1;
    bool startSet_ = false;
    bool learning_ = false;
    SetBtnGroupPtr list_;
    SetBtnDialogPtr dialog_;
    GameRender::Func learner_;
    rt::Listener selectListener_;
    rt::Listener optionListener_;
    rt::Listener keyListener_;
};

using JoyStickSetUIPtr = std::shared_ptr<JoyStickSetUI>;

}  // namespace qarn
