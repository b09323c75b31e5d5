/*
 * Creates the shared assist catalogue on the first call and returns the same one afterwards.
 */
#include "data/AssisterModel.h"

namespace qarn {

AssisterModel* AssisterModel::I() {
    static const std::shared_ptr<AssisterModel> instance = rt::make<AssisterModel>();
    return instance.get();
}

}  // namespace qarn
