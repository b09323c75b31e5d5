#include "mob/data/ClientVO.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(ClientVO);

}  // namespace qarn
