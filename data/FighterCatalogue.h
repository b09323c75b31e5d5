#pragma once
// The id-to-record map shared by the fighter and the assist catalogues.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/FighterVO.h"
#include "rt/Object.h"

namespace qarn {

class FighterCatalogue : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::FighterCatalogue")
    using Condition = std::function<bool(const FighterVO&)>;

    // Replaces the whole catalogue with the `fighter` children of the root; a repeated
    // id replaces the earlier entry.
    void initByXML(const pugi::xml_node& xml);

protected:
    FighterPtr find(const std::string& id) const;
    const std::map<std::string, FighterPtr>& all() const { return records_; }
    // Records of that comic type (any when −1) that pass the condition; no order.
    std::vector<FighterPtr> filter(int comicType, const Condition& condition) const;

private:
    std::map<std::string, FighterPtr> records_;
};

}  // namespace qarn
