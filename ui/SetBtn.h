#pragma once
// One row of an option list (SetBtnGroup): an English label in the bitmap font, and
// either nothing more (a button, chosen by its label) or a setting that cycles through
// options, shown between two arrows. The current row carries an underline with its
// Chinese caption. A row sends SetBtnEvent "SELECT" when chosen and "OPTION_CHANGE"
// (its optionKey, the new value) when its option steps.
//
//   auto row = rt::make<SetBtn>("TIME", "对战时间");
//   row->setOption({{"30s", "30秒", 30}, {"60s", "60秒", 60}});
//   row->optionKey = "fightTime";
//   row->setOptionByValue(60);           // shows "60s" without an event
//   row->nextOption();                   // wraps to "30s", sends OPTION_CHANGE 30
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumo/display/BitmapFontText.h"
#include "rt/DisplayObject.h"
#include "rt/Sprite.h"
#include "rt/Value.h"
#include "ui/SetBtnLine.h"

namespace qarn {

class SetBtn : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.ui::SetBtn")

    // One choice of a setting row: what the row shows, the caption part, the value.
    struct Option {
        std::string label;
        std::string cn;
        rt::Value value;
    };

    SetBtn(std::string label, std::string cn);
    void init();

    const std::string& label() const { return label_; }
    const std::string& cn() const { return cn_; }
    // The setting key sent with each option change; empty for none.
    std::string optionKey;
    // Run when the row is chosen, before its list reports the choice.
    std::function<void()> onSelect;

    // Shows the underline with the caption, on top of the row.
    void hover();
    // Hides the underline and takes it off the row.
    void hoverOut();
    // Sends "SELECT" with the label, then plays the confirm sound.
    void select();

    // Makes this an option row showing option 0 (an empty list makes it a button again).
    void setOption(std::vector<Option> options);
    bool hasOptions() const { return options_.has_value(); }
    // The current option; none for a button row.
    const Option* getOption() const;
    // Step with wrap-around, refresh, "OPTION_CHANGE" and the move sound; button rows
    // ignore both.
    void nextOption();
    void prevOption();
    // The first option whose value equals `value` (numbers, texts and Booleans by value)
    // becomes current, silently; without a match nothing changes.
    void setOptionByValue(const rt::Value& value);

    // Lets go of the label's picture.
    void destory();

    const lumo::BitmapFontTextPtr& labelText() const { return labelText_; }
    // Parts of an option row; none for a button row.
    const lumo::BitmapFontTextPtr& optionText() const { return optionText_; }
    const rt::DisplayObjectPtr& prevArrow() const { return prevArrow_; }
    const rt::DisplayObjectPtr& nextArrow() const { return nextArrow_; }
    const SetBtnLinePtr& underline() const { return underline_; }

private:
    void stepOption(int delta);
    void showOption();
    void refreshLine();
    // The row's width without the underline.
    double contentWidth() const;

    std::string label_;
    std::string cn_;
    lumo::BitmapFontTextPtr labelText_;
    lumo::BitmapFontTextPtr optionText_;
    rt::DisplayObjectPtr prevArrow_;
    rt::DisplayObjectPtr nextArrow_;
    SetBtnLinePtr underline_;
    std::optional<std::vector<Option>> options_;
    int optionIndex_ = 0;
};

using SetBtnPtr = std::shared_ptr<SetBtn>;

}  // namespace qarn
