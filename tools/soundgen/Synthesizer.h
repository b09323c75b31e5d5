#pragma once
// Renders a sound recipe into 16-bit mono samples. Noise comes from a generator seeded by
// the recipe, so a recipe always renders to the same samples.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

class Synthesizer {
public:
    explicit Synthesizer(int sampleRate) : rate_(sampleRate) {}

    // Throws std::invalid_argument for a recipe without layers or with a layer of no length.
    std::vector<std::int16_t> render(const SoundRecipe& recipe) const;
    int sampleRate() const { return rate_; }

private:
    int rate_;
};

}  // namespace soundgen
