#pragma once
// One side's picks: up to three fighter ids and an assist id, each none until picked.
// The select screen, the arcade course, LAN play and the fight loader hand the picks on
// through this record; its fields can be reached by name.
//
//   auto picks = rt::make<qarn::SelectVO>();
//   picks->fighter1 = "kaze";
//   picks->fighter3 = "rin";
//   picks->getSelectFighters();   // {"kaze", "rin"}
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "rt/Object.h"

namespace qarn {

class SelectVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::SelectVO")

    std::optional<std::string> fighter1;
    std::optional<std::string> fighter2;
    std::optional<std::string> fighter3;
    std::optional<std::string> fuzhu;

    // A new list of the picked fighter ids in pick order, without those that are none or
    // empty.
    std::vector<std::string> getSelectFighters() const;
    bool isSelected(const std::string& id) const;
    // {"select":{"fighter1":…,"fighter2":…,"fighter3":…,"fuzhu":…}}, null where not picked.
    std::string toString() const override;

    std::vector<lumo::RecordField> recordFields() override;
};

using SelectPtr = std::shared_ptr<SelectVO>;

}  // namespace qarn
