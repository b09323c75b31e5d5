/*
 * Registers the fighter's clips and hurt voice with the movie and names PuppetRoot as the root
 * class. A string given to symbol() is the name the clip goes by, such as "Skeleton" for
 * SkeletonRoot.
 */
#include "ShieldPuppetFighterMovie.h"

#include "PuppetClip.h"
#include "PuppetRoot.h"
#include "RunningEnergyBar.h"
#include "ScreenTitle.h"
#include "ShieldGuardClip.h"
#include "ShieldPicture.h"
#include "ShieldPuppetClip.h"
#include "SkeletonRoot.h"

namespace shieldPuppetFighter {

ShieldPuppetFighterMovie::ShieldPuppetFighterMovie() {
    symbol<PuppetClip>();
    symbol<SkeletonRoot>("Skeleton");
    symbol<ShieldPuppetClip>();
    symbol<ShieldGuardClip>("EfAttacker");
    symbol<ShieldPicture>("ShieldMc");
    symbol<ScreenTitle>("ScreenTitle");
    voice("snd_hurt1");
    rootClass<PuppetRoot>();
}

}  // namespace shieldPuppetFighter

// Stands outside the namespace, so the class is named in full.
RT_MOVIE(shieldPuppetFighter::ShieldPuppetFighterMovie)
