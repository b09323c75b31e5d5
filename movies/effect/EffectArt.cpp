/*
 * Holds the recipes of the game's hit, guard, dust, super and status effects, each as a frame
 * count, optional frame labels and a function that draws one frame with a Pen. Small makers such
 * as `spark`, `guard` and `dust` turn a few numbers into such a recipe, `book` files the results
 * under their symbol names, and `EffectArt::of` looks one up. The pictures depend only on the
 * frame and progress passed in, with no state and no random numbers, so the same frame looks the
 * same whenever it is drawn. Frames count from 1.
 */
#include "EffectArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace fx {

namespace {

constexpr uint32_t WHITE = 0xFFFFFF, YELLOW = 0xFFE45C, ORANGE = 0xFF8A1E, RED = 0xE0301E, CYAN = 0x7FE8FF,
                   BLUE = 0x3C7CFF, VIOLET = 0x9A5CFF, ICE = 0xBFF2FF, PURPLE = 0x8288D2, DUST = 0xC9B894,
                   SMOKE = 0x9A948C, GREEN = 0x5CFF9A, GOLD = 0xFFC83C;

// Quick at first and slow at the end: halfway, at t = 0.5, it has already reached 0.75. Sizes use
// it so that an effect leaps out and then settles, while `fade` takes the light away evenly.
double grow(double t) { return 1 - (1 - t) * (1 - t); }
double fade(double t) { return 1 - t; }
// Repeats exactly after `period` frames, so a looping effect must use a period that fits its loop.
double wave(int f, double period) { return std::sin(f * 2 * std::numbers::pi / period); }

using Paint = std::function<void(Pen&, int, double)>;

// Takes the labels last so that most makers can leave them out. The makers' paint functions
// capture by copy, because they are kept and run long after the maker's own arguments are gone.
EffectArt art(int shown, Paint paint, std::vector<std::pair<int, std::string>> labels = {}) {
    return {shown, std::move(labels), std::move(paint)};
}

// A bright star burst that grows and fades; its third frame is held once, so the fourth
// is the same picture.
EffectArt spark(int shown, uint32_t core, uint32_t light, int rays, double radius, bool withRing) {
    return art(shown, [=](Pen& p, int f, double) {
        // Frames 3 and 4 both give 3, and later frames run one behind. With shown = 7, frame 7
        // counts as 6 and t ends at 5/6, so the last picture is faint but not empty.
        const int held = f >= 4 ? f - 1 : f;
        const double t = double(held - 1) / (shown - 1), g = grow(t);
        p.glow(0, 0, radius * (0.5 + 0.7 * g), light, 0.9 * fade(t));
        p.star(0, 0, rays, radius * 0.12 * (0.5 + g), radius * (0.35 + 0.85 * g), 12, core, 1 - 0.85 * t);
        // The small white star is turned by half the gap between rays, 22.5 degrees for 8 rays, so
        // that its points show between those of the large one.
        p.star(0, 0, rays, radius * 0.08, radius * (0.2 + 0.4 * g), 12 + 180.0 / rays, WHITE, fade(t));
        if (withRing) p.ring(0, 0, radius * (0.4 + g), 1 + 4 * fade(t), light, fade(t));
        p.disc(0, 0, radius * 0.16 * fade(t), WHITE, 1);
    });
}

// One or two crescent blades cutting across the point of the hit.
EffectArt cut(int shown, bool cross, double length) {
    return art(shown, [=](Pen& p, int, double t) {
        // The blade thins from about 9 to 1.5 for a length of 110; the added 1.5 keeps it from
        // vanishing before its opacity does.
        const double g = grow(t), w = length * 0.07 * fade(t) + 1.5;
        p.glow(0, 0, length * 0.45 * (0.6 + g), CYAN, 0.6 * fade(t));
        for (double angle : cross ? std::vector<double>{-35, 35} : std::vector<double>{-28}) {
            p.slash(0, 0, angle, length * (0.4 + 0.8 * g), w * 1.6, CYAN, fade(t));
            // Shorter and narrower than the cyan blade beneath it, so that a coloured edge stays
            // visible all round.
            p.slash(0, 0, angle, length * (0.35 + 0.75 * g), w * 0.7, WHITE, fade(t));
        }
        if (cross) p.star(0, 0, 8, 4, length * 0.3 * g, 0, WHITE, fade(t));
    });
}

// A spark in an element's colours with its particles: flames, ice shards or bolts.
EffectArt element(char kind) {
    return art(10, [=](Pen& p, int f, double t) {
        const double g = grow(t), r = 70;
        // Only 'f' and 'i' are tested; any other letter gets the shock colours here and the bolts
        // below.
        const uint32_t light = kind == 'f' ? ORANGE : kind == 'i' ? ICE : PURPLE;
        const uint32_t core = kind == 'f' ? YELLOW : kind == 'i' ? WHITE : VIOLET;
        p.glow(0, 0, r * (0.6 + 0.8 * g), light, 0.9 * fade(t));
        for (int i = 0; i < 8; ++i) {
            // Eight directions 45 degrees apart; the 20 degree turn keeps them off the straight
            // axes.
            const double a = i * 45 + 20;
            if (kind == 'f') {
                const double x = std::cos(a * std::numbers::pi / 180) * r * 0.6 * g;
                const double y = std::sin(a * std::numbers::pi / 180) * r * 0.4 * g;
                // Flames spread less in height than in width, 0.4 against 0.6 of the radius, and
                // stay upright instead of pointing outward.
                p.flame(x, y + 10, 16 * fade(t) + 6, 40 * (0.4 + g) * fade(t), i % 2 ? RED : ORANGE, fade(t));
            } else if (kind == 'i') {
                p.shard(0, 0, a, r * (0.4 + 0.9 * g), 12 * fade(t) + 3, i % 2 ? ICE : CYAN, fade(t));
            } else {
                const double c = std::cos(a * std::numbers::pi / 180), s = std::sin(a * std::numbers::pi / 180);
                // The frame is part of the seed, so the bolt takes a new shape each frame. Both
                // calls must use the same seed, or the thin white core would leave its violet
                // bolt.
                p.bolt(c * 8, s * 8, c * r * (0.5 + g), s * r * (0.5 + g), 5, unsigned(f * 31 + i), 3, VIOLET, fade(t));
                p.bolt(c * 8, s * 8, c * r * (0.5 + g), s * r * (0.5 + g), 5, unsigned(f * 31 + i), 1, WHITE, fade(t));
            }
        }
        p.star(0, 0, 10, r * 0.1, r * (0.3 + 0.7 * g), 0, core, fade(t));
        p.disc(0, 0, r * 0.15 * fade(t), WHITE, 1);
    });
}

// A shield flash facing the attacker (drawn for an attacker standing to the left), with
// particles of the guarded kind: 'k' blade sparks, 'f' flames, 'i' shards, 'd' bolts.
EffectArt guard(int shown, uint32_t color, double radius, bool heavy, char particles) {
    return art(shown, [=](Pen& p, int f, double t) {
        const double g = grow(t), r = radius * (0.6 + 0.5 * g);
        p.glowEllipse(-r * 0.35, 0, r * 0.55, r * 1.05, color, 0.7 * fade(t));
        // 180 degrees points left, so the arc from 125 to 235 is centred on the attacker's side.
        // The inner and heavy arcs are narrower but share that centre.
        p.arc(0, 0, r, 125, 235, 3 + 6 * fade(t), color, fade(t));
        p.arc(0, 0, r * 0.92, 135, 225, 1 + 2 * fade(t), WHITE, fade(t));
        if (heavy) p.arc(0, 0, r * 1.3, 140, 220, 2 + 4 * fade(t), color, 0.8 * fade(t));
        // A space means no particles. Otherwise four are placed at 150, 170, 190 and 210 degrees,
        // evenly about the same centre.
        for (int i = 0; i < 4 && particles != ' '; ++i) {
            const double a = 150 + i * 20, c = std::cos(a * std::numbers::pi / 180), s = std::sin(a * std::numbers::pi / 180);
            const double d = r * (1 + 0.5 * g);
            switch (particles) {
                case 'k': p.line(c * r, s * r, c * d, s * d, 2, WHITE, fade(t)); break;
                case 'f': p.flame(c * d, s * d, 10, 22 * fade(t) + 4, i % 2 ? RED : ORANGE, fade(t)); break;
                case 'i': p.shard(c * r, s * r, a, r * 0.5 * g + 6, 8, ICE, fade(t)); break;
                default: p.bolt(c * r, s * r, c * d, s * d, 3, unsigned(f * 7 + i), 2, WHITE, fade(t)); break;
            }
        }
    });
}

// Dust puffs at the feet (origin on the floor) spreading to both sides, or behind a dash
// when `behind`.
EffectArt dust(int shown, uint32_t color, int puffs, double spread, double size, double rise, bool behind,
               int emptyAtStart = 0) {
    return art(shown, [=](Pen& p, int f, double) {
        // The blank frames come off the progress too: with 12 frames and 2 blank ones, frame 3
        // starts at t = 0 and frame 12 reaches 0.9.
        if (f <= emptyAtStart) return;
        const double t = double(f - 1 - emptyAtStart) / (shown - emptyAtStart), g = grow(t);
        for (int i = 0; i < puffs; ++i) {
            const double side = behind ? -1 : (i % 2 ? 1 : -1);
            // Whole-number division pairs the puffs left and right: six get ranks 0, 0, 1/3, 1/3,
            // 2/3 and 2/3. The `max` avoids dividing by zero for a single puff. Behind a dash each
            // puff has its own rank.
            const double rank = behind ? double(i) / puffs : double(i / 2) / std::max(1, puffs / 2);
            const double x = side * spread * (0.2 + 0.8 * g) * (0.4 + rank);
            // Puffs farther out rise less, which makes the cloud low at its edges.
            const double y = -size * 0.6 - rise * g * (1 - 0.5 * rank);
            // The remainder gives uneven but repeatable sizes: the first five factors are 0.75,
            // 0.91, 1.07, 0.83 and 0.99.
            const double r = size * (0.5 + 0.7 * g) * (0.75 + 0.08 * (i * 37 % 5));
            p.disc(x, y, r, color, 0.85 * fade(t));
        }
        if (behind)
            for (int i = 0; i < 3; ++i)
                p.line(-10 - 30 * g, -20 - i * 18.0, -40 - 90 * g, -20 - i * 18.0, 2, WHITE, 0.7 * fade(t));
    });
}

// A flat ring on the floor under an air jump or around an air dash.
EffectArt airRing(int shown, bool dash) {
    return art(shown, [=](Pen& p, int, double t) {
        // One width serves both forms: a dash stands the ring upright at body height, a jump lays
        // it flat at the origin.
        const double g = grow(t), rx = 14 + 60 * g;
        if (dash) {
            p.ellipseRing(-20, -50, rx * 0.35, rx * 0.9, 2 + 4 * fade(t), WHITE, fade(t));
            for (int i = 0; i < 4; ++i)
                p.line(-20 - 30 * g, -80 + i * 20.0, -60 - 110 * g, -80 + i * 20.0, 2, CYAN, 0.8 * fade(t));
        } else {
            p.glowEllipse(0, 0, rx, rx * 0.3, CYAN, 0.6 * fade(t));
            p.ellipseRing(0, 0, rx, rx * 0.3, 1 + 4 * fade(t), WHITE, fade(t));
        }
    });
}

// A big light burst with many thin rays: the flash of a super move.
EffectArt superFlash(int shown, uint32_t core, uint32_t light, int rays, double radius, bool twoRings) {
    return art(shown, [=](Pen& p, int f, double t) {
        const double g = grow(t);
        p.glow(0, 0, radius * (0.4 + 0.8 * g), light, 0.85 * fade(t));
        // The rays turn 4 degrees a frame and end at 1.6 times the radius, well outside the rings.
        p.star(0, 0, rays, radius * 0.1, radius * (0.5 + 1.1 * g), f * 4.0, core, 0.9 * fade(t));
        p.ring(0, 0, radius * (0.25 + g), 1 + 6 * fade(t), light, fade(t));
        if (twoRings) p.ring(0, 0, radius * (0.1 + 0.7 * g), 1 + 3 * fade(t), WHITE, fade(t));
        p.disc(0, 0, radius * 0.2 * fade(t), WHITE, 1);
    });
}

// Puffs circling the body (origin at the feet): an assist arriving or leaving.
EffectArt swirl(uint32_t color, uint32_t edge) {
    return art(10, [=](Pen& p, int f, double t) {
        const double g = grow(t);
        for (int i = 0; i < 8; ++i) {
            // The ring of puffs turns 30 degrees a frame while it widens from 28 to 62; the factor
            // 1.3 below stretches it to the height of a body.
            const double a = (i * 45 + f * 30) * std::numbers::pi / 180, r = 28 + 34 * g;
            p.disc(std::cos(a) * r, -60 + std::sin(a) * r * 1.3, 12 + 10 * g, color, 0.85 * fade(t));
        }
        p.ellipseRing(0, -60, 40 + 30 * g, 60 + 40 * g, 2 + 3 * fade(t), edge, fade(t));
    });
}

// A burst of smoke around the body: the substitution.
EffectArt smokeBurst(int shown, int puffs, double spread) {
    return art(shown, [=](Pen& p, int, double t) {
        const double g = grow(t);
        for (int i = 0; i < puffs; ++i) {
            // Divides the full circle by the number of puffs, so any count above zero spreads
            // evenly.
            const double a = (i * 360.0 / puffs + 10) * std::numbers::pi / 180;
            p.disc(std::cos(a) * spread * g, -60 + std::sin(a) * spread * 1.2 * g, 16 + 16 * g, i % 2 ? WHITE : 0xDADADA,
                   0.9 * fade(t));
        }
        p.disc(0, -60, 22 * fade(t) + 4, WHITE, fade(t));
    });
}

// Energy gathering into the body, or bursting out of it.
EffectArt energy(bool burst) {
    return art(12, [=](Pen& p, int f, double t) {
        const double g = grow(t);
        if (burst) {
            p.glow(0, -60, 60 + 120 * g, CYAN, 0.8 * fade(t));
            p.ring(0, -60, 40 + 220 * g, 2 + 12 * fade(t), CYAN, fade(t));
            p.ring(0, -60, 30 + 160 * g, 1 + 5 * fade(t), WHITE, fade(t));
            p.star(0, -60, 12, 10, 60 + 160 * g, f * 3.0, WHITE, 0.8 * fade(t));
        } else {
            // Gathering runs the other way from most effects here: the light grows stronger with
            // t, so it is brightest when it ends.
            p.glow(0, -60, 20 + 50 * t, BLUE, 0.4 + 0.5 * t);
            // The two rings close in from 152 to 12 and from 182 to 42, the inner white and the
            // outer cyan.
            for (int k = 0; k < 2; ++k) p.ring(0, -60, 140 * (1 - g) + 12 + k * 30, 2 + 3 * t, k ? CYAN : WHITE, 0.3 + 0.6 * t);
        }
    });
}

// The fire, ice and shock overlays that cover a struck fighter: one frame of onset, six
// frames that repeat up to "loop", the "finish" frame, then three frames fading out.
EffectArt overlay(char kind) {
    return art(
        11,
        [=](Pen& p, int f, double) {
            // Frames 2 to 7 give phases 0 to 5, so going from "loop" at 7 back to 2 continues the
            // movement. Frame 8 gives 0 again, and the fading frames stay on that picture.
            const int phase = f == 1 ? 0 : f <= 8 ? (f - 2) % 6 : 0;
            // Half strength at the onset, full through frame 8, then 0.75, 0.5 and 0.25; it does
            // not reach zero within the effect.
            const double a = f == 1 ? 0.5 : f <= 8 ? 1 : 1 - (f - 8) / 4.0;
            if (kind == 'f') {
                p.glowEllipse(0, -50, 45, 70, ORANGE, 0.45 * a);
                for (int i = 0; i < 5; ++i) {
                    // The period of 6 equals the number of phases, which closes the loop; the
                    // shift of 2 per flame keeps neighbours from swaying together. Heights run
                    // from about 31 to 69 at full strength.
                    const double x = -32 + i * 16, h = (50 + 22 * wave(phase + i * 2, 6)) * (0.6 + 0.4 * a);
                    p.flame(x, -(i % 2) * 20.0, 22, h, RED, 0.85 * a);
                    p.flame(x, -(i % 2) * 20.0, 12, h * 0.6, YELLOW, 0.9 * a);
                }
            } else if (kind == 'i') {
                p.rect(-34, -112, 68, 112, ICE, 0.35 * a);
                for (int i = 0; i < 6; ++i) p.shard(-34 + i * 13.6, 0, -90 + (i % 3 - 1) * 15, 40 + 10 * (i % 2), 12, WHITE, 0.7 * a);
                // A streak of light slides down the ice, 16 a phase, and starts again at the top
                // with each loop.
                p.line(-30, -100 + phase * 16.0, 30, -110 + phase * 16.0, 3, WHITE, 0.8 * a);
            } else {
                p.glowEllipse(0, -55, 42, 70, PURPLE, 0.5 * a);
                for (int i = 0; i < 4; ++i) {
                    // Seeded by the phase, not the frame, so the bolts repeat with the loop; the
                    // white core shares the seed to stay on its violet bolt.
                    const unsigned seed = unsigned(phase * 13 + i * 5 + 1);
                    p.bolt(-36 + i * 24, -110, -30 + i * 20, 0, 6, seed, 3, VIOLET, a);
                    p.bolt(-36 + i * 24, -110, -30 + i * 20, 0, 6, seed, 1, WHITE, a);
                }
            }
        },
        {{7, "loop"}, {8, "finish"}});
}

// A buff starting: a ring rising up the body with streaks.
EffectArt buffBurst(uint32_t color) {
    return art(10, [=](Pen& p, int, double t) {
        const double g = grow(t);
        p.glowEllipse(0, -55, 42, 20 + 60 * g, color, 0.6 * fade(t));
        // Climbs from the feet to 110 above them, while the streaks below stretch from 30 to 70
        // long.
        p.ellipseRing(0, -110 * g, 46, 14, 1 + 5 * fade(t), color, fade(t));
        for (int i = 0; i < 5; ++i)
            p.line(-32 + i * 16, -20 - 70 * g, -32 + i * 16, -50 - 110 * g, 2, WHITE, 0.8 * fade(t));
    });
}

// A buff's aura around the body, pulsing, with motes rising; it starts over at its end.
EffectArt aura(uint32_t color) {
    return art(8, [=](Pen& p, int f, double) {
        // One full pulse in the effect's 8 frames, so starting over shows no break.
        const double pulse = wave(f, 8);
        p.glowEllipse(0, -55, 40 + 4 * pulse, 66 + 4 * pulse, color, 0.6);
        for (int i = 0; i < 4; ++i) {
            // Each mote climbs 14 a frame and wraps at 112, which is exactly 8 frames; they start
            // 28 apart. Frame 8 puts the first back at 0, and frame 1 carries on at 14.
            const double y = -double((f * 14 + i * 28) % 112);
            // Opacity falls from 0.9 at the feet to nothing at the top, which hides the wrap.
            p.disc(-27 + i * 18, y, 3, WHITE, 0.9 * (1 + y / 112));
        }
    });
}

// The knock-out background: dark red rays turning around the screen's centre, each
// picture held for two frames.
EffectArt knockOutBackground() {
    return art(8, [](Pen& p, int f, double) {
        // Whole-number division gives 0, 0, 1, 1 up to 3, 3, so the rays turn 3 degrees every
        // second frame.
        const int step = (f - 1) / 2;
        p.rect(0, 0, 800, 600, 0x1A0000, 1);
        p.glow(400, 300, 260, 0x802010, 0.8);
        for (int i = 0; i < 36; ++i) {
            const double a = (i * 10 + step * 3) * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
            // Each ray ends a little inside the screen's edge.
            const double reach = std::min(std::abs(c) > 1e-9 ? 396 / std::abs(c) : 1e9, std::abs(s) > 1e-9 ? 296 / std::abs(s) : 1e9);
            // The nearer edge sets the length: straight right, the reach is 396 and the ray ends
            // at x = 796, while the zero sine counts as out of range.
            p.line(400 + c * 110, 300 + s * 110, 400 + c * reach, 300 + s * reach, i % 2 ? 5 : 2, i % 2 ? 0x901818 : 0xFF6030, 0.8);
        }
    });
}

// The names are the lookup keys and must stay exactly as callers spell them, upper and lower case
// included. `std::less<>` lets a string_view be looked up without making a string first.
std::map<std::string, EffectArt, std::less<>> book() {
    return {
        {"XG_qdj", spark(7, YELLOW, ORANGE, 8, 48, false)},
        {"XG_qdjx", spark(10, YELLOW, ORANGE, 12, 82, true)},
        {"XG_mfdj", spark(7, CYAN, BLUE, 8, 50, true)},
        {"XG_mfdjx", spark(10, CYAN, VIOLET, 12, 86, true)},
        {"XG_kan2", cut(7, false, 110)},
        {"XG_kanx2", cut(10, true, 150)},
        {"XG_fire", element('f')},
        {"XG_ice", element('i')},
        {"XG_leidian", element('d')},
        {"xg_catch_hit", spark(6, GOLD, ORANGE, 6, 44, true)},
        {"xg_hitover", superFlash(12, WHITE, YELLOW, 20, 150, false)},
        {"XG_fyq", guard(7, CYAN, 46, false, ' ')},
        {"XG_fyqx", guard(9, CYAN, 62, true, ' ')},
        {"XG_mffy", guard(7, VIOLET, 48, false, ' ')},
        {"XG_mffyx", guard(9, VIOLET, 64, true, ' ')},
        {"XG_fykan", guard(7, WHITE, 46, false, 'k')},
        {"XG_fykanx", guard(9, WHITE, 62, true, 'k')},
        {"XG_fire_fy", guard(9, ORANGE, 62, true, 'f')},
        {"XG_ice_fy", guard(9, ICE, 62, true, 'i')},
        {"XG_dian_fy", guard(9, PURPLE, 62, true, 'd')},
        {"XG_jump", dust(8, DUST, 4, 50, 14, 12, false)},
        {"XG_jump_air", airRing(7, false)},
        {"XG_luodi", dust(8, DUST, 6, 70, 14, 8, false)},
        {"XG_hitfloor", dust(9, DUST, 6, 80, 18, 18, false)},
        {"xg_hitfloor_low", dust(7, DUST, 4, 55, 12, 10, false)},
        {"xg_hitfllor_heavy", dust(12, DUST, 8, 120, 24, 30, false)},
        {"xg_hitfloor_yan", dust(12, SMOKE, 6, 90, 26, 60, false, 2)},
        {"XG_rush", dust(8, DUST, 4, 70, 12, 10, true)},
        {"XG_rush_air", airRing(7, true)},
        {"XG_bs", superFlash(12, WHITE, GOLD, 16, 120, false)},
        {"XG_cbs", superFlash(14, GOLD, RED, 24, 160, true)},
        {"XG_fz_velth_mc", swirl(0xD8F0FF, CYAN)},
        {"XG_fz_ombrin_mc", swirl(0x4A2A6A, VIOLET)},
        {"XG_tishen", smokeBurst(10, 9, 44)},
        {"XG_tishen2", smokeBurst(8, 6, 28)},
        {"XG_bsq", energy(false)},
        {"XG_baoqi", energy(true)},
        {"XG_ghost_step", art(8, [](Pen& p, int, double t) {
             p.glowEllipse(0, -4, 26, 9, CYAN, 0.9 * fade(t));
             p.glowEllipse(0, -40 - 30 * t, 10, 24, BLUE, 0.5 * fade(t));
         })},
        {"kobg_effect_mc", knockOutBackground()},
        {"xg_fire_ing", overlay('f')},
        {"xg_ice_ing", overlay('i')},
        {"xg_dian_ing", overlay('d')},
        {"xg_buff_effect_speed", buffBurst(GREEN)},
        {"xg_buff_effect_power", buffBurst(RED)},
        {"xg_buff_effect_defense", buffBurst(BLUE)},
        {"xg_buff_speed", aura(GREEN)},
        {"xg_buff_power", aura(ORANGE)},
        {"xg_buff_defense", aura(BLUE)},
    };
}

}  // namespace

EffectArt EffectArt::of(std::string_view symbol) {
    // The whole book is built for each call and dropped on return, so the result is a copy that
    // owns its paint function. A caller that needs an effect often does better to keep it.
    auto all = book();
    auto it = all.find(symbol);
    // An unknown name gives a default EffectArt, not an error, so a misspelt symbol shows up only
    // in what is drawn.
    return it == all.end() ? EffectArt{} : it->second;
}

}  // namespace fx
