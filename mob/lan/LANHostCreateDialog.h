#pragma once
// The room dialog, a layer over the LAN screen: one row per room rule (game mode, round
// time, HP rate), OK and back. OK fills `setting` with every row's chosen value; either
// button closes the dialog with a zoom-out, after which `onOK` (only when OK was chosen)
// and then `onClose` run. The menu keys work it too: up and down move a cursor frame over
// the rows, OK and back; left and right (or select) step the row's option; select presses
// OK or back under the cursor; the back key presses back.
//
//   auto dialog = rt::make<LANHostCreateDialog>();
//   dialog->onOK = [dialog] { openRoom(dialog->setting); };
//   MainGame::I()->stageCtrl()->addLayer(dialog, 30, 100, false, std::make_shared<lumo::ZoomEffect>());
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ctrl/GameRender.h"
#include "lumo/stage/Istage.h"
#include "mob/lan/HostDialogItem.h"
#include "mob/lan/KeyFocusFrame.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class LANHostCreateDialog : public rt::Object, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.mob.lan::LANHostCreateDialog")
    static constexpr double ROW_X = 100;
    static constexpr double ROW_Y = 50;
    static constexpr double ROW_GAP = 100;

    // The rules a room is made with, the first option of each preselected.
    static const std::vector<HostDialogItem::Rule>& RULES();

    std::function<void()> onOK;
    std::function<void()> onClose;
    // Key to chosen value, filled by OK.
    std::map<std::string, int> setting;

    rt::DisplayObjectPtr display() override { return display_; }
    void build() override;
    void afterBuild() override {}
    void destory(std::function<void()> back = nullptr) override;
    void close();

    const std::vector<HostDialogItemPtr>& items() const { return items_; }
    // The key cursor: a row's index, or items().size() for OK and one more for back.
    int keyFocus() const { return focus_; }

private:
    void ok();
    void back();
    void readKeys();
    void drawFocus();

    rt::MovieClipPtr display_;
    std::vector<HostDialogItemPtr> items_;
    bool okChosen_ = false;
    bool closing_ = false;
    int focus_ = 0;
    std::shared_ptr<KeyFocusFrame> focusFrame_;
    GameRender::Func keys_;
};

using LANHostCreateDialogPtr = std::shared_ptr<LANHostCreateDialog>;

}  // namespace qarn
