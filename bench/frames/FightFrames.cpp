// Records what a build draws, to compare two builds pixel by pixel:
//
//   qarn_fight_frames fight before.frames      # 120 frames of the benchmarks' busy fight
//                                              # (BusyFight.h), then 240 of the heaviest
//   qarn_fight_frames effects before.frames    # every picture of the effect table, by id
//   qarn_fight_frames roster 2 before.frames   # every 6th frame of the roster benchmark's
//                                              # third fight (tests/support/RosterFight.h), to its end
//   qarn_fight_frames labels before.frames     # every label of every catalogued fighter
//                                              # (assets/config/fighter.xml), 8 frames spread
//                                              # over each
//   qarn_fight_frames labels before.frames staffFighter batFighter   # of those fighters only
//   qarn_fight_frames compare before.frames after.frames
//   qarn_fight_frames profile heavy 100        # 100 frames of the heaviest fight (or busy)
//                                              # after 60 to warm up; under callgrind with
//                                              # --toggle-collect='*profiledFrames*' 
//
// The fight is seeded and its clock moves by whole frames, so one build records the same
// frames every time. A recording is a compressed run of pictures (width, height, offsets,
// premultiplied pixels; an empty effect frame has no size). `compare` prints, per picture that differs,
// how many pixels differ and by how much at most (in one 8-bit channel), then a summary;
// it exits 1 when any differ.
//
// Built in a Release tree with benchmarks on (-DQARN_BENCH=ON, target qarn_fight_frames), run
// with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy. The label walk (LabelWalk) is how a change
// to a content fighter's drawing shows: record with the build before it, again after, compare.
// The whole roster takes about two and a half minutes and 1.7 GB of recording.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <zlib.h>

#include "BusyFight.h"
#include "data/EffectModel.h"
#include "data/GameMode.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "input/GameInputer.h"
#include "rt/Array.h"
#include "rt/Renderer.h"
#include "support/RosterCatalogue.h"
#include "support/RosterFight.h"

