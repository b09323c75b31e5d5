#pragma once
// The index by name of an object's dynamic fields: for each name, the position of its
// field in the object's list. It keeps positions only (the names stay in the list, read
// through it), in one flat table, so that building the index of a very large object (a
// settings file, a peer's packet) costs one small slot a field and no copy of its name.
// Names are hashed with FieldNameHash, keyed so that no input can pile them up.
//
//   FieldIndex index(fields);          // fields: the object's own list, which outlives it
//   index.add(fields.size() - 1);      // after a field was appended
//   size_t at = index.find("gutou");   // fields.size() when there is none
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <absl/container/flat_hash_set.h>

#include "rt/FieldNameHash.h"
#include "rt/Value.h"

namespace rt {

class FieldIndex {
public:
    using Fields = std::vector<std::pair<std::string, Value>>;

    // Indexes every field of `fields` as it is now.
    explicit FieldIndex(const Fields& fields);

    size_t find(std::string_view name) const;
    // Indexes the field at `position`, whose name no other field has.
    void add(size_t position);
    // Indexes the fields anew, after some left the list.
    void rebuild();

private:
    // A field's position with its name's hash, kept so that growing the table reads
    // neither the names nor hashes them again. 32 bits of the keyed hash spread the
    // largest objects well enough, and halve the slot.
    struct Entry {
        uint32_t hash;
        uint32_t position;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const Entry& e) const { return e.hash; }
        size_t operator()(std::string_view name) const { return static_cast<uint32_t>(FieldNameHash{}(name)); }
    };
    struct Equal {
        using is_transparent = void;
        const Fields* fields;
        bool operator()(const Entry& a, const Entry& b) const { return a.position == b.position; }
        bool operator()(const Entry& e, std::string_view name) const { return (*fields)[e.position].first == name; }
        bool operator()(std::string_view name, const Entry& e) const { return (*fields)[e.position].first == name; }
    };

    const Fields& fields_;
    absl::flat_hash_set<Entry, Hash, Equal> positions_;
};

}  // namespace rt
