/*
 * Holds the one fighter catalogue of the process, created empty on first use.
 */
#include "data/FighterModel.h"

namespace qarn {

FighterModel* FighterModel::I() {
    static const std::shared_ptr<FighterModel> instance = rt::make<FighterModel>();
    return instance.get();
}

}  // namespace qarn
