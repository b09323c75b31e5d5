/*
 * Turns a recipe of layers into 16-bit samples. The layers are added one after another into a
 * buffer of doubles, and the finished sum is scaled so that its loudest sample meets the recipe's
 * peak. Layer gains therefore only set the balance between layers. One generator, seeded by the
 * recipe, serves the layers in turn, so reordering them can change their noise.
 */
#include "tools/soundgen/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A uniform value in [-1, 1] from the generator's raw output; the standard distributions
// are not the same on every library, the generator is.
double uniform(std::mt19937& rng) { return rng() / 2147483647.5 - 1.0; }

double oscillator(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: break;
    }
    return 0;
}

// The layer's level at time t (seconds into the layer): linear attack, exponential fall and
// a short fade to silence at its very end so that no layer stops with a click.
double envelope(const Layer& l, double t) {
    // The attack takes at most half the layer: 0.08 s in a 0.1 s layer becomes 0.05 s.
    const double attack = std::min(l.attack, l.length / 2);
    double level = attack > 0 && t < attack ? t / attack : 1.0;
    // Decay counts over the whole layer, not per second: a decay of 3 ends near 5% whatever the
    // length.
    level *= std::exp(-l.decay * t / l.length);
    const double fade = std::min(0.01, l.length / 4);
    if (t > l.length - fade) level *= std::max(0.0, (l.length - t) / fade);
    return level;
}

double onePoleCoefficient(double cutoff, int rate) { return 1 - std::exp(-kTwoPi * cutoff / rate); }

void renderLayer(const Layer& l, int rate, std::mt19937& rng, std::vector<double>& mix, bool wrap) {
    const auto first = static_cast<std::size_t>(std::llround(l.start * rate));
    const auto count = static_cast<std::size_t>(std::llround(l.length * rate));
    const double lowA = l.lowpass > 0 ? onePoleCoefficient(l.lowpass, rate) : 0;
    const double highA = l.highpass > 0 ? onePoleCoefficient(l.highpass, rate) : 0;
    const double ratio = l.freqTo / l.freqFrom;
    // Tone layers draw a value here too, which shifts the noise of later layers.
    double phase = 0, held = uniform(rng), low = 0, highLow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // The glide is even in pitch: from 200 to 800 it passes 400 halfway.
        double freq = l.freqFrom * std::pow(ratio, t / l.length);
        if (l.vibratoDepth > 0) freq *= 1 + l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t);
        double v;
        if (l.wave == Wave::Noise) {
            // Noise holds its value until the phase wraps, so the frequency sets how often it
            // changes.
            if (phase + freq / rate >= 1) held = uniform(rng);
            v = held;
        } else {
            v = oscillator(l.wave, phase);
        }
        phase += freq / rate;
        phase -= std::floor(phase);
        if (lowA > 0) v = low += lowA * (v - low);
        if (highA > 0) {
            // Tracks the slow part of the signal, which is then subtracted to leave the highs.
            highLow += highA * (v - highLow);
            v -= highLow;
        }
        std::size_t at = first + i;
        // In a loop, a tail past the end sounds over the beginning, keeping the seam continuous.
        if (wrap) at %= mix.size();
        // Start and length are rounded separately and may overrun by a sample: 1.5 + 1.5 samples
        // become 4 in a buffer of 3.
        if (at < mix.size()) mix[at] += v * l.gain * envelope(l, t);
    }
}

}  // namespace

std::vector<std::int16_t> Synthesizer::render(const SoundRecipe& recipe) const {
    if (recipe.layers.empty()) throw std::invalid_argument("sound without layers: " + recipe.path);
    double end = recipe.loopLength;
    for (const Layer& l : recipe.layers) {
        // The negated comparisons also reject NaN.
        if (!(l.length > 0) || !(l.freqFrom > 0) || !(l.freqTo > 0))
            throw std::invalid_argument("layer without length or pitch in " + recipe.path);
        if (recipe.loopLength <= 0) end = std::max(end, l.start + l.length);
    }
    std::vector<double> mix(static_cast<std::size_t>(std::llround(end * rate_)), 0.0);
    std::mt19937 rng(recipe.seed);
    for (const Layer& l : recipe.layers) renderLayer(l, rate_, rng, mix, recipe.loopLength > 0);

    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    // A silent mix gets scale 0 instead of a division by zero.
    const double scale = loudest > 0 ? recipe.peak * 32767 / loudest : 0;
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [scale](double v) {
        return static_cast<std::int16_t>(std::clamp(std::lround(v * scale), -32767L, 32767L));
    });
    return samples;
}

}  // namespace soundgen
