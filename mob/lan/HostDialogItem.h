#pragma once
// One row of the room dialog ("check_line_mc"): the rule's Chinese title, sized to its
// text plus 50 pixels, the option group right of it, and the English line "<title> :
// <current option>", rewritten whenever the group changes.
#include <memory>
#include <string>
#include <vector>

#include "mob/lan/InsCheckGroup.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"

namespace qarn {

class HostDialogItem {
public:
    // A room rule: its titles, the setting key it fills and its options.
    struct Rule {
        std::string cn;
        std::string en;
        std::string key;
        std::vector<InsCheckMc::Option> options;
    };
    struct Choice {
        std::string key;
        int value = 0;
    };

    explicit HostDialogItem(Rule data);
    ~HostDialogItem();

    rt::MovieClipPtr ui;
    rt::TextFieldPtr txt;
    rt::TextFieldPtr txtEn;
    const Rule rule;
    InsCheckGroupPtr group;

    Choice getSelectData() const;
    // Takes the option taps out of the touch router.
    void dispose();

private:
    void showEnglish();
    rt::Listener onChange_;
};

using HostDialogItemPtr = std::shared_ptr<HostDialogItem>;

}  // namespace qarn
