#include "fighter/FighterMain.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(FighterMain);

FighterMain::FighterMain(rt::MovieClipPtr mainMc) : BaseGameSprite(std::move(mainMc)) { ownArea_.reset(); }

}  // namespace qarn
