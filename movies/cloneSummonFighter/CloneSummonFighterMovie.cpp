/*
 * Fills the movie's symbol table at construction: scripted clips first, then the effect clips
 * described by a table, and the root class at the end.
 */
#include "CloneSummonFighterMovie.h"

#include "CloneClip.h"
#include "CloneSummonRoot.h"
#include "EffectClip.h"
#include "GolemClip.h"
#include "SummonClip.h"
#include "SummonLook.h"

namespace cloneSummonFighter {

CloneSummonFighterMovie::CloneSummonFighterMovie() : LinkedMovie("cloneSummonFighter::") {
    symbol<SummonClip>();
    symbol<GolemClip>();
    symbol<CloneClip>();
    // The same class gets a second name here, because the clone's root asks for its clip as
    // "cloneMc" and not by class name.
    linked<CloneClip>("cloneMc");
    for (const char* v : {"snd_hurt", "snd_fly", "snd_die", "k11", "k12", "k13", "k14", "k21", "k22", "k23", "k24", "k31",
                          "k32", "k33", "wu1", "wu2"})
        voice(v);
    cloneSummonSymbols(*this);
    // The small effect clips no other piece scripts; a clip registered above keeps its name.
    for (auto& [instance, look] : EffectClip::looks())
        linked(instance, [look = look] { return rt::DisplayObjectPtr(rt::make<EffectClip>(look)); });
    rootClass<CloneSummonRoot>();
}

}  // namespace cloneSummonFighter

RT_MOVIE(cloneSummonFighter::CloneSummonFighterMovie)