namespace {

constexpr int kBusyFrames = 120;
constexpr int kHeavyFrames = 240;
// A roster fight runs for thousands of frames: every kRosterStride-th is kept.
constexpr int kRosterStride = 6;
// A label is played over its frames (up to the clip's next label), at least kLabelFrames and
// at most kLabelFramesMost, and kLabelPictures of them kept, evenly spread from its first,
// at most every kLabelStride-th.
constexpr int kLabelFrames = 30;
constexpr int kLabelFramesMost = 600;
constexpr int kLabelPictures = 8;
constexpr int kLabelStride = 4;
// At most this many frames for a fight's intro (a cinematic one is long).
constexpr int kIntroFrames = 6000;
// At most this many frames for a fighter to come back to neutral between two labels.
constexpr int kSettleFrames = 120;

struct Picture {
    int32_t width = 0, height = 0;
    double offsetX = 0, offsetY = 0;
    std::vector<uint32_t> pixels;
};

void write(gzFile out, int width, int height, double ox, double oy, const uint32_t* pixels, int strideBytes) {
    const int32_t size[2] = {width, height};
    const double offsets[2] = {ox, oy};
    gzwrite(out, size, sizeof size);
    gzwrite(out, offsets, sizeof offsets);
    for (int y = 0; y < height; ++y)
        gzwrite(out, reinterpret_cast<const char*>(pixels) + static_cast<size_t>(y) * strideBytes,
                static_cast<unsigned>(width) * 4);
}

int recordFight(gzFile out) {
    auto& fight = bench::busyFight();
    if (!fight.ready()) return std::fprintf(stderr, "the fight could not be set up\n"), 2;
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    for (int i = 0; i < kBusyFrames + kHeavyFrames; ++i) {
        fight.heavy(i >= kBusyFrames);
        fight.keepBusy();
        app.step();
        const auto frame = renderer.renderStage();
        write(out, frame.width, frame.height, 0, 0, frame.pixels, frame.stride);
    }
    std::printf("%d frames written\n", kBusyFrames + kHeavyFrames);
    return 0;
}

int recordRoster(gzFile out, int index) {
    if (index < 0 || index >= testsupport::kRosterFightCount) return std::fprintf(stderr, "no such fight\n"), 2;
    auto* fight = new testsupport::RosterFight(testsupport::kRosterFights[index]);  // kept to the program's end
    if (!fight->ready()) return std::fprintf(stderr, "the fight could not be set up: %s\n", fight->error().c_str()), 2;
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    renderer.renderStage();  // as the frame that builds the fight ends in the app (and the probe)
    int written = 0;
    while (!fight->over()) {
        fight->beforeFrame();
        app.step();
        const auto frame = renderer.renderStage();
        if (fight->frames() % kRosterStride) continue;
        write(out, frame.width, frame.height, 0, 0, frame.pixels, frame.stride);
        ++written;
    }
    std::printf("%s: %d of %d frames written\n", testsupport::kRosterFights[index].name, written, fight->frames());
    return 0;
}

// One catalogued fighter against the plain fighter, in a fight that neither the clock nor a
// knock-out ends and that no one plays: each label of its character clip is started as the
// action machine starts an action (one it refuses, or one the clip shows stopped, is gone
// to), played for a few frames, and the fighter put back in neutral on the form it began on.
// The random source is seeded for each fighter, so a fighter's pictures do not depend on the
// fighters walked before it.
class LabelWalk {
public:
    explicit LabelWalk(const std::string& id) {
        rt::seedRandom(testsupport::RosterFight::kSeed);
        error_ = testsupport::startShipped(fight_, qarn::GameMode::SINGLE_VS_PEOPLE, {id}, {roster::PLAIN_OPPONENT}, "");
        if (!error_.empty()) return;
        if (!fight_.untilFightersAct(kIntroFrames)) {
            error_ = "the fight did not come to its fighting";
            return;
        }
        if (!clip()) {
            error_ = "no character clip";
            return;
        }
        auto& run = *testsupport::WholeFight::ctrl()->gameRunData;
        run.gameTimeMax = -1;
        run.setAllowLoseHP(false);
    }

    const std::string& error() const { return error_; }

    // Each label's kept frames, drawn, to `write`; how many.
    int walk(const std::function<void()>& write) {
        const int form = root()->currentFrame();
        const auto labels = clip()->labels();  // a copy: a change of form hands over a new clip
        const int total = clip()->totalFrames();
        std::set<std::string> held(qarn::MovieContract::heldLabels().begin(), qarn::MovieContract::heldLabels().end());
        if (clip()->hasMethod("kitHeld"))
            if (auto list = clip()->call("kitHeld").as<rt::Array>())
                for (const auto& l : list->items) held.insert(l.toString());
        int written = 0;
        for (const auto& l : labels) {
            settle();
            if (held.contains(l.name)) {
                machine().gotoAndStop(rt::Value(l.name));
            } else {
                machine().getAction()->attack = l.name;
                fight_.press("attack", 1);
                qarn::GameInputer::clearInput();
                if (machine().getCurAction() != l.name) machine().gotoAndPlay(rt::Value(l.name));
            }
            const int played = std::clamp(span(labels, l, total), kLabelFrames, kLabelFramesMost);
            const int stride = std::max(kLabelStride, (played + kLabelPictures - 1) / kLabelPictures);
            for (int i = 0; i < played; ++i) {
                keepAlive();
                fight_.frames(1);
                if (i % stride) continue;
                write();
                ++written;
            }
            machine().idle();
            if (root()->currentFrame() != form) me()->getCtrler()->doWanKai(form);
        }
        return written;
    }

private:
    // The frames from the label to the clip's next label, or to its end.
    static int span(const std::vector<rt::MovieClip::FrameLabel>& labels, const rt::MovieClip::FrameLabel& l, int total) {
        int next = total + 1;
        for (const auto& other : labels)
            if (other.frame > l.frame) next = std::min(next, other.frame);
        return next - l.frame;
    }

