#pragma once
// The platform layer's own settings, kept inside the engine's save object under
// `extend_config`. Its public variables are also read and written by name from the
// settings rows (ConfigVO::getValueByKey / setValueByKey).
#include <string_view>

#include "lumo/utils/IRecord.h"
#include "rt/Object.h"

namespace qarn {

class IExtendConfig : public lumo::IRecord {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.interfaces::IExtendConfig";
    virtual rt::ObjectPtr toSaveObj() = 0;
    virtual void readSaveObj(const rt::ObjectPtr& o) = 0;
};

}  // namespace qarn
