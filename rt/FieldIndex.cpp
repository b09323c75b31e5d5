/*
 * Finds a field's position by hashing its name and comparing it with the name in the list.
 * Positions shift when a field is removed, so rebuild must follow before the next find.
 */
#include "rt/FieldIndex.h"

namespace rt {

FieldIndex::FieldIndex(const Fields& fields) : fields_(fields), positions_(0, Hash{}, Equal{&fields}) {
    rebuild();
}

size_t FieldIndex::find(std::string_view name) const {
    auto it = positions_.find(name);
    return it == positions_.end() ? fields_.size() : it->position;
}

void FieldIndex::add(size_t position) {
    // Cut to 32 bits exactly as Hash does for a name; otherwise find would miss the entry.
    positions_.insert(Entry{static_cast<uint32_t>(Hash{}(fields_[position].first)), static_cast<uint32_t>(position)});
}

void FieldIndex::rebuild() {
    positions_.clear();
    positions_.reserve(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) add(i);
}

}  // namespace rt