    const qarn::FighterMainPtr& me() const { return fight_.p1(); }
    rt::MovieClipPtr root() const { return std::dynamic_pointer_cast<rt::MovieClip>(me()->mc()); }
    rt::MovieClipPtr clip() const { return root() ? root()->get("mc").as<rt::MovieClip>() : nullptr; }
    qarn::FighterMcCtrler& machine() const { return *me()->getCtrler()->getMcCtrl(); }

    // HP and every gauge full on both sides, so that no knock-out comes and no price turns a move aside.
    void keepAlive() {
        for (const auto& f : {fight_.p1(), fight_.p2()}) {
            f->hp = f->hpMax;
            f->qi = qarn::FighterMain::qiMax;
            f->fzqi = qarn::FighterMain::fzqiMax;
            f->energy = f->energyMax;
        }
    }
    // Until no action runs and the fighter stands on the floor, at most kSettleFrames.
    void settle() {
        for (int i = 0; i < kSettleFrames; ++i) {
            const int s = me()->actionState;
            if ((s == qarn::FighterActionState::NORNAL || s == qarn::FighterActionState::HURT_ACT_ING) &&
                !machine().getCurAction() && !me()->isInAir)
                return;
            keepAlive();
            fight_.frames(1);
        }
    }

    testsupport::WholeFight fight_;
    std::string error_;
};

// The catalogued fighters named (every one when none is), walked one after another.
int recordLabels(gzFile out, std::vector<std::string> ids) {
    if (ids.empty()) ids = roster::idsOf("fighter.xml");
    if (ids.empty()) return std::fprintf(stderr, "the catalogue lists no fighter\n"), 2;
    auto& renderer = testsupport::headlessApp().runtime().service<rt::Renderer>();
    int all = 0;
    for (const auto& id : ids) {
        LabelWalk walk(id);
        if (!walk.error().empty()) return std::fprintf(stderr, "%s: %s\n", id.c_str(), walk.error().c_str()), 2;
        const int written = walk.walk([&] {
            const auto frame = renderer.renderStage();
            write(out, frame.width, frame.height, 0, 0, frame.pixels, frame.stride);
        });
        std::printf("%s: %d frames written\n", id.c_str(), written);
        std::fflush(stdout);
        all += written;
    }
    std::printf("%zu fighters, %d frames written\n", ids.size(), all);
    return 0;
}

// The table that the engine's start-up builds.
int recordEffects(gzFile out) {
    testsupport::startedGame(testsupport::headlessApp());
    int pictures = 0;
    for (const auto& [id, vo] : qarn::EffectModel::I()->effects()) {
        if (!vo->bitmapDataCache) continue;
        for (const auto& entry : *vo->bitmapDataCache) {
            ++pictures;
            if (!entry) {
                write(out, 0, 0, 0, 0, nullptr, 0);
                continue;
            }
            const auto view = entry->bitmapData->view();
            write(out, view.width, view.height, entry->offsetX, entry->offsetY, view.pixels, view.stride * 4);
        }
    }
    std::printf("%zu records, %d pictures written\n", qarn::EffectModel::I()->effects().size(), pictures);
    return 0;
}

// The frames a profiler counts (by this function's name).
__attribute__((noinline)) void profiledFrames(int frames) {
    auto& fight = bench::busyFight();
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    for (int i = 0; i < frames; ++i) {
        fight.keepBusy();
        app.step();
        renderer.renderStage();
    }
}

int profile(bool heavy, int frames) {
    auto& fight = bench::busyFight();
    if (!fight.ready()) return std::fprintf(stderr, "the fight could not be set up\n"), 2;
    fight.heavy(heavy);
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    for (int i = 0; i < 60; ++i) {
        fight.keepBusy();
        app.step();
        renderer.renderStage();
    }
    profiledFrames(frames);
    std::printf("%d frames profiled\n", frames);
    return 0;
}

bool readAll(gzFile in, void* to, size_t bytes) {
    return gzread(in, to, static_cast<unsigned>(bytes)) == static_cast<int>(bytes);
}

bool read(gzFile in, Picture& p) {
    int32_t size[2];
    double offsets[2];
    if (!readAll(in, size, sizeof size) || !readAll(in, offsets, sizeof offsets)) return false;
    if (size[0] < 0 || size[1] < 0 || size[0] > 8192 || size[1] > 8192) return false;
    p.width = size[0], p.height = size[1], p.offsetX = offsets[0], p.offsetY = offsets[1];
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    return readAll(in, p.pixels.data(), p.pixels.size() * 4);
}

struct GzCloser {
    void operator()(gzFile f) const { gzclose(f); }
};
using GzPtr = std::unique_ptr<gzFile_s, GzCloser>;

int compare(const char* pathA, const char* pathB) {
    GzPtr fa(gzopen(pathA, "rb")), fb(gzopen(pathB, "rb"));
    if (!fa || !fb) return std::fprintf(stderr, "cannot read both files\n"), 2;
    gzFile a = fa.get(), b = fb.get();
    Picture pa, pb;
    int frames = 0, differing = 0, worst = 0;
    long pixelsApart = 0;
    for (;; ++frames) {
        bool gotA = read(a, pa), gotB = read(b, pb);
        if (!gotA || !gotB) {
            if (gotA != gotB) return std::printf("the recordings have different lengths\n"), 1;
            break;
        }
        if (pa.width != pb.width || pa.height != pb.height || pa.offsetX != pb.offsetX || pa.offsetY != pb.offsetY)
            return std::printf("picture %d: sizes or offsets differ\n", frames), 1;
        long apart = 0;
        int most = 0;
        for (size_t i = 0; i < pa.pixels.size(); ++i) {
            const uint32_t u = pa.pixels[i], v = pb.pixels[i];
            if (u == v) continue;
            ++apart;
            for (int s = 0; s < 32; s += 8) most = std::max(most, std::abs(int((u >> s) & 0xFF) - int((v >> s) & 0xFF)));
        }
        if (apart) {
            ++differing;
            pixelsApart += apart;
            worst = std::max(worst, most);
            std::printf("picture %d: %ld pixels differ, by at most %d\n", frames, apart, most);
        }
    }
    std::printf("%d pictures compared: %d differ (%ld pixels in all, by at most %d)\n", frames, differing, pixelsApart,
                worst);
    return differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return compare(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "profile") == 0) {
        const int status = profile(std::strcmp(argv[2], "heavy") == 0, std::max(1, std::atoi(argv[3])));
        std::fflush(stdout);
        std::_Exit(status);
    }
    const bool fight = argc == 3 && std::strcmp(argv[1], "fight") == 0;
    const bool roster = argc == 4 && std::strcmp(argv[1], "roster") == 0;
    const bool labels = argc >= 3 && std::strcmp(argv[1], "labels") == 0;
    if (!fight && !roster && !labels && !(argc == 3 && std::strcmp(argv[1], "effects") == 0)) {
        std::fprintf(stderr,
                     "usage: qarn_fight_frames fight FILE | effects FILE | roster 0..%d FILE | labels FILE [FIGHTER...] | "
                     "compare FILE FILE | profile busy|heavy N\n",
                     testsupport::kRosterFightCount - 1);
        return 2;
    }
    const char* path = labels ? argv[2] : argv[argc - 1];
    gzFile out = gzopen(path, "wb1");
    if (!out) return std::fprintf(stderr, "cannot write %s\n", path), 2;
    int status = labels   ? recordLabels(out, {argv + 3, argv + argc})
                 : roster ? recordRoster(out, std::atoi(argv[2]))
                 : fight  ? recordFight(out)
                          : recordEffects(out);
    if (gzclose(out) != Z_OK) status = 2;
    std::fflush(stdout);
    // The fight is kept to the program's end: leave without tearing the engine down.
    std::_Exit(status);
}
