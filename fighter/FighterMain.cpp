#include "fighter/FighterMain.h"

namespace qarn {

FighterMain::FighterMain(rt::MovieClipPtr mainMc) : BaseGameSprite(std::move(mainMc)) { ownArea_.reset(); }

}  // namespace qarn
