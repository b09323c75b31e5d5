#pragma once
// The colours of the summoning fighter's effects: living wood, jade and moss for its
// creatures and gates, stone for its golem, a violet poison and gold for its dragon.
#include <cstdint>

namespace cloneSummonFighter::colours {

constexpr uint32_t wood = 0x8A5A2E;
constexpr uint32_t leaf = 0x5FAF4A;
constexpr uint32_t jade = 0x3FC8A0;
constexpr uint32_t moss = 0x2F6B3A;
constexpr uint32_t stone = 0x8C8A80;
constexpr uint32_t poison = 0x9A4FD0;
constexpr uint32_t gold = 0xE8B838;
constexpr uint32_t ink = 0x14201A;

}  // namespace cloneSummonFighter::colours
