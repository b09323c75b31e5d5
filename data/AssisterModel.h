#pragma once
// The catalogue of assists read from the configuration, by id.
#include <map>
#include <string>
#include <vector>

#include "data/FighterCatalogue.h"

namespace qarn {

class AssisterModel : public FighterCatalogue {
public:
    RT_CLASS("net.korrin.game.qarn.data::AssisterModel")

    static AssisterModel* I();

    // The shared record of that id, or none; the second argument is ignored.
    FighterPtr getAssister(const std::string& id, bool clone = false) const { return find(id); }
    const std::map<std::string, FighterPtr>& getAllAssisters() const { return all(); }
    std::vector<FighterPtr> getAssisters(int comicType = -1, const Condition& condition = {}) const {
        return filter(comicType, condition);
    }
};

}  // namespace qarn
