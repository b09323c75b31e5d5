/*
 * Fills the effect library's class space by registering one class per effect picture and per
 * sound, then the portrait panel and the root class. The registered types differ only in their
 * template string, which serves both as the class name and as the key to the content. An effect
 * looks up its placeholder art by that string, and a sound builds its file path from it. The
 * lookup happens when an instance is constructed, so a wrong name still compiles and shows up only
 * as an empty clip or a silent sound.
 */
#include "EffectMovie.h"

#include "BishaFacePanel.h"
#include "EffectLibraryRoot.h"
#include "EffectSymbol.h"
#include "SoundSymbol.h"

namespace fx {

EffectMovie::EffectMovie() {
    // SymbolName drops the terminating zero from the literal: "XG_bs" is an array of 6 characters
    // and gives a class name of 5.
    symbol<EffectSymbol<"XG_bs">>();
    symbol<EffectSymbol<"XG_cbs">>();
    symbol<EffectSymbol<"XG_rush">>();
    symbol<EffectSymbol<"XG_rush_air">>();
    symbol<EffectSymbol<"XG_jump">>();
    symbol<EffectSymbol<"XG_jump_air">>();
    symbol<EffectSymbol<"XG_luodi">>();
    symbol<EffectSymbol<"XG_hitfloor">>();
    // The prefix appears in upper and lower case, and the strings are used exactly as written. A
    // change of case or spelling makes another class name and another art key, so it has to be
    // made wherever the name is used.
    symbol<EffectSymbol<"xg_hitfloor_low">>();
    symbol<EffectSymbol<"xg_hitfllor_heavy">>();
    symbol<EffectSymbol<"xg_hitfloor_yan">>();
    symbol<EffectSymbol<"xg_hitover">>();
    symbol<EffectSymbol<"XG_mfdjx">>();
    symbol<EffectSymbol<"XG_fz_velth_mc">>();
    symbol<EffectSymbol<"XG_fz_ombrin_mc">>();
    symbol<EffectSymbol<"XG_tishen">>();
    symbol<EffectSymbol<"XG_tishen2">>();
    symbol<EffectSymbol<"XG_bsq">>();
    symbol<EffectSymbol<"XG_baoqi">>();
    symbol<EffectSymbol<"XG_ghost_step">>();
    symbol<EffectSymbol<"kobg_effect_mc">>();
    symbol<EffectSymbol<"XG_kan2">>();
    symbol<EffectSymbol<"XG_qdj">>();
    symbol<EffectSymbol<"XG_qdjx">>();
    symbol<EffectSymbol<"XG_mfdj">>();
    symbol<EffectSymbol<"XG_kanx2">>();
    symbol<EffectSymbol<"XG_fire">>();
    symbol<EffectSymbol<"XG_ice">>();
    symbol<EffectSymbol<"XG_leidian">>();
    symbol<EffectSymbol<"xg_catch_hit">>();
    symbol<EffectSymbol<"XG_fykan">>();
    symbol<EffectSymbol<"XG_fyq">>();
    symbol<EffectSymbol<"XG_fyqx">>();
    symbol<EffectSymbol<"XG_mffy">>();
    symbol<EffectSymbol<"XG_mffyx">>();
    symbol<EffectSymbol<"XG_fykanx">>();
    symbol<EffectSymbol<"XG_fire_fy">>();
    symbol<EffectSymbol<"XG_ice_fy">>();
    symbol<EffectSymbol<"XG_dian_fy">>();
    symbol<EffectSymbol<"xg_fire_ing">>();
    symbol<EffectSymbol<"xg_ice_ing">>();
    symbol<EffectSymbol<"xg_dian_ing">>();
    symbol<EffectSymbol<"xg_buff_effect_speed">>();
    symbol<EffectSymbol<"xg_buff_speed">>();
    symbol<EffectSymbol<"xg_buff_effect_power">>();
    symbol<EffectSymbol<"xg_buff_power">>();
    symbol<EffectSymbol<"xg_buff_effect_defense">>();
    symbol<EffectSymbol<"xg_buff_defense">>();

    // The string is also the file name without its extension: "snd_bs" reads
    // assets/sounds/effect/snd_bs.wav. Renaming a sound class therefore means renaming its file
    // too.
    symbol<SoundSymbol<"snd_bs">>();
    symbol<SoundSymbol<"snd_cbs">>();
    symbol<SoundSymbol<"snd_dash_air">>();
    symbol<SoundSymbol<"snd_dash">>();
    symbol<SoundSymbol<"snd_jump">>();
    symbol<SoundSymbol<"snd_luodi">>();
    symbol<SoundSymbol<"snd_hitfloor">>();
    symbol<SoundSymbol<"snd_hitfloor_low">>();
    symbol<SoundSymbol<"snd_hitfloor_heavy">>();
    symbol<SoundSymbol<"snd_mfdjx">>();
    symbol<SoundSymbol<"snd_fz">>();
    symbol<SoundSymbol<"snd_baoqi1">>();
    symbol<SoundSymbol<"snd_baoqi">>();
    symbol<SoundSymbol<"snd_ghost_step">>();
    symbol<SoundSymbol<"snd_kan1">>();
    symbol<SoundSymbol<"snd_kan2">>();
    symbol<SoundSymbol<"snd_hit2">>();
    symbol<SoundSymbol<"snd_hit_heavy">>();
    symbol<SoundSymbol<"snd_hit_fire">>();
    symbol<SoundSymbol<"snd_hit_ice">>();
    symbol<SoundSymbol<"snd_hit_dian">>();
    symbol<SoundSymbol<"snd_hit_cache">>();
    symbol<SoundSymbol<"snd_fykan">>();
    symbol<SoundSymbol<"snd_def">>();
    symbol<SoundSymbol<"snd_defx">>();
    symbol<SoundSymbol<"snd_fykanx">>();
    symbol<SoundSymbol<"snd_hit11">>();

    // The panel is a class of its own rather than an EffectSymbol, so it does not take its picture
    // from the EffectArt lookup.
    symbol<BishaFacePanel>();
    rootClass<EffectLibraryRoot>();
}

}  // namespace fx

RT_MOVIE(fx::EffectMovie)
