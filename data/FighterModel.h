#pragma once
// The catalogue of fighters read from the configuration, by id.
#include <map>
#include <string>
#include <vector>

#include "data/FighterCatalogue.h"

namespace qarn {

class FighterModel : public FighterCatalogue {
public:
    RT_CLASS("net.korrin.game.qarn.data::FighterModel")

    static FighterModel* I();

    // The shared record of that id, or none; the second argument is ignored.
    FighterPtr getFighter(const std::string& id, bool clone = false) const { return find(id); }
    const std::map<std::string, FighterPtr>& getAllFighters() const { return all(); }
    std::vector<FighterPtr> getFighters(int comicType = -1, const Condition& condition = {}) const {
        return filter(comicType, condition);
    }
};

}  // namespace qarn
