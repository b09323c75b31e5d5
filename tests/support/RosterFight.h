#pragma once
// A whole fight of the shipped roster as the frame budget is measured on: both sides on
// the computer, their super, assist and stamina gauges full as each round's fighting
// starts, the default quality,
// 30-second rounds, map0 and no assist, the random source seeded, played to the fight's
// end (at most kFrameLimit frames). Used by the roster benchmark's per-fight probe, by
// qarn_fight_frames and by the fight suites that replay a fight.
//
//   testsupport::RosterFight fight(testsupport::kRosterFights[0]);
//   while (fight.ready() && !fight.over()) {
//       fight.beforeFrame();     // outside the timing
//       testsupport::headlessApp().step();
//       renderer.renderStage();
//       digest = fight.digest(digest);
//   }
#include <cstdint>
#include <cstring>
#include <string>

#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace testsupport {

struct RosterPairing {
    const char* name;
    const char* p1;
    const char* p2;
};

// The fights the frame budget holds: the roster's heaviest pairings of each kind (the
// heaviest mirrors, the stage overlays redrawn every frame, the full-screen darkening
// flashes of the marker intro and the giant form).
inline constexpr RosterPairing kRosterFights[] = {
    {"cinematic_mirror", "cinematicFighter", "cinematicFighter"},
    {"staff_mirror", "staffFighter", "staffFighter"},
    {"bat_mirror", "batFighter", "batFighter"},
    {"wall_crash_mirror", "wallCrashFighter", "wallCrashFighter"},
    {"cinematic_vs_english_label", "cinematicFighter", "englishLabelFighter"},
    {"stage_overlay_mirror", "stageOverlayFighter", "stageOverlayFighter"},
    {"stage_overlay_vs_stand_hero", "stageOverlayFighter", "standHeroFighter"},
    {"stage_overlay_vs_cinematic", "stageOverlayFighter", "cinematicFighter"},
    {"marker_intro_mirror", "markerIntroFighter", "markerIntroFighter"},
    {"marker_intro_vs_stand_hero", "markerIntroFighter", "standHeroFighter"},
    {"giant_form_vs_marker_intro", "giantFormFighter", "markerIntroFighter"},
    {"giant_form_mirror", "giantFormFighter", "giantFormFighter"},
};
inline constexpr int kRosterFightCount = static_cast<int>(std::size(kRosterFights));

class RosterFight {
public:
    static constexpr int kRoundSeconds = 30;
    static constexpr int kFrameLimit = 9000;
    static constexpr uint64_t kSeed = 54;

    explicit RosterFight(const RosterPairing& pairing) : clock_(kRoundSeconds) {
        rt::seedRandom(kSeed);
        auto& config = *qarn::GameData::I()->config;
        config.quality = qarn::ConfigVO::kDefaultQuality;
        config.applyConfig();
        error_ = startShipped(fight_, pairing.p1, pairing.p2, "");
    }

    bool ready() const { return error_.empty() && fight_.p1() && fight_.p2(); }
    const std::string& error() const { return error_; }
    bool over() const { return WholeFight::ctrl()->fightFinished || frames_ >= kFrameLimit; }
    int frames() const { return frames_; }

    // Both sides on the computer, before each frame; their gauges filled as each round's
    // fighting starts.
    void beforeFrame() {
        ++frames_;
        fight_.computerPlaysSide1();
        const bool acting = WholeFight::ctrl()->actionEnable;
        if (acting && !acting_)
            for (const auto& f : {fight_.p1(), fight_.p2()}) {
                if (!f) continue;
                f->qi = qarn::FighterMain::qiMax;
                f->fzqi = qarn::FighterMain::fzqiMax;
                f->energy = f->energyMax;
            }
        acting_ = acting;
    }

    // `h` with what the fight is in after a frame mixed in: both fighters' places, hit
    // points, labels and frames, the sprite count and the wins. Two runs of one fight
    // give the same digest frame by frame, or the fight is not deterministic.
    uint64_t digest(uint64_t h) const {
        const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        const auto mixDouble = [&mix](double d) {
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            mix(bits);
        };
        for (const auto& f : {fight_.p1(), fight_.p2()}) {
            if (!f) continue;
            mixDouble(f->x());
            mixDouble(f->y());
            mixDouble(f->hp);
            mix(static_cast<uint64_t>(f->direct() + 2));
            for (char c : fight_.label(f)) mix(static_cast<unsigned char>(c));
            if (f->getMC()) mix(static_cast<uint64_t>(f->getMC()->getCurrentFrame()));
        }
        if (fight_.screen) mix(fight_.screen->getGameSprites().size());
        const auto& run = *WholeFight::ctrl()->gameRunData;
        mix(static_cast<uint64_t>(run.p1Wins) << 8 | static_cast<uint64_t>(run.p2Wins));
        return h;
    }

private:
    RoundTime clock_;
    WholeFight fight_;
    std::string error_;
    int frames_ = 0;
    bool acting_ = false;
};

}  // namespace testsupport
