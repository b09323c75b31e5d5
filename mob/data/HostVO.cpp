#include "mob/data/HostVO.h"

#include "rt/ClassSpace.h"
#include "rt/Log.h"

namespace qarn {

RT_REGISTER_CLASS(HostVO);

rt::ByteArrayPtr HostVO::toByteArray() const {
    auto bytes = rt::make<rt::ByteArray>();
    bytes->writeByte(gameMode);
    bytes->writeByte(gameTime);
    bytes->writeByte(hp);
    bytes->setPosition(0);
    return bytes;
}

bool HostVO::readByteArray(rt::ByteArray& byte) {
    if (byte.bytesAvailable() < WIRE_LENGTH) {
        rt::Log::trace("HostVO.readByteArray : room needs 3 bytes, got " + std::to_string(byte.bytesAvailable()));
        return false;
    }
    const int mode = byte.readByte();
    const int time = byte.readByte();
    const int rate = byte.readByte();
    if (!validGameMode(mode) || !validGameTime(time) || !validHp(rate)) {
        rt::Log::trace("HostVO.readByteArray : room out of range: mode " + std::to_string(mode) + ", time " +
                       std::to_string(time) + ", hp " + std::to_string(rate));
        return false;
    }
    gameMode = mode;
    gameTime = time;
    hp = rate;
    return true;
}

}  // namespace qarn
