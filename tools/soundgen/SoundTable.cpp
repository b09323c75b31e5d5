/*
 * Holds the numbers behind the game's sounds: effects built from layers, cries built from voices,
 * and music written as step patterns. Small helper functions fill in Layer and SoundRecipe, so
 * that a table row stays short. effects() also takes in the rows of voices(), which VoicePreset
 * turns into recipes, while music() returns its tracks separately for MusicComposer to expand.
 * Nothing is rendered here, and the functions share no mutable state. The order of the rows is the
 * order in which SoundGenerator produces the files and lists them.
 */
#include "tools/soundgen/SoundTable.h"

namespace soundgen {

namespace {

// Default for the `hold` argument of noise(). A lower rate keeps each random value longer and
// makes the noise coarser: at 900 a value lasts 24.5 times as long as at this rate.
constexpr double kWhite = 22050;  // noise that changes every sample

// The pitch glides by equal ratios, not equal steps: a sweep from 180 to 1400 Hz passes about 502
// Hz halfway, the geometric mean of the two. Passing the same value twice gives a steady note.
// Decay is counted over the layer's own length, so 5 leaves about 0.7 percent of the level at the
// end whether the layer lasts 0.07 s or 0.7 s. Start and length are in seconds.
Layer tone(Wave wave, double start, double length, double from, double to, double gain, double decay,
           double lowpass = 0) {
    // Designated initialisers have to follow the order of the fields in Layer. Those left out keep
    // their defaults: an attack of 0.003 s, no high-pass and no vibrato. swell() and vibrato()
    // change these afterwards.
    return {.wave = wave, .start = start, .length = length, .freqFrom = from, .freqTo = to, .gain = gain,
            .decay = decay, .lowpass = lowpass};
}

// The arguments are not in the order of tone(): gain and decay follow the length directly, then
// come the two filters. noise(0.9, 0.6, 0.8, 4, 1200, 0, 800) starts at 0.9 s, lasts until 1.5 s,
// has gain 0.8 and decay 4, is low-passed at 1200 Hz, has no high-pass and takes 800 new random
// values a second. A zero switches the filter in that place off, so swapping the last two filter
// values turns a dull thud into a hiss.
Layer noise(double start, double length, double gain, double decay, double lowpass, double highpass,
            double hold = kWhite) {
    // For noise the two frequency fields carry the rate of new random values. Both get the same
    // number, so the grain of the noise stays constant over the layer.
    return {.wave = Wave::Noise, .start = start, .length = length, .freqFrom = hold, .freqTo = hold,
            .gain = gain, .decay = decay, .lowpass = lowpass, .highpass = highpass};
}

// Wraps a finished layer and returns the changed copy, so it can be nested inside a table row
// around tone() or noise(). The attack is in seconds and lies within the layer's length:
// swell(noise(0, 0.8, ...), 0.3) fades in over the first 0.3 s of 0.8 s, and the layer still ends
// at 0.8 s.
Layer swell(Layer l, double attack) {
    l.attack = attack;
    return l;
}

// Wraps a layer like swell() does. The rate is in Hz, so how many swings are heard depends on the
// length: rate 6 on a layer of 0.5 s gives three.
Layer vibrato(Layer l, double rate, double depth) {
    l.vibratoRate = rate;
    // A fraction of the pitch, not a number of Hz: 0.02 on a 1760 Hz tone is a deviation of 35.2
    // Hz, and the same 0.02 on a tone an octave lower is half that. The wobble therefore sounds
    // equally wide at any pitch.
    l.vibratoDepth = depth;
    return l;
}

SoundRecipe sound(const char* path, std::vector<Layer> layers, double peak = 0.8) {
    // The loop length keeps its default of 0, so the result is a one-shot that lasts as long as
    // its layers. The seed also keeps its default here; effects() replaces it once the whole table
    // is built.
    return {.path = path, .layers = std::move(layers), .peak = peak};
}

}  // namespace

// Builds the handwritten sounds first, then gives each of them a seed, then appends the cries.
// Each call builds the whole table anew, so a caller may change or keep the result without
// affecting another call.
std::vector<SoundRecipe> SoundTable::effects() {
    using enum Wave;
    // Layers are timed from the start of their sound, so a sequence is written through start
    // times. The game-over tune has notes at 0, 0.35, 0.7 and 1.05 s; the last lasts 0.8 s and
    // ends at 1.85 s, exactly where the low 98 Hz tone under them stops. If a note's length
    // changes, the later starts and that bass length must be changed by hand. Two nearly equal
    // tones, as 120 and 121 Hz in snd_cbs, beat against each other and thicken the sound. The
    // table isn't const because the seeds are set afterwards.
    std::vector<SoundRecipe> table = {
        // Preloaded footsteps, one of three at random.
        sound("sounds/step1.wav", {noise(0, 0.09, 1, 6, 700, 0), tone(Sine, 0, 0.07, 110, 60, 0.8, 5)}, 0.5),
        sound("sounds/step2.wav", {noise(0, 0.08, 1, 6, 900, 0), tone(Sine, 0, 0.07, 120, 65, 0.8, 5)}, 0.5),
        sound("sounds/step3.wav", {noise(0, 0.10, 1, 6, 600, 0), tone(Sine, 0, 0.08, 100, 55, 0.8, 5)}, 0.5),

        // The effect library's sounds.
        sound("sounds/effect/snd_bs.wav",
              {tone(Saw, 0, 0.7, 180, 1400, 0.5, 1, 4000), swell(noise(0, 0.8, 0.3, 2, 0, 3000), 0.3),
               vibrato(tone(Sine, 0.55, 0.5, 1760, 1760, 0.3, 3), 6, 0.02)}),
        sound("sounds/effect/snd_cbs.wav",
              {tone(Saw, 0, 1.0, 120, 1600, 0.45, 0.8, 4000), tone(Saw, 0, 1.0, 121, 1620, 0.45, 0.8, 4000),
               noise(0.9, 0.6, 0.8, 4, 1200, 0, 800), tone(Sine, 0.9, 0.6, 80, 35, 1, 4)}),
        sound("sounds/effect/snd_dash_air.wav", {swell(noise(0, 0.28, 1, 3, 2500, 300), 0.08)}),
        sound("sounds/effect/snd_dash.wav",
              {swell(noise(0, 0.2, 1, 4, 1800, 200), 0.04), tone(Sine, 0, 0.15, 200, 120, 0.3, 4)}),
        sound("sounds/effect/snd_jump.wav",
              {tone(Square, 0, 0.14, 280, 620, 0.5, 2, 3000), noise(0, 0.08, 0.2, 5, 0, 2000)}, 0.6),
        sound("sounds/effect/snd_luodi.wav", {noise(0, 0.12, 1, 5, 500, 0), tone(Sine, 0, 0.12, 120, 55, 0.9, 4)}),
        sound("sounds/effect/snd_hitfloor.wav",
              {noise(0, 0.3, 1, 5, 900, 0, 3000), tone(Sine, 0, 0.25, 110, 40, 1, 4)}),
        sound("sounds/effect/snd_hitfloor_low.wav",
              {noise(0, 0.16, 1, 6, 1000, 0), tone(Sine, 0, 0.14, 130, 60, 0.7, 5)}),
        sound("sounds/effect/snd_hitfloor_heavy.wav",
              {noise(0, 0.6, 1, 4, 700, 0, 1500), tone(Sine, 0, 0.5, 90, 30, 1.2, 3), noise(0, 0.1, 0.4, 6, 0, 2000)}),
        sound("sounds/effect/snd_mfdjx.wav",
              {tone(Square, 0, 0.45, 900, 250, 0.35, 3, 4000), noise(0, 0.5, 0.6, 4, 0, 2500),
               tone(Sine, 0, 0.3, 150, 50, 0.8, 4)}),
        sound("sounds/effect/snd_fz.wav",
              {vibrato(tone(Triangle, 0, 0.4, 600, 1500, 0.5, 2), 12, 0.03), tone(Sine, 0.05, 0.35, 1200, 2400, 0.3, 3)},
              0.6),
        sound("sounds/effect/snd_baoqi1.wav",
              {swell(tone(Saw, 0, 0.55, 100, 700, 0.5, 1, 2500), 0.2), swell(noise(0, 0.55, 0.3, 1, 0, 1500), 0.3)}),
        sound("sounds/effect/snd_baoqi.wav",
              {noise(0, 0.9, 1, 4, 1500, 0, 1200), tone(Sine, 0, 0.7, 70, 28, 1.2, 3), noise(0, 0.3, 0.4, 5, 0, 3000)}),
        sound("sounds/effect/snd_ghost_step.wav",
              {tone(Sine, 0, 0.16, 1500, 800, 0.5, 3), noise(0, 0.12, 0.3, 5, 0, 3000)}, 0.5),
        sound("sounds/effect/snd_kan1.wav",
              {swell(noise(0, 0.14, 0.8, 6, 0, 2500), 0.01), tone(Saw, 0, 0.1, 2200, 700, 0.25, 4, 6000)}),
        sound("sounds/effect/snd_kan2.wav",
              {swell(noise(0, 0.28, 0.8, 5, 0, 1800), 0.015), tone(Saw, 0, 0.2, 1800, 400, 0.3, 4, 6000),
               tone(Sine, 0, 0.2, 150, 60, 0.6, 4)}),
        sound("sounds/effect/snd_hit2.wav", {noise(0, 0.1, 1, 7, 1800, 0), tone(Sine, 0, 0.1, 220, 80, 0.9, 5)}),
        sound("sounds/effect/snd_hit_heavy.wav",
              {noise(0, 0.3, 1, 5, 1400, 0, 5000), tone(Sine, 0, 0.28, 160, 45, 1.1, 4), noise(0, 0.05, 0.5, 6, 0, 3000)}),
        sound("sounds/effect/snd_hit_fire.wav",
              {noise(0, 0.55, 0.8, 3, 2500, 0, 2500), noise(0, 0.5, 0.4, 3, 0, 1500),
               tone(Sine, 0, 0.3, 140, 50, 0.8, 4)}),
        sound("sounds/effect/snd_hit_ice.wav",
              {tone(Sine, 0, 0.45, 2093, 2093, 0.4, 5), tone(Sine, 0, 0.45, 2637, 2637, 0.3, 6),
               tone(Sine, 0.02, 0.4, 3322, 3322, 0.25, 6), noise(0, 0.15, 0.5, 6, 0, 4000),
               tone(Sine, 0, 0.15, 180, 70, 0.6, 4)}),
        sound("sounds/effect/snd_hit_dian.wav",
              {vibrato(tone(Square, 0, 0.45, 120, 100, 0.4, 2, 5000), 30, 0.3), noise(0, 0.45, 0.5, 2, 0, 1000, 6000),
               vibrato(tone(Saw, 0, 0.4, 240, 200, 0.2, 2), 45, 0.2)}),
        sound("sounds/effect/snd_hit_cache.wav",
              {noise(0, 0.12, 0.8, 5, 1200, 200), tone(Sine, 0, 0.1, 300, 180, 0.5, 4)}),
        sound("sounds/effect/snd_fykan.wav",
              {tone(Square, 0, 0.16, 1800, 1800, 0.25, 6, 6000), tone(Sine, 0, 0.18, 2700, 2700, 0.3, 6),
               noise(0, 0.05, 0.5, 6, 0, 3000)}),
        sound("sounds/effect/snd_def.wav", {noise(0, 0.09, 0.8, 6, 1400, 0), tone(Triangle, 0, 0.09, 420, 300, 0.6, 5)}),
        sound("sounds/effect/snd_defx.wav",
              {noise(0, 0.25, 0.9, 5, 1600, 0), tone(Triangle, 0, 0.2, 360, 220, 0.7, 4),
               tone(Sine, 0, 0.2, 120, 60, 0.7, 4)}),
        sound("sounds/effect/snd_fykanx.wav",
              {tone(Square, 0, 0.35, 1500, 1500, 0.25, 5, 6000), tone(Sine, 0, 0.4, 2250, 2250, 0.3, 5),
               tone(Sine, 0, 0.4, 3380, 3380, 0.15, 6), noise(0, 0.1, 0.6, 6, 0, 2500),
               tone(Sine, 0, 0.2, 140, 60, 0.5, 4)}),
        sound("sounds/effect/snd_hit11.wav",
              {tone(Sine, 0, 0.7, 880, 880, 0.4, 4), tone(Sine, 0, 0.7, 1332, 1332, 0.3, 5),
               tone(Sine, 0, 0.6, 2217, 2217, 0.25, 6), noise(0, 0.08, 0.6, 6, 0, 3000),
               tone(Square, 0, 0.06, 440, 440, 0.15, 6, 3000)}),

        // The application's own interface sounds.
        sound("sounds/ui/snd_menu1.wav", {tone(Square, 0, 0.06, 880, 880, 0.5, 3, 5000)}, 0.45),
        sound("sounds/ui/snd_menu2.wav",
              {tone(Square, 0, 0.07, 660, 660, 0.5, 2, 5000), tone(Square, 0.07, 0.12, 990, 990, 0.5, 3, 5000)}, 0.5),
        sound("sounds/ui/snd_menu5.wav",
              {tone(Triangle, 0, 0.3, 300, 1200, 0.6, 1.5), vibrato(tone(Sine, 0.1, 0.3, 1200, 1800, 0.3, 3), 8, 0.02),
               swell(noise(0, 0.3, 0.2, 3, 0, 3000), 0.1)},
              0.6),
        sound("sounds/ui/snd_gameover.wav",
              {tone(Square, 0, 0.35, 523, 523, 0.4, 1.5, 3000), tone(Square, 0.35, 0.35, 466, 466, 0.4, 1.5, 3000),
               tone(Square, 0.7, 0.35, 415, 415, 0.4, 1.5, 3000),
               vibrato(tone(Square, 1.05, 0.8, 392, 392, 0.4, 2, 3000), 5, 0.01),
               tone(Triangle, 0, 1.85, 98, 98, 0.5, 2)},
              0.7),
        sound("sounds/ui/snd_ko.wav",
              {noise(0, 1.2, 1, 3, 1200, 0, 900), tone(Sine, 0, 1.0, 80, 30, 1.2, 2.5), noise(0, 0.1, 0.5, 6, 0, 3000),
               tone(Saw, 0, 0.6, 220, 110, 0.2, 3, 1500)}),
        sound("sounds/ui/snd_ko_bs.wav",
              {noise(0, 1.2, 1, 3, 1200, 0, 900), tone(Sine, 0, 1.0, 80, 30, 1.2, 2.5), noise(0, 0.1, 0.5, 6, 0, 3000),
               tone(Saw, 0.2, 1.2, 400, 2000, 0.25, 2, 5000), vibrato(tone(Sine, 0.3, 1.3, 1760, 1760, 0.2, 2), 6, 0.03)}),
        sound("sounds/ui/snd_over_hit.wav",
              {noise(0, 0.5, 1, 4, 1600, 0, 4000), tone(Sine, 0, 0.45, 150, 40, 1.2, 3), noise(0, 0.06, 0.6, 6, 0, 3000)}),
        sound("sounds/ui/snd_ghost_jump.wav",
              {vibrato(tone(Sine, 0, 0.5, 1200, 300, 0.5, 1.5), 7, 0.04), tone(Triangle, 0, 0.5, 1212, 303, 0.3, 2),
               swell(noise(0, 0.4, 0.2, 3, 0, 2500), 0.1)},
              0.6),
    };
    // Each sound its own noise, fixed by its path: adding a sound changes no other.
    for (auto& r : table) r.seed = VoicePreset::seedOf(r.path);
    // Has to follow the seed loop. The cries get their recipes, seed included, from
    // VoicePreset::cry(), and the loop would overwrite that seed if they were already in the
    // table. Each line yields exactly one recipe, so a new row in voices() adds one sound without
    // any change here.
    for (const auto& line : voices()) table.push_back(VoicePreset::cry(line));
    // The order is footsteps, effects, interface sounds, then cries. SoundGenerator keeps it, so
    // moving a row also moves its entry in the generated sound list.
    return table;
}

// Lists who cries what in which voice. The named voices come first, so that several rows can share
// one and a change to it is heard in all of them. `wisp` is left empty and takes the defaults of
// Voice, which means that a change of those defaults alters the dodge fighter. The lambdas serve
// fighters whose lines differ in pitch but keep one timbre: the caller gives the pitch and the
// other three values stay put.
std::vector<VoiceLine> SoundTable::voices() {
    using enum Cry;
    // The dodge fighter: one hollow gasp for all three.
    const Voice wisp{};
    // The plain fighter: a young man's voice, lower and rounder.
    const Voice warden{.pitch = 165, .vowel1 = 640, .vowel2 = 1040, .breath = 0.3};
    // The bat fighter: a low, cool voice with breath in it.
    const Voice duskblade{.pitch = 118, .vowel1 = 560, .vowel2 = 980, .breath = 0.45};
    // The wall-crash fighter: a lean man's clipped, breathy voice.
    const Voice storm{.pitch = 140, .vowel1 = 560, .vowel2 = 980, .breath = 0.45};
    // The knockout-blow fighter: a big man's deep, rough grunt.
    const Voice brute{.pitch = 96, .vowel1 = 480, .vowel2 = 860, .breath = 0.55};
    // The intangible fighter: a light, airy voice, breath over the tone.
    const Voice elm{.pitch = 150, .vowel1 = 700, .vowel2 = 1250, .breath = 0.6};
    // Used by all rows of "phasingFighter" and by no others. Where these rows share a line name
    // with "intangibleFighter", they have the same kind of cry too, so the voice is what sets the
    // two apart: this one is higher in pitch and in both vowel values, with slightly less breath
    // than `elm`.
    const Voice reed{.pitch = 172, .vowel1 = 760, .vowel2 = 1380, .breath = 0.55};
    // The trio: the quick courier's light voice (the mage speaks with it too), the brawler's deep one.
    const Voice courier{.pitch = 190, .vowel1 = 700, .vowel2 = 1250, .breath = 0.3};
    // Used for the three "roqidau" rows, while `courier` has the three "kaxodau" rows of the same
    // fighter. At 100 against 190 it lies almost an octave lower, which lets a listener tell the
    // two speakers apart.
    const Voice brawler{.pitch = 100, .vowel1 = 520, .vowel2 = 900, .breath = 0.5};
    // The frame-rate-aware movie: the fan dancer's bright, sharp voice; the further two
    // fighters share one hoarse grunt.
    const Voice dancer{.pitch = 250, .vowel1 = 820, .vowel2 = 1500, .breath = 0.25};
    // Serves the row "snd_hurt1" of "frameRateFighter". Its pitch is a little more than an octave
    // below the 250 of `dancer`, and it has more than twice the breath, so it can't be mistaken
    // for her lines.
    const Voice guest{.pitch = 120, .vowel1 = 520, .vowel2 = 940, .breath = 0.6};
    // The tide caller's waves: breathy splashes, each a little higher than the last.
    const auto splash = [](double pitch) { return Voice{.pitch = pitch, .vowel1 = 900, .vowel2 = 2400, .breath = 0.9}; };
    // The energy-bar fighter: a massive man's low, grinding groan.
    const Voice boulder{.pitch = 84, .vowel1 = 440, .vowel2 = 780, .breath = 0.5};
    // The puppet sage: an old man's dry, reedy voice.
    const Voice sage{.pitch = 128, .vowel1 = 520, .vowel2 = 1500, .breath = 0.6};
    // Copies `sage` and takes over all but its pitch: sageAt(132) has pitch 132 with vowels 520
    // and 1500 and breath 0.6. A change to the vowels or breath of `sage` therefore reaches all of
    // this fighter's rows, while a change to its pitch reaches just the three that name `sage`
    // directly. The calls range from 110 to 148, around the base of 128.
    const auto sageAt = [sage](double pitch) { return Voice{.pitch = pitch, .vowel1 = sage.vowel1, .vowel2 = sage.vowel2, .breath = sage.breath}; };
    // The cinematic fighter: a calm, low voice with a cold edge, each line a shade apart.
    const auto vesperAt = [](double pitch) { return Voice{.pitch = pitch, .vowel1 = 580, .vowel2 = 1320, .breath = 0.4}; };
    // The three-form fighter: a sharp, clear young voice.
    const Voice lansheng{.pitch = 150, .vowel1 = 600, .vowel2 = 1080, .breath = 0.35};
    // The summoned tiger: a low, rough growl.
    const Voice tiger{.pitch = 70, .vowel1 = 420, .vowel2 = 800, .breath = 0.7};
    // The gate fighter: a hoarse, burning young man's voice; his partners' calls each their own.
    const Voice ember{.pitch = 135, .vowel1 = 620, .vowel2 = 1100, .breath = 0.55};
    // Works like sageAt(), with the vowels and breath of `ember`. The rows XX1 to XX5 use it to
    // climb in steps of 10, from 130 to 170, ending in a wail. Rows of the same fighter that spell
    // out a whole voice don't follow changes made to `ember`.
    const auto emberAt = [ember](double pitch) { return Voice{.pitch = pitch, .vowel1 = ember.vowel1, .vowel2 = ember.vowel2, .breath = ember.breath}; };
    // The teleport fighter: a young man's quick, bright voice with a little breath.
    const Voice mist{.pitch = 168, .vowel1 = 640, .vowel2 = 1140, .breath = 0.3};
    // The stage-overlay fighter: a star-runner's taut, nasal young voice.
    const Voice starwake{.pitch = 182, .vowel1 = 740, .vowel2 = 1620, .breath = 0.2};
    // Each row gives the fighter, the name of the line, the kind of cry and the voice. Names such
    // as "snd_hurt1" recur under many fighters, so it takes the first two strings together to tell
    // one row from another. Series that belong together step their pitch so that no two lines
    // sound alike: the waves rise through 380, 430, 480 and 540, the "ultImpact" lines climb by 6
    // from 120 to 138, and the "summit" lines climb by 4 from 102 to 126 before the eighth drops
    // to 98. Keep such steps when inserting a line.
    return {
        {"dodgeFighter", "snd_hurt1", Gasp, wisp},
        {"plainFighter", "snd_hurt1", Gasp, warden},
        {"plainFighter", "snd_hurt2", Shout, warden},
        {"plainFighter", "snd_die", Wail, warden},
        {"batFighter", "snd_die", Wail, duskblade},
        {"batFighter", "intro1", Shout, duskblade},
        {"batFighter", "intro2", Gasp, duskblade},
        {"batFighter", "victory11", Shout, duskblade},
        {"batFighter", "victory12", Gasp, duskblade},
        {"batFighter", "victory13", Shout, {.pitch = 132, .vowel1 = 600, .vowel2 = 1020, .breath = 0.4}},
        {"batFighter", "victory21", Shout, {.pitch = 140, .vowel1 = 620, .vowel2 = 1100, .breath = 0.35}},
        {"batFighter", "victory22", Gasp, {.pitch = 150, .vowel1 = 640, .vowel2 = 1150, .breath = 0.35}},
        {"batFighter", "victory23", Shout, {.pitch = 126, .vowel1 = 580, .vowel2 = 1000, .breath = 0.5}},
        {"wallCrashFighter", "snd_hurt1", Gasp, storm},
        {"shieldFighter", "snd_hurt1", Shout, {.pitch = 96, .vowel1 = 520, .vowel2 = 880, .breath = 0.3}},
        {"knockoutFighter", "snd_hurt2", Shout, brute},
        {"energyBarFighter", "snd_hurt1", Gasp, boulder},
        {"intangibleFighter", "hurt1", Gasp, elm},
        {"intangibleFighter", "hurt2", Gasp, elm},
        {"intangibleFighter", "hurt3", Shout, elm},
        {"intangibleFighter", "hurt4", Shout, elm},
        {"intangibleFighter", "hurt5", Shout, elm},
        {"intangibleFighter", "die", Wail, elm},
        {"intangibleFighter", "die1", Wail, elm},
        {"intangibleFighter", "xuhua1", Gasp, elm},
        {"intangibleFighter", "xuhua2", Gasp, elm},
        {"intangibleFighter", "xuhua3", Gasp, elm},
        {"intangibleFighter", "xuhua4", Gasp, elm},
        {"intangibleFighter", "xuhua5", Gasp, elm},
        {"intangibleFighter", "k6", Shout, elm},
        {"intangibleFighter", "k61", Shout, elm},
        {"intangibleFighter", "k62", Shout, elm},
        {"intangibleFighter", "k63", Shout, elm},
        {"intangibleFighter", "k64", Shout, elm},
        {"intangibleFighter", "zh3", Shout, elm},
        {"intangibleFighter", "zh31", Gasp, elm},
        {"intangibleFighter", "zh2", Shout, elm},
        {"intangibleFighter", "zh21", Shout, elm},
        {"intangibleFighter", "zh22", Gasp, elm},
        {"intangibleFighter", "ku1", Shout, elm},
        {"intangibleFighter", "ku2", Shout, elm},
        {"intangibleFighter", "ku3", Gasp, elm},
        {"intangibleFighter", "cbs1", Shout, elm},
        {"intangibleFighter", "cbs2", Wail, elm},
        {"intangibleFighter", "win1", Shout, elm},
        {"intangibleFighter", "win3", Wail, elm},
        {"intangibleFighter", "win4", Shout, elm},
        {"phasingFighter", "hurt1", Gasp, reed},
        {"phasingFighter", "hurt2", Gasp, reed},
        {"phasingFighter", "hurt3", Shout, reed},
        {"phasingFighter", "hurt4", Shout, reed},
        {"phasingFighter", "hurt5", Shout, reed},
        {"phasingFighter", "die", Wail, reed},
        {"phasingFighter", "die1", Wail, reed},
        {"phasingFighter", "xuhua1", Gasp, reed},
        {"phasingFighter", "xuhua2", Gasp, reed},
        {"phasingFighter", "xuhua3", Gasp, reed},
        {"phasingFighter", "xuhua4", Gasp, reed},
        {"phasingFighter", "xuhua5", Gasp, reed},
        {"phasingFighter", "zh2", Shout, reed},
        {"phasingFighter", "zh21", Shout, reed},
        {"phasingFighter", "zh22", Gasp, reed},
        {"phasingFighter", "ku1", Shout, reed},
        {"phasingFighter", "ku2", Shout, reed},
        {"phasingFighter", "ku3", Gasp, reed},
        {"phasingFighter", "cbs1", Shout, reed},
        {"phasingFighter", "cbs2", Wail, reed},
        {"phasingFighter", "win1", Shout, reed},
        {"phasingFighter", "win3", Wail, reed},
        {"phasingFighter", "win4", Shout, reed},
        {"threeFormFighter", "snd_hurt1", Gasp, lansheng},
        {"trioFighter", "kaxodau1", Gasp, courier},
        {"trioFighter", "kaxodau2", Shout, courier},
        {"trioFighter", "kaxodau3", Wail, courier},
        {"trioFighter", "roqidau1", Shout, brawler},
        {"trioFighter", "roqidau2", Gasp, brawler},
        {"trioFighter", "roqidau3", Wail, brawler},
        {"frameRateFighter", "dau1", Gasp, dancer},
        {"frameRateFighter", "dau2", Shout, dancer},
        {"frameRateFighter", "dau3", Wail, dancer},
        {"frameRateFighter", "snd_hurt1", Gasp, guest},
        {"escalatingBarrageAssist", "water1", Gasp, splash(380)},
        {"escalatingBarrageAssist", "water2", Gasp, splash(430)},
        {"escalatingBarrageAssist", "water3", Gasp, splash(480)},
        {"escalatingBarrageAssist", "water4", Gasp, splash(540)},
        {"tigerSummonAssist", "snd_hurt1", Shout, tiger},
        {"cloneSummonFighter", "snd_hurt", Gasp, sage},
        {"cloneSummonFighter", "snd_fly", Shout, sage},
        {"cloneSummonFighter", "snd_die", Wail, sage},
        {"cloneSummonFighter", "k11", Gasp, sageAt(132)},
        {"cloneSummonFighter", "k12", Gasp, sageAt(138)},
        {"cloneSummonFighter", "k13", Shout, sageAt(126)},
        {"cloneSummonFighter", "k14", Gasp, sageAt(144)},
        {"cloneSummonFighter", "k21", Shout, sageAt(134)},
        {"cloneSummonFighter", "k22", Gasp, sageAt(140)},
        {"cloneSummonFighter", "k23", Shout, sageAt(122)},
        {"cloneSummonFighter", "k24", Gasp, sageAt(148)},
        {"cloneSummonFighter", "k31", Shout, sageAt(118)},
        {"cloneSummonFighter", "k32", Shout, sageAt(124)},
        {"cloneSummonFighter", "k33", Shout, sageAt(130)},
        {"cloneSummonFighter", "wu1", Wail, sageAt(110)},
        {"cloneSummonFighter", "wu2", Wail, sageAt(116)},
        {"englishLabelFighter", "snd_hurt1", Gasp, {.pitch = 150, .vowel1 = 640, .vowel2 = 1240, .breath = 0.45}},
        {"waterSwordFighter", "snd_hurt1", Gasp, {.pitch = 128, .vowel1 = 580, .vowel2 = 1120, .breath = 0.5}},
        // The storm duellist: a clipped, reedy tenor.
        {"transformFighter", "snd_hurt1", Gasp, {.pitch = 142, .vowel1 = 610, .vowel2 = 1340, .breath = 0.35}},
        {"transformFighter", "snd_hurt2", Shout, {.pitch = 136, .vowel1 = 680, .vowel2 = 1280, .breath = 0.3}},
        {"transformFighter", "snd_hurt3", Wail, {.pitch = 130, .vowel1 = 560, .vowel2 = 1200, .breath = 0.4}},
        {"transformFighter", "snd_die", Wail, {.pitch = 118, .vowel1 = 520, .vowel2 = 1100, .breath = 0.55}},
        {"standHeroFighter", "rushcry", Shout, {.pitch = 112, .vowel1 = 760, .vowel2 = 1040, .breath = 0.3}},
        {"standHeroFighter", "zh32", Shout, {.pitch = 124, .vowel1 = 700, .vowel2 = 1000, .breath = 0.35}},
        {"standRivalFighter", "rushcry", Shout, {.pitch = 136, .vowel1 = 820, .vowel2 = 1180, .breath = 0.25}},
        // The giant-form fighter: a deep, gravelly mountain monk's voice.
        {"giantFormFighter", "snd_hurt1", Gasp, {.pitch = 92, .vowel1 = 520, .vowel2 = 980, .breath = 0.6}},
        {"giantFormFighter", "snd_hurt2", Shout, {.pitch = 88, .vowel1 = 560, .vowel2 = 1020, .breath = 0.55}},
        {"giantFormFighter", "snd_hurt3", Wail, {.pitch = 84, .vowel1 = 500, .vowel2 = 940, .breath = 0.65}},
        {"cinematicFighter", "hurt2", Gasp, vesperAt(132)},
        {"cinematicFighter", "ultImpact1", Shout, vesperAt(120)},
        {"cinematicFighter", "ultImpact2", Shout, vesperAt(126)},
        {"cinematicFighter", "ultImpact3", Shout, vesperAt(132)},
        {"cinematicFighter", "ultImpact4", Shout, vesperAt(138)},
        {"cinematicFighter", "taunt1", Gasp, vesperAt(145)},
        {"cinematicFighter", "taunt2", Gasp, vesperAt(150)},
        {"cinematicFighter", "taunt3", Gasp, vesperAt(155)},
        {"cinematicFighter", "taunt4", Gasp, vesperAt(160)},
        {"cinematicFighter", "ustk11", Shout, vesperAt(126)},
        {"cinematicFighter", "ustk12", Shout, vesperAt(132)},
        {"cinematicFighter", "ustk21", Wail, vesperAt(118)},
        {"cinematicFighter", "ustk22", Wail, vesperAt(124)},
        {"cinematicFighter", "knock1", Gasp, vesperAt(132)},
        {"cinematicFighter", "knock2", Gasp, vesperAt(136)},
        {"cinematicFighter", "knock3", Gasp, vesperAt(140)},
        {"cinematicFighter", "knock4", Gasp, vesperAt(144)},
        {"cinematicFighter", "knock5", Gasp, vesperAt(148)},
        {"cinematicFighter", "endQuote1", Wail, vesperAt(116)},
        {"cinematicFighter", "endQuote2", Wail, vesperAt(122)},
        {"cinematicFighter", "megaQuote11", Shout, vesperAt(122)},
        {"cinematicFighter", "megaQuote12", Shout, vesperAt(128)},
        {"cinematicFighter", "megaQuote21", Wail, vesperAt(114)},
        {"cinematicFighter", "megaQuote22", Wail, vesperAt(120)},
        {"cinematicFighter", "introQuote1", Shout, vesperAt(124)},
        {"cinematicFighter", "introQuote2", Shout, vesperAt(110)},
        {"cinematicFighter", "desFinSnd", Wail, vesperAt(104)},
        {"gateFighter", "snd_hurt1", Gasp, ember},
        {"gateFighter", "XX1", Shout, emberAt(130)},
        {"gateFighter", "XX2", Shout, emberAt(140)},
        {"gateFighter", "XX3", Shout, emberAt(150)},
        {"gateFighter", "XX4", Shout, emberAt(160)},
        {"gateFighter", "XX5", Wail, emberAt(170)},
        {"gateFighter", "WJ2", Shout, emberAt(145)},
        {"gateFighter", "IYoung", Shout, emberAt(125)},
        {"gateFighter", "IYoung1", Shout, emberAt(118)},
        {"gateFighter", "TMK", Shout, {.pitch = 95, .vowel1 = 480, .vowel2 = 850, .breath = 0.5}},
        {"gateFighter", "VSR", Shout, {.pitch = 210, .vowel1 = 760, .vowel2 = 1400, .breath = 0.3}},
        {"gateFighter", "PIMO", Gasp, {.pitch = 260, .vowel1 = 850, .vowel2 = 1600, .breath = 0.25}},
        {"gateFighter", "QIY", Shout, {.pitch = 180, .vowel1 = 700, .vowel2 = 1250, .breath = 0.35}},
        {"gateFighter", "NEMESIS", Wail, emberAt(110)},
        {"gateFighter", "NONEMESIS", Wail, emberAt(120)},
        {"gateFighter", "NONEMESIS1", Gasp, emberAt(115)},
        {"gateFighter", "NONEMESIS2", Wail, emberAt(128)},
        {"teleportFighter", "fls1", Shout, mist},
        {"teleportFighter", "fls2", Gasp, mist},
        {"teleportFighter", "fls3", Shout, {.pitch = 176, .vowel1 = 660, .vowel2 = 1180, .breath = 0.35}},
        {"teleportFighter", "sl1", Shout, mist},
        {"teleportFighter", "sl2", Gasp, {.pitch = 160, .vowel1 = 620, .vowel2 = 1100, .breath = 0.3}},
        {"teleportFighter", "sl3", Shout, {.pitch = 172, .vowel1 = 680, .vowel2 = 1220, .breath = 0.25}},
        {"stageOverlayFighter", "snd_hurt1", Gasp, starwake},
        // The boss-mode warlord: one deep, rough groan for every hurt.
        {"bossModeFighter", "snd_hurt1", Wail, {.pitch = 92, .vowel1 = 520, .vowel2 = 880, .breath = 0.45}},
        {"twoFormStopFighter", "ah", Gasp, {.pitch = 142, .vowel1 = 560, .vowel2 = 1300, .breath = 0.42}},
        {"twoFormStopFighter", "uh", Wail, {.pitch = 132, .vowel1 = 520, .vowel2 = 1260, .breath = 0.46}},
        // The wall-bounce fighter: a rough, low street brawler's bark.
        {"wallBounceFighter", "snd_hurt", Gasp, {.pitch = 104, .vowel1 = 620, .vowel2 = 1060, .breath = 0.58}},
        {"wallBounceFighter", "snd_hurtfly", Shout, {.pitch = 98, .vowel1 = 680, .vowel2 = 1000, .breath = 0.5}},
        {"wallBounceFighter", "snd_die", Wail, {.pitch = 94, .vowel1 = 560, .vowel2 = 940, .breath = 0.62}},
        // The knife fighter: a clipped, high gasp when hurt, a thin falling cry at the end.
        {"knifeStopFighter", "snd_hurt1", Gasp, {.pitch = 214, .vowel1 = 700, .vowel2 = 1900, .breath = 0.22}},
        {"knifeStopFighter", "snd_hurt2", Wail, {.pitch = 198, .vowel1 = 640, .vowel2 = 1700, .breath = 0.3}},
        // Boyan: a gravelly patrolman's grunt when hurt, a long hoarse groan at the end.
        {"threeFormAtmFighter", "snd_hurt1", Gasp, {.pitch = 112, .vowel1 = 600, .vowel2 = 980, .breath = 0.52}},
        {"threeFormAtmFighter", "snd_hurt2", Wail, {.pitch = 104, .vowel1 = 540, .vowel2 = 900, .breath = 0.56}},
        // The blood-drain fighter: a low, drawn-out nobleman's voice, eight lines of his gloat.
        {"bloodDrainFighter", "summit1", Shout, {.pitch = 102, .vowel1 = 600, .vowel2 = 980, .breath = 0.3}},
        {"bloodDrainFighter", "summit2", Wail, {.pitch = 106, .vowel1 = 620, .vowel2 = 1000, .breath = 0.32}},
        {"bloodDrainFighter", "summit3", Shout, {.pitch = 110, .vowel1 = 640, .vowel2 = 1020, .breath = 0.3}},
        {"bloodDrainFighter", "summit4", Wail, {.pitch = 114, .vowel1 = 660, .vowel2 = 1040, .breath = 0.34}},
        {"bloodDrainFighter", "summit5", Shout, {.pitch = 118, .vowel1 = 680, .vowel2 = 1060, .breath = 0.3}},
        {"bloodDrainFighter", "summit6", Wail, {.pitch = 122, .vowel1 = 700, .vowel2 = 1080, .breath = 0.36}},
        {"bloodDrainFighter", "summit7", Shout, {.pitch = 126, .vowel1 = 720, .vowel2 = 1100, .breath = 0.3}},
        {"bloodDrainFighter", "summit8", Wail, {.pitch = 98, .vowel1 = 560, .vowel2 = 940, .breath = 0.4}},
        // The shield-puppet fighter: a low, stony gasp.
        {"shieldPuppetFighter", "snd_hurt1", Gasp, {.pitch = 104, .vowel1 = 540, .vowel2 = 920, .breath = 0.45}},
        // The ink fighter: a cool, breathy mid voice, clipped when hurt, a long low sigh at the end.
        {"markerIntroFighter", "snd_hurt1", Gasp, {.pitch = 150, .vowel1 = 520, .vowel2 = 1500, .breath = 0.68}},
        {"markerIntroFighter", "snd_hurt2", Shout, {.pitch = 142, .vowel1 = 560, .vowel2 = 1400, .breath = 0.6}},
        {"markerIntroFighter", "snd_die", Wail, {.pitch = 120, .vowel1 = 480, .vowel2 = 1250, .breath = 0.72}},
    };
}

// Returns the tracks as patterns; MusicComposer::compose() turns each into layers and throws if a
// pattern isn't sixteen characters long or an arpeggio digit lies outside 0 to 3. A track lasts
// bars times 240 divided by bpm seconds, so 8 bars at 150 bpm give 12.8 s. All tracks loop except
// "bgm/win.wav", which sets a final chord. Seeds are written by hand here, not derived from the
// path as for the effects, and each track has a different one.
std::vector<MusicRecipe> SoundTable::music() {
    using enum Wave;
    // A hit on steps 0, 4, 8 and 12, which is once on each beat of the bar. At 150 bpm a step
    // lasts 0.1 s, so the kicks fall 0.4 s apart. Several tracks share this string, so editing it
    // changes the drive of all of them.
    const std::string four = "x...x...x...x...";
    // Hits on steps 4 and 12, the second and fourth beats, between the stronger first and third.
    // Each hit becomes two layers in the composer, a noise burst and a short tone. Tracks that
    // want extra snare hits write out their own pattern instead of changing this one.
    const std::string backbeat = "....x.......x...";
    // Every second step, so eight hits a bar, two for each beat. The patterns written as
    // "..x...x...x...x." play just the hits between the beats, which sounds lighter.
    const std::string eighths = "x.x.x.x.x.x.x.x.";
    // Chord roots are semitones from the track's key and may be negative. In the first track the
    // key is 50, so {0, true}, {-4}, {3} and {-2} have roots 50, 46, 53 and 48: D minor, B flat, F
    // and C major. With four chords and eight bars the progression is heard twice; the
    // congratulation track lists eight and goes through them once. A part that a track leaves out
    // is an empty pattern and stays silent, as kick and snare do in the first one. "win" and
    // "winloop" share key and tempo, so the second continues the first without a jolt.
    return {
        {.path = "bgm/loading.wav", .bpm = 100, .bars = 4, .key = 50,
         .progression = {{0, true}, {-4}, {3}, {-2}}, .hat = "..x...x...x...x.", .bass = "r.......f.......",
         .arp = "0.2.3.2.0.2.3.2.", .lead = Triangle, .pad = true, .seed = 101},
        {.path = "bgm/op.wav", .bpm = 140, .bars = 8, .key = 45,
         .progression = {{0, true}, {-4}, {3}, {-2}}, .kick = four, .snare = backbeat, .hat = eighths,
         .bass = "r.r.o.r.r.r.o.f.", .arp = "0123210301232103", .lead = Square, .seed = 102},
        {.path = "bgm/select.wav", .bpm = 128, .bars = 8, .key = 48,
         .progression = {{0}, {7}, {9, true}, {5}}, .kick = "x.....x.x.......", .snare = backbeat,
         .hat = "..x...x...x...x.", .bass = "r...r.f.r...o.f.", .arp = "0.1.2.3.2.1.0.2.", .lead = Saw, .seed = 103},
        {.path = "bgm/continue.wav", .bpm = 90, .bars = 4, .key = 43,
         .progression = {{0, true}, {-4}, {0, true}, {7}}, .kick = "x.......x.......", .hat = "x...x...x...x...",
         .bass = "r.......r...f...", .arp = "0..1..2..3..2...", .lead = Triangle, .pad = true, .seed = 104},
        {.path = "bgm/back.wav", .bpm = 110, .bars = 8, .key = 53,
         .progression = {{0}, {9, true}, {5}, {7}}, .kick = "x.......x.......", .snare = backbeat, .hat = eighths,
         .bass = "r...f...o...f...", .arp = "0.2.1.3.0.2.1.3.", .lead = Triangle, .pad = true, .seed = 105},
        {.path = "bgm/congratulation.wav", .bpm = 120, .bars = 8, .key = 50,
         .progression = {{0}, {5}, {7}, {0}, {9, true}, {5}, {7}, {0}}, .kick = four, .snare = "....x.......x.x.",
         .hat = eighths, .bass = "r.r.f.f.o.o.f.f.", .arp = "0123012301230123", .lead = Square, .pad = true,
         .seed = 106},
        // Played once; the looping "winloop" takes over 6.5 s later: 3 bars at 150 bpm and
        // the held chord make exactly that.
        {.path = "bgm/win.wav", .bpm = 150, .bars = 3, .key = 48, .progression = {{0}, {5}, {7}}, .kick = four,
         .snare = backbeat, .hat = eighths, .bass = "r...f...o...f...", .arp = "0.1.2.3.0.1.2.3.", .lead = Square,
         .pad = true, .finalChord = 1.7, .seed = 107},
        {.path = "bgm/winloop.wav", .bpm = 150, .bars = 4, .key = 48,
         .progression = {{0}, {9, true}, {5}, {7}}, .kick = four, .snare = backbeat, .hat = eighths,
         .bass = "r...f...o...f...", .arp = "0.2.1.3.0.2.1.3.", .lead = Square, .pad = true, .seed = 108},
        // Fight music for the stages.
        {.path = "bgm/fight1.wav", .bpm = 150, .bars = 8, .key = 40,
         .progression = {{0, true}, {-4}, {-2}, {0, true}}, .kick = "x..x..x.x..x..x.", .snare = backbeat,
         .hat = eighths, .bass = "r.ro.r.or.ro.r.f", .arp = "0.2.3.2.0.2.3.2.", .lead = Saw, .seed = 109},
        {.path = "bgm/fight2.wav", .bpm = 136, .bars = 8, .key = 45,
         .progression = {{0, true}, {-2}, {-4}, {7}}, .kick = "x.......x.x.....", .snare = backbeat,
         .hat = "x.xxx.xxx.xxx.xx", .bass = "r.r.r.r.f.f.o.o.", .arp = "0.1.2.0.1.2.0.1.", .lead = Square,
         .seed = 110},
        {.path = "bgm/fight3.wav", .bpm = 160, .bars = 8, .key = 38,
         .progression = {{0, true}, {-4}, {-2}, {7}}, .kick = four, .snare = "....x..x....x...",
         .hat = "..x...x...x...x.", .bass = "rorororororororo", .arp = "0.3.2.3.1.3.2.3.", .lead = Saw, .seed = 111},
        // The harbour at night: a slow minor swing under a soft pad.
        {.path = "bgm/fight4.wav", .bpm = 118, .bars = 8, .key = 43,
         .progression = {{0, true}, {8}, {3}, {10}}, .kick = "x.....x...x.....", .snare = backbeat,
         .hat = "x.x.x.xxx.x.x.xx", .bass = "r..r..f.r..r..o.", .arp = "0..2..3.1..2..3.", .lead = Triangle,
         .pad = true, .seed = 112},
        // The snowy pass: bright and quick, a bell-like square over a driving bass.
        {.path = "bgm/fight5.wav", .bpm = 144, .bars = 8, .key = 50,
         .progression = {{0, true}, {-2}, {-4}, {-5}}, .kick = four, .snare = backbeat, .hat = eighths,
         .bass = "r.r.r.o.r.r.f.o.", .arp = "3.2.0.2.3.2.1.2.", .lead = Square, .pad = true, .seed = 113},
        // The temple court: a steady march of open fifths and a sawtooth lead.
        {.path = "bgm/fight6.wav", .bpm = 132, .bars = 8, .key = 45,
         .progression = {{0, true}, {5, true}, {3}, {7}}, .kick = "x...x...x.x.x...", .snare = "....x.......x..x",
         .hat = "..x...x...x...x.", .bass = "r.f.r.f.o.f.r.f.", .arp = "0.2.3.2.1.2.3.0.", .lead = Saw, .seed = 114},
    };
}

}  // namespace soundgen
