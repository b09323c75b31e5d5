/*
 * Fills an id map from the XML children and answers lookups and filtered lists from it, handing
 * out the stored records themselves and not copies.
 */
#include "data/FighterCatalogue.h"

namespace qarn {

void FighterCatalogue::initByXML(const pugi::xml_node& xml) {
    // Records handed out earlier outlive this clear through their shared pointers, but find no
    // longer returns them.
    records_.clear();
    for (auto entry : xml.children("fighter")) {
        auto vo = rt::make<FighterVO>();
        vo->initByXML(entry);
        records_[vo->id] = vo;
    }
}

FighterPtr FighterCatalogue::find(const std::string& id) const {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : it->second;
}

std::vector<FighterPtr> FighterCatalogue::filter(int comicType, const Condition& condition) const {
    std::vector<FighterPtr> out;
    for (auto& [id, vo] : records_)
        if ((comicType == -1 || vo->comicType == comicType) && (!condition || condition(*vo))) out.push_back(vo);
    return out;
}

}  // namespace qarn
