/*
 * Registers the clips that the character clip asks for by name, along with the faces, a voice and
 * the root. Scripted clips go in first, then a hand-built whirlwind, and last a loop that fills
 * the remaining launch names with plain marks. That order matters because an earlier registration
 * keeps its name. The table of looks feeds the last loop alone.
 */
#include "EnglishLabelFighterMovie.h"

#include <map>

#include "EffectClip.h"
#include "EnglishClip.h"
#include "EnglishLook.h"
#include "EnglishRoot.h"
#include "HaltClip.h"
#include "SkillTwoCoolDown.h"
#include "SparkClip.h"
#include "WallClip.h"
#include "ZhaoOneCoolDown.h"

namespace englishLabelFighter {

using K = kit::Mark::Kind;
using L = EnglishLook;

namespace {

// The look of each launched clip that no scripted clip stands for: a mark over its frames.
const std::map<std::string, kit::MarkEffect>& plainEffects() {
    // An entry here takes effect only if its name is also in `launchedNames` and nothing
    // registered it earlier. Entries that give no `frames` use the default length of the mark.
    static const std::map<std::string, kit::MarkEffect> effects{
        {"WK", {.mark = K::Smoke, .color = 0x8A8098, .size = 40}},
        {"DD", {.mark = K::Smoke, .color = 0x8A8098, .size = 70}},
        {"DD2", {.mark = K::Wind, .color = L::shadowColor, .size = 80}},
        {"TT", {.mark = K::Wind, .color = L::bladeColor, .size = 60}},
        {"shen2", {.mark = K::Shadow, .color = L::shadowColor, .size = 120, .frames = 60}},
        {"DDK", {.mark = K::Blast, .color = L::shadowColor, .size = 110}},
        {"floor", {.toBack = true, .mark = K::Crack, .color = 0x7A6A88, .size = 120}},
        {"FA", {.mark = K::Blast, .color = L::bladeColor, .size = 80}},
        {"smoke", {.mark = K::Smoke, .color = 0x8A8098, .size = 110}},
        {"FT", {.mark = K::Smoke, .color = 0x8A8098, .size = 60}},
        {"fer", {.mark = K::Shadow, .color = L::shadowColor, .size = 90}},
        {"Fx", {.mark = K::Spark, .color = L::petalColor, .size = 70}},
    };
    return effects;
}

}  // namespace

const std::vector<std::string>& EnglishLabelFighterMovie::launchedNames() {
    // The filling loop reads this list, so a newly launched name belongs here unless it is
    // registered directly, as "U", "cd" and "cd2" are.
    static const std::vector<std::string> names{
        "WK",     "DD",   "DD2", "TT",     "TT2R",    "shen2", "DDK",     "May",     "floor",      "FA",   "Screen2", "Screen3", "DTR",
        "fugr",   "rock", "smoke", "FT",   "FF",      "fer",   "Fx",      "Stellar", "Spring",     "dug",  "DED",     "slash",   "Wave",
        "Vortex", "pht",  "dan", "Meteor", "DDHR",    "Strings", "GFY",   "TRT",     "Maidens",    "petal_chan", "DDHS", "Purple"};
    return names;
}

EnglishLabelFighterMovie::EnglishLabelFighterMovie() : LinkedMovie("englishLabelFighter::linked::") {
    symbol<EnglishClip>();
    linked<HaltClip>("U");
    linked<SkillTwoCoolDown>("cd2");
    linked<ZhaoOneCoolDown>("cd");
    for (const char* wall : {"wall", "wall1"}) symbol<kit::WallClip>(std::string("englishLabelFighter::") + wall);
    symbol<kit::SparkClip>("xiao");
    // Must run before the filling loop, or plain effects would take the names of the scripted
    // clips.
    englishSymbols(*this);
    // The meteor super's whirlwind: the four super hits no scripted clip carries.
    linked("FF", [] {
        // The four boxes share one area, x -20 to 180 and y -140 to 0, and leave gaps between
        // their frames, so the hits come one after another within the 34 frames.
        kit::Effect e = kit::Effect::marked({.mark = K::Wind, .color = L::shadowColor, .size = 70, .frames = 34}, L::shadowColor);
        const rt::Rectangle ahead{-20, -140, 200, 140};
        e.boxes = {{"cbs1atm", 6, 9, ahead}, {"cbs2atm", 12, 14, ahead}, {"cbs3atm", 16, 18, ahead}, {"cbsatm", 20, 22, ahead}};
        return rt::DisplayObjectPtr(rt::make<kit::EffectClip>(e));
    });
    // Every launched name left: a plain effect clip (a name registered above keeps its clip).
    for (const auto& name : launchedNames()) {
        auto it = plainEffects().find(name);
        // A name without an entry gets a shadow mark of size 90, so no launch name in the list is
        // left without a clip.
        const kit::Effect look = kit::Effect::marked(
            it != plainEffects().end() ? it->second : kit::MarkEffect{.mark = K::Shadow, .color = L::shadowColor, .size = 90}, L::shadowColor);
        // The look is captured by value because the local one ends with this turn of the loop,
        // while the maker is called later for new clips.
        linked(name, [look] { return rt::DisplayObjectPtr(rt::make<kit::EffectClip>(look)); });
    }
    // The loop variable hides the method of the same name, hence the explicit `this->`.
    for (const char* face : {"bsface1", "bsface2", "bsface3", "bsface4"}) this->face(face, EnglishLook::figure);
    voice("snd_hurt1");
    rootClass<EnglishRoot>();
}

}  // namespace englishLabelFighter

RT_MOVIE(englishLabelFighter::EnglishLabelFighterMovie)
