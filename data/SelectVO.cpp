/*
 * Holds one side's picks and answers questions about them. An unset slot and an empty id both
 * count as no pick when fighters are listed, while the JSON text keeps them apart as null and an
 * empty string.
 */
#include "data/SelectVO.h"

#include <nlohmann/json.hpp>

namespace qarn {

std::vector<std::string> SelectVO::getSelectFighters() const {
    std::vector<std::string> out;
    for (const auto* f : {&fighter1, &fighter2, &fighter3})
        if (*f && !(*f)->empty()) out.push_back(**f);
    return out;
}

// An unset slot equals no id, not even an empty one. The assist in fuzhu is not compared.
bool SelectVO::isSelected(const std::string& id) const {
    return fighter1 == id || fighter2 == id || fighter3 == id;
}

std::string SelectVO::toString() const {
    auto text = [](const std::optional<std::string>& v) { return v ? nlohmann::ordered_json(*v) : nullptr; };
    // The ordered JSON type keeps the keys in the order they are set here.
    nlohmann::ordered_json select;
    select["fighter1"] = text(fighter1);
    select["fighter2"] = text(fighter2);
    select["fighter3"] = text(fighter3);
    select["fuzhu"] = text(fuzhu);
    nlohmann::ordered_json out;
    out["select"] = select;
    return out.dump();
}

std::vector<lumo::RecordField> SelectVO::recordFields() {
    return {{"fighter1", &fighter1}, {"fighter2", &fighter2}, {"fighter3", &fighter3}, {"fuzhu", &fuzhu}};
}

}  // namespace qarn
