#pragma once
// The key set-up page, an inner page of the settings screen: a list (SET ALL, SET
// DEFAULT, APPLY, CANCEL) beside the ten key caps of one player's binding set. The page
// edits a copy of the set; APPLY writes the copy into the set (in memory) and sends
// "APPLY_SET", CANCEL drops it and sends "CANCEL_SET". SET ALL asks for the ten keys in
// turn through the "press a key" prompt, from key-down events on the stage; only keys
// with a name in the key table are taken. Back (Escape) leaves the page as CANCEL does;
// Escape or Backspace during SET ALL ends the capture and puts back the keys it changed.
//
//   auto page = rt::make<SetCtrlBtnUI>();
//   page->setKey(GameData::I()->config->key_p1);
//   settingState->goInnerSetPage(page);
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/KeyConfigVO.h"
#include "interfaces/IInnerSetUI.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "ui/KeyMapping.h"
#include "ui/SetBtnDialog.h"
#include "ui/SetBtnGroup.h"

namespace qarn {

class SetCtrlBtnUI : public IInnerSetUI {
public:
    RT_CLASS("net.korrin.game.qarn.ui::SetCtrlBtnUI")
    static constexpr double SLIDE_SECONDS = 0.3;

    // One fight action: its binding field, its English and Chinese names.
    struct Action {
        const char* id;
        const char* name;
        const char* cn;
    };
    // In capture order; action i has the anchor "k<i>".
    static const std::array<Action, 10> ACTIONS;

    // Builds the page; raises rt::ScriptError when "keyset_mc" is missing or no clip.
    SetCtrlBtnUI();
    void init();

    void setKey(const KeyConfigPtr& keyConfig);

    void fadIn() override;
    void fadOut() override;
    rt::DisplayObjectPtr getUI() override { return ui_; }
    void destory() override;

    const SetBtnGroupPtr& list() const { return list_; }
    const SetBtnDialogPtr& dialog() const { return dialog_; }
    // The captions found, in action order.
    const std::vector<KeyMappingPtr>& mappings() const { return mappings_; }
    // None for an action whose anchor is missing.
    KeyMappingPtr mapping(const std::string& keyId) const;
    // The copy being edited; none before setKey.
    const KeyConfigPtr& editing() const { return copy_; }
    bool capturing() const { return capturing_; }

private:
    void onSelect(rt::Event& e);
    void refresh();
    void startCapture();
    void nextAction();
    void stopCapture();
    void abortCapture();
    void onKeyDown(rt::Event& e);
    static unsigned& field(KeyConfigVO& keys, const std::string& keyId);

    rt::MovieClipPtr ui_;
    SetBtnGroupPtr list_;
    SetBtnDialogPtr dialog_;
    std::vector<KeyMappingPtr> mappings_;
    std::map<std::string, KeyMappingPtr> byId_;
    KeyConfigPtr keyConfig_;
    KeyConfigPtr copy_;
    // The copy as it was when SET ALL began.
    KeyConfigPtr beforeCapture_;
    int index_ = -1;
    bool capturing_ = false;
    rt::Listener selectListener_;
    rt::Listener keyListener_;
};

using SetCtrlBtnUIPtr = std::shared_ptr<SetCtrlBtnUI>;

}  // namespace qarn
