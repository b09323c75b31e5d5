#pragma once
// The options of one room dialog row, side by side 130 pixels apart, the first one
// selected. A tap on an option selects it alone; when the current option thereby changes
// the group raises "change". The group itself takes no pointer input: its options' taps
// come from the touch router's registry, and `dispose` takes them out again; the keys step
// through the options as taps would choose them.
#include <memory>
#include <string>
#include <vector>

#include "mob/lan/InsCheckMc.h"
#include "rt/Sprite.h"

namespace qarn {

class InsCheckGroup : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.mob.lan::InsCheckGroup")
    static constexpr const char* CHANGE = "change";
    static constexpr double GAP = 130;

    InsCheckGroup(std::string key, std::vector<InsCheckMc::Option> datas);

    // Makes the option clips and registers their taps; call once the group is owned.
    void build();
    void dispose();

    const std::string key;
    // The current option.
    InsCheckMc::Option selectData;

    const std::vector<InsCheckMcPtr>& items() const { return items_; }
    // Chooses the option `step` places from the current one (wrapping), as its tap does.
    void step(int step);

private:
    void onTap(const InsCheckMcPtr& item);

    std::vector<InsCheckMc::Option> datas_;
    std::vector<InsCheckMcPtr> items_;
    InsCheckMcPtr current_;
};

using InsCheckGroupPtr = std::shared_ptr<InsCheckGroup>;

}  // namespace qarn
