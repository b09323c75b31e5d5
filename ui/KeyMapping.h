#pragma once
// The caption of one fight action's key on the key set-up page: the key's name in the
// bitmap font, greyed and darkened, centred on the action's anchor in the page's clip.
// Direction keys are drawn smaller (at most 40 px wide, scale 0.8, 5 px lower) than the
// others (at most 60 px wide, scale 1); a wider name is shrunk to exactly the limit.
//
//   auto caption = rt::make<KeyMapping>(anchor, "attack", "ATTACK", "攻击");
//   caption->setKey(74);               // "J"
#include <memory>
#include <optional>
#include <string>

#include "lumo/display/BitmapFontText.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Object.h"

namespace qarn {

class KeyMapping : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::KeyMapping")

    KeyMapping(rt::ContainerPtr mc, std::string keyId, std::string name, std::string cn);

    // Shows `keyName`, or the name of the code in the key table; nothing for a code
    // without a name.
    void setKey(unsigned code, std::optional<std::string> keyName = std::nullopt);

    const rt::ContainerPtr mc;
    const std::string keyId;
    const std::string name;
    const std::string cn;
    const lumo::BitmapFontTextPtr& caption() const { return caption_; }

private:
    lumo::BitmapFontTextPtr caption_;
};

using KeyMappingPtr = std::shared_ptr<KeyMapping>;

}  // namespace qarn
