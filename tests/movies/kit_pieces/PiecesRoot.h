#pragma once
// The fixture fighter's root: one form, and the fields its clip writes.
#include "FighterRoot.h"
#include "NumberField.h"

namespace kitPieces {

class PiecesRoot : public kit::FighterRoot {
public:
    RT_CLASS("kitPieces::PiecesRoot")
    PiecesRoot();

private:
    kit::NumberField ticks{*this, "ticks", 0};
    kit::NumberField animates{*this, "animates", 0};
    kit::NumberField renders{*this, "renders", 0};
    kit::NumberField keys{*this, "keys", 0};
};

}  // namespace kitPieces
