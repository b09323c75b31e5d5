#pragma once
// A fighter's blow vocabulary: one pose held, a ground blow, the same in the air, a
// gathering and a long hand-made sequence, all in the fighter's own poses and marks. The
// Moves of a fighter give their look once and take the five moves by inheritance, so that
// no fighter writes its blow, air blow and charge again:
//
//   struct EnglishMoves : kit::BlowMoves<EnglishMoves> {
//       static kit::BlowLook blowLook();       // stance, wind-up, air pose, marks, aura
//       ...
//   };
//   move("砍1", 30, M::blow(20, {M::box.blade("k1atm", 3, 7)}, L::slash()));
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "BlowArt.h"
#include "CharacterClip.h"

namespace kit {

// A mark laid over a strike's span: from the strike's first frame to `past` frames after
// its last, in the look's tint unless it has a colour of its own.
struct SpanMark {
    Mark::Kind kind = Mark::Kind::Slash;
    double x = 0;
    double y = 0;
    double size = 40;
    double angle = 0;
    int past = 1;
    uint32_t color = 0;

    Mark over(const Strike& s, uint32_t tint) const;
    // The mark and its mirror (the angle turned the other way), for blows that swing to
    // and fro.
    std::vector<SpanMark> andBack() const;
};

struct BlowLook {
    Pose stance{};
    Pose windUp{};
    // The pose an air blow begins and ends in.
    Pose air{};
    // The colour of the marks over a blow's strikes, and over an air blow's (0: `tint`).
    uint32_t tint = 0xFFFFFF;
    uint32_t airTint = 0;
    // The marks over the strikes' spans, taken in turn: the first over the first strike,
    // the second over the next, and round again.
    std::vector<SpanMark> marks{};
    // A gathering: its pose, its aura (colour 0: `tint`), the pose each of its strikes
    // raises and the mark over each.
    Pose gather{};
    double auraY = -70;
    double auraSize = 80;
    uint32_t auraColor = 0;
    std::optional<Pose> strikePose{};
    std::optional<SpanMark> gatherMark{};
};

class BlowSet {
public:
    explicit BlowSet(BlowLook look) : look_(std::move(look)) {}

    // One pose held over the move.
    static MoveArt held(const Pose& pose);
    // A ground blow of `length` frames: each strike's span in `hit`, the look's mark over it
    // (in `color` when given).
    MoveArt blow(int length, std::vector<Strike> strikes, const Pose& hit, uint32_t color = 0) const;
    // The same begun and ended in the air pose.
    MoveArt airBlow(int length, std::vector<Strike> strikes, const Pose& hit) const;
    // A gathering over the look's aura (in `color` when given), with the strikes on the way.
    MoveArt charge(int length, std::vector<Strike> strikes = {}, uint32_t color = 0) const;
    // A long sequence: its keys, hit boxes and marks as given.
    static MoveArt sequence(std::vector<std::pair<int, Pose>> keys, std::vector<Strike> strikes = {}, std::vector<Mark> marks = {});

private:
    BlowLook look_;
};

// The five moves as a fighter's Moves' own statics, drawn from its `Moves::blowLook()`.
template <class Moves>
struct BlowMoves {
    static MoveArt held(const Pose& pose) { return BlowSet::held(pose); }
    static MoveArt blow(int length, std::vector<Strike> strikes, const Pose& hit, uint32_t color = 0) {
        return BlowSet(Moves::blowLook()).blow(length, std::move(strikes), hit, color);
    }
    static MoveArt airBlow(int length, std::vector<Strike> strikes, const Pose& hit) {
        return BlowSet(Moves::blowLook()).airBlow(length, std::move(strikes), hit);
    }
    static MoveArt charge(int length, std::vector<Strike> strikes = {}, uint32_t color = 0) {
        return BlowSet(Moves::blowLook()).charge(length, std::move(strikes), color);
    }
    static MoveArt sequence(std::vector<std::pair<int, Pose>> keys, std::vector<Strike> strikes = {}, std::vector<Mark> marks = {}) {
        return BlowSet::sequence(std::move(keys), std::move(strikes), std::move(marks));
    }
};

}  // namespace kit
