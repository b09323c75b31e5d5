#pragma once
// The fight's live list of game sprites as a movie's scripts use it: the sprite of a clip
// (`$self_main`), a sprite's place in the list and moves within it. The logic loop updates
// the sprites in the list's order, so a movie that needs its code to run just before or
// just after another sprite's update moves a sprite of its own beside it.
//
//   auto self = kit::sprites::own(*this);                       // $self_main, or none
//   kit::sprites::placeBeside(front, owner, false, false);      // front stays before owner
//   kit::sprites::moveToIndex(0, 2);                            // [A B C D] -> [B C A D]
//
// Outside a fight (no fight screen) there is no list: lookups find none and moves do
// nothing.
#include <string_view>
#include <vector>

#include "interfaces/IGameSprite.h"
#include "rt/DisplayObject.h"

namespace kit::sprites {

// The fight screen's list itself (not a copy), or none outside a fight.
std::vector<qarn::GameSpritePtr>* list();
// The first sprite of the list whose display is `display`, or none.
qarn::GameSpritePtr of(const rt::DisplayObject& display);
// A clip's own sprite (`$self_main`): the sprite whose display is the clip (an assist
// root, an attack clip) or else its parent (a fighter's character clip on its root).
qarn::GameSpritePtr own(const rt::DisplayObject& clip);
// The sprite's index in the list, or -1.
int indexOf(const qarn::GameSpritePtr& sprite);
// Moves the entry at `from` to `to`, the entries between shifting one place towards
// `from`; nothing when the two are equal or either lies outside the list.
void moveToIndex(int from, int to);
// Puts `sprite` directly after (`after`) or before `reference`. Nothing when either is
// not in the list or it already stands so: right beside it with `adjacent`, anywhere on
// that side without.
void placeBeside(const qarn::GameSpritePtr& sprite, const qarn::GameSpritePtr& reference, bool after,
                 bool adjacent = true);
// The first member of `sprite`'s team that is an attack sprite (a launched attack clip)
// whose display is named `name`, or none; the sprite itself, not its controller, so its
// position and display can be read.
qarn::GameSpritePtr attackerNamed(const qarn::GameSpritePtr& sprite, std::string_view name);
// A bullet taken over by `owner`: out of its team's members, its owner and team those of
// `owner`, into that team's members; its speed, hits and definition stay. Returns the
// owner it had, or none (nothing changed) when either is missing or `bullet` is no bullet.
qarn::GameSpritePtr takeOverBullet(const qarn::GameSpritePtr& bullet, const qarn::GameSpritePtr& owner);

}  // namespace kit::sprites
