/*
 * Builds the test fighter's movie around a root that signals itself through fields: its frame
 * listener compares each signal with what it saw on the frame before and writes the reply only on
 * the rise.
 */
#include "AnswerFighterMovie.h"

#include "TestAttackClip.h"
#include "TestBulletClip.h"
#include "TestCharacterClip.h"
#include "TestRangeBoxes.h"
#include "rt/Event.h"

namespace answerfighter {

AnswerFighterRoot::AnswerFighterRoot()
    : answer([this] {
          // Once for each raised signal, on the first frame that shows it.
          for (auto& [signal, reply, seen] : replies) {
              const bool up = get(signal).toNumber() == 1;
              if (up && !seen) set(reply, 1);
              // Following the signal down as well arms the reply again: 0, 1, 1, 0, 1 writes it
              // twice, and a reply cleared while the signal stays up is not rewritten.
              seen = up;
          }
      }) {
    addEventListener(rt::Event::ENTER_FRAME, answer);
}

AnswerFighterMovie::AnswerFighterMovie() {
    symbol<testfighter::TestCharacterClip>();
    symbol<testfighter::TestRangeBoxes>();
    symbol<testfighter::TestAttackClip>();
    symbol<testfighter::TestBulletClip>();
    rootClass<AnswerFighterRoot>();
}

}  // namespace answerfighter

RT_MOVIE(answerfighter::AnswerFighterMovie)
