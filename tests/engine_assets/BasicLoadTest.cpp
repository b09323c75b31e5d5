/*
 * Drives AssetManager's start-up load from end to end, first on the files in the application
 * folder and then through a scripted loader whose answers arrive inside the call. BasicRun hands
 * loadBasic its three callbacks and keeps what they deliver, and the tests compare that record
 * with the sounds, fonts and effects the manager then answers for. AssetManager and the catalogues
 * are shared by the whole program, so each test sets its catalogue before it starts a load, and a
 * LoaderSwap must stay alive until that load has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "AssetsSupport.h"
#include "ctrl/AssetManager.h"
#include "data/EffectModel.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"

using qarn::AssetManager;

namespace {

struct Report {
    double fraction;
    std::string kind;
    int step;
    int steps;
};

// The callbacks given to loadBasic hold this object's address, so a run must stay where it is, and
// alive, until its load has ended.
struct BasicRun {
    int backs = 0;
    std::vector<std::string> fails;
    std::vector<Report> reports;

    void start() {
        AssetManager::I()->loadBasic(
            [this] { ++backs; },
            [this](double f, const std::string& kind, int step, int steps) { reports.push_back({f, kind, step, steps}); },
            [this](const std::string& m) { fails.push_back(m); });
    }
    // Picks the opening report of each step: a zero fraction whose kind differs from the last one
    // kept, so repeated zero reports of one kind fold into one. A report with step 4 is left out,
    // since the four steps are numbered 0 to 3.
    std::vector<Report> openings() const {
        std::vector<Report> out;
        for (const auto& r : reports)
            if (r.step < 4 && r.fraction == 0 && (out.empty() || out.back().kind != r.kind)) out.push_back(r);
        return out;
    }
};

// The page's file name is relative: the load asks for it as assets/font/scripted.png. The face
// name is the key under which getFont finds the font afterwards.
constexpr const char* kScriptedFont =
    R"(<font><info face="scripted"/><pages><page id="0" file="scripted.png"/></pages><chars/></font>)";

}  // namespace

// The whole start-up load on the shipped files: four steps in order, every preloaded sound
// by stem and path, the effect library usable for the effect table, font1 set up, and the
// stage without a picture skipped.
TEST(BasicLoad, ShippedAssetsLoadInFourReportedSteps) {
    assetsRuntime();
    shippedCatalogue();
    LogCapture log;
    BasicRun run;
    run.start();
    ASSERT_TRUE(runUntil([&] { return run.backs > 0; }, 400));
    assetsRuntime().step(3);
    EXPECT_EQ(run.backs, 1);
    EXPECT_TRUE(run.fails.empty());

    auto openings = run.openings();
    ASSERT_EQ(openings.size(), 4u);
    const char* kinds[] = {"声音", "特效", "字体", "图片"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(openings[k].kind, kinds[k]);
        EXPECT_EQ(openings[k].step, k) << "a step opens with its own number";
    }
    double last = 0;
    int soundReports = 0;
    for (const auto& r : run.reports) {
        EXPECT_EQ(r.steps, 4);
        if (r.kind != "声音" || r.fraction == 0) continue;
        ++soundReports;
        EXPECT_EQ(r.step, 1) << "progress while step 0 loads carries 1";
        EXPECT_GE(r.fraction, last);
        EXPECT_LE(r.fraction, 1);
        last = r.fraction;
    }
    EXPECT_GE(soundReports, 11);
    EXPECT_DOUBLE_EQ(last, 1);

    const char* stems[] = {"loading", "op",   "select", "continue", "back", "congratulation",
                           "win",     "winloop", "step1", "step2",   "step3"};
    for (const char* stem : stems) {
        SCOPED_TRACE(stem);
        auto sound = AssetManager::I()->getSound(stem);
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->length(), 0);
    }
    EXPECT_EQ(AssetManager::I()->getSound("assets/bgm/op.wav"), AssetManager::I()->getSound("op"));
    EXPECT_EQ(AssetManager::I()->getSound("assets/sounds/step2.wav"), AssetManager::I()->getSound("step2"));
    EXPECT_FALSE(AssetManager::I()->getSound("fight1")) << "not preloaded";
    EXPECT_FALSE(AssetManager::I()->getSound("wav"));

    auto spark = AssetManager::I()->getEffect("XG_bs");
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::MovieClip>(spark));
    EXPECT_NE(spark, AssetManager::I()->getEffect("XG_bs")) << "a new instance each time";
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Sound>(AssetManager::I()->getEffect("snd_bs")));
    try {
        AssetManager::I()->getEffect("XG_nothing");
        ADD_FAILURE() << "no such symbol";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), "在 assets/effect.movie 中找不到 XG_nothing 的定义!");
    }
    // The effect table takes its instances through this lookup, so it can be built only once the
    // effect step has put the library in place.
    qarn::EffectModel::I()->initlize([](const std::string& n) { return AssetManager::I()->getEffect(n); });
    EXPECT_FALSE(qarn::EffectModel::I()->effects().empty()) << "the effect table builds from the library";
    EXPECT_TRUE(qarn::EffectModel::I()->getHitEffect(1));

    auto font = AssetManager::I()->getFont("font1");
    ASSERT_TRUE(font);
    EXPECT_EQ(std::tie(font->charGap, font->spaceGap, font->offsetY), std::make_tuple(-8.0, 10.0, -5.0));
    EXPECT_TRUE(font->translate("PLAY"));
    EXPECT_FALSE(AssetManager::I()->getFont("font2"));

    EXPECT_FALSE(log.contains("BitmapData.loadPng: path outside the application folder")) << "no picture is asked for by an empty path";
}

// A loader that answers inside the call: each step still starts once and back runs once;
// a missing sound and the missing effect library are logged and skipped; the sound
// progress follows (files before + fraction) / files.
TEST(BasicLoad, LoadsCompletingInsideTheirStartAdvanceOnceAndSkipFailures) {
    assetsRuntime();
    // pic/shared.png is the big face of a and the face of b, and pic/a.png is used by a fighter
    // and by the assist, so five mentions of basic pictures come down to three requests. The stage
    // has no img entry.
    setCatalogue(R"(<fighter_config>
          <fighter id="a"><face url="pic/a.png" big_url="pic/shared.png"/></fighter>
          <fighter id="b"><face url="pic/shared.png" win_url="pic/b_win.png"/></fighter>
        </fighter_config>)",
                 R"(<assist_config><fighter id="h"><face url="pic/a.png" bar_url="pic/h_bar.png"/></fighter></assist_config>)",
                 R"(<map_config><map id="m"><file url="m.movie"/></map></map_config>)");
    LoaderSwap swap;
    auto& loader = *swap.loader;
    // The item under other must be passed over: x.wav is absent from the requests expected below,
    // which go straight from s_step.wav to the effect library.
    loader.xml[AssetManager::PRELOAD_PATH] = R"(<preload>
        <bgm path="scripted/bgm"><item>s_music.wav</item></bgm>
        <sound path="scripted/sounds"><item>s_gone.wav</item><item>s_step.wav</item><other>x.wav</other></sound>
      </preload>)";
    loader.xml[AssetManager::FONT_PATH] = kScriptedFont;
    loader.missing = {"scripted/sounds/s_gone.wav"};
    LogCapture log;
    BasicRun run;
    run.start();
    // No frame is run: with this loader the whole chain of steps has ended by the time start
    // returns.
    EXPECT_EQ(run.backs, 1);
    EXPECT_TRUE(run.fails.empty());

    std::vector<std::string> expected = {AssetManager::PRELOAD_PATH, "scripted/bgm/s_music.wav",
                                         "scripted/sounds/s_gone.wav", "scripted/sounds/s_step.wav",
                                         AssetManager::EFFECT_PATH,  AssetManager::FONT_PATH,
                                         "assets/font/scripted.png"};
    // The size is asserted first because the next line forms an iterator seven places in, which
    // would be out of bounds on a shorter list.
    ASSERT_GE(loader.asked.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(loader.asked.begin(), loader.asked.begin() + 7), expected);
    EXPECT_TRUE(log.has("加载声音失败 : scripted/sounds/s_gone.wav"));
    EXPECT_TRUE(log.has("Error :: assets/effect.movie load fail!"));
    EXPECT_TRUE(AssetManager::I()->getSound("s_step"));
    EXPECT_FALSE(AssetManager::I()->getSound("s_gone"));
    EXPECT_TRUE(AssetManager::I()->getFont("scripted"));

    std::vector<double> soundFractions;
    for (const auto& r : run.reports)
        if (r.kind == "声音" && r.fraction > 0) soundFractions.push_back(r.fraction);
    // With n files, r still waiting and p the current file's fraction, the first gives (3 - 2 - 1
    // + 0.5) / 3 and the third (3 - 0 - 1 + 0.5) / 3. The missing second file fails before it
    // reports, so 1.5 / 3 never appears.
    EXPECT_EQ(soundFractions, (std::vector<double>{0.5 / 3, 2.5 / 3})) << "(n - r - 1 + p) / n";

    // Pictures: each path once, in catalogue order; the stage without a picture asks for none.
    std::vector<std::string> pictures(loader.asked.begin() + 7, loader.asked.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"pic/a.png", "pic/shared.png", "pic/b_win.png"}))
        << "the assist's bar picture is not a basic picture";
    EXPECT_EQ(loader.count("pic/shared.png"), 1u);
    EXPECT_FALSE(log.has("BitmapAssetLoader.loadFail ::"));
    for (const char* p : {"scripted/bgm/s_music.wav", "scripted/sounds/s_step.wav", "assets/font/scripted.png",
                          "pic/a.png"})
        EXPECT_EQ(std::count(loader.disposed.begin(), loader.disposed.end(), p), 1) << p;
}

// Steps with nothing to load must still open and pass control on: the bgm element has no items and
// the catalogues are empty, yet four openings are reported and the completion comes once.
TEST(BasicLoad, NoSoundsAndNoPicturesStillCompleteOnce) {
    assetsRuntime();
    setCatalogue("<fighter_config/>", "<assist_config/>", "<map_config/>");
    LoaderSwap swap;
    swap.loader->xml[AssetManager::PRELOAD_PATH] = "<preload><bgm path=\"x\"/></preload>";
    swap.loader->xml[AssetManager::FONT_PATH] = kScriptedFont;
    BasicRun run;
    run.start();
    EXPECT_EQ(run.backs, 1);
    EXPECT_EQ(run.openings().size(), 4u);
    EXPECT_EQ(swap.loader->asked.size(), 4u) << "list, library, font file, font picture";
}

// The unreadable files the load cannot go on without stop it with a failure message.
TEST(BasicLoad, UnreadablePreloadListOrFontStopsWithAMessage) {
    assetsRuntime();
    setCatalogue("<fighter_config/>", "<assist_config/>", "<map_config/>");
    struct Case {
        bool preload;
        bool fontXml;
        const char* message;
        const char* logged;
    };
    // Each row differs in the first file the load can't do without. The first lacks the preload
    // list, so its readable font doesn't help; the second lacks the font text; in the third both
    // texts load and the font's picture is missing. The effect library fails in this loader too,
    // but the load goes on past it to the font.
    const Case cases[] = {
        {false, true, AssetManager::PRELOAD_FAIL, "预加载列表加载失败assets/config/preload.xml"},
        {true, false, AssetManager::FONT_XML_FAIL, "字体XML加载失败assets/font/font1.xml"},
        {true, true, AssetManager::FONT_PICTURE_FAIL, "字体图片加载失败assets/font/font1.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        LoaderSwap swap;
        if (c.preload) swap.loader->xml[AssetManager::PRELOAD_PATH] = "<preload/>";
        if (c.fontXml) swap.loader->xml[AssetManager::FONT_PATH] = kScriptedFont;
        swap.loader->missing = {"assets/font/scripted.png"};
        LogCapture log;
        BasicRun run;
        run.start();
        EXPECT_EQ(run.backs, 0);
        EXPECT_EQ(run.fails, std::vector<std::string>{c.message});
        EXPECT_TRUE(log.has(c.logged));
    }
}
