// The effect table built from the shipped effect library: every record pre-rendered with
// its sound in the library, the lookups and their fallbacks, shared and writable records,
// the shallow copy an attack takes, and a table whose library lookups fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "EffectLibraryFixture.h"
#include "data/EffectModel.h"
#include "data/HitType.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "rt/Sound.h"
#include "rt/Stage.h"

namespace {

// Building the table draws the whole library, so the suite does it once and its tests share the
// result. A test that writes to a record must put the old value back, or the tests after it see
// the change.
class EffectTable : public testing::Test {
protected:
    // The library is loaded by stepping the runtime, so the runtime has to exist first; the table
    // then builds its symbols from the kept class space.
    static void SetUpTestSuite() {
        runtime = new rt::Runtime();
        space = fixture::loadEffectLibrary(*runtime);
        ASSERT_TRUE(space) << "the effect library did not load";
        table = rt::make<qarn::EffectModel>();
        table->initlize(fixture::libraryOf(space));
    }
    // Releases in the reverse order of building, so the table's pictures and the class space are
    // gone before the runtime is.
    static void TearDownTestSuite() {
        table.reset();
        space.reset();
        delete runtime;
    }

    static inline rt::Runtime* runtime = nullptr;
    static inline rt::ClassSpacePtr space;
    static inline std::shared_ptr<qarn::EffectModel> table;
};

}  // namespace

TEST_F(EffectTable, EveryRecordIsPreRenderedFromItsSymbolAndItsSoundIsInTheLibrary) {
    EXPECT_EQ(table->effects().size(), 52u);
    for (auto& [id, vo] : table->effects()) {
        SCOPED_TRACE(id);
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(space->getDefinition(vo->symbolClassName)->newInstance());
        ASSERT_TRUE(clip);
        ASSERT_TRUE(vo->bitmapDataCache && vo->frameLabelCache);
        // The clip's last frame gets no entry: the knock-out background's eight entries come from
        // a clip of nine frames.
        EXPECT_EQ(vo->bitmapDataCache->size(), static_cast<size_t>(clip->totalFrames() - 1));
        // Entries can be null for blank frames, but the last one kept must hold a picture.
        EXPECT_TRUE(vo->bitmapDataCache->back()) << "the last drawn frame shows something";
        // A sound is optional. Where one is named, it has to resolve to a sound with some length,
        // not just to any symbol.
        if (vo->sound) {
            auto sound = std::dynamic_pointer_cast<rt::Sound>(space->getDefinition(*vo->sound)->newInstance());
            ASSERT_TRUE(sound);
            EXPECT_GT(sound->length(), 0) << *vo->sound;
        }
    }
}

TEST_F(EffectTable, RecordsOfOneSymbolKeepTheirOwnListsOfSharedPicturesAndHeldFramesShareAnEntry) {
    auto hit = table->getHitEffect(qarn::HitType::DA), steel = table->getEffect("steel_hit_qdj");
    ASSERT_TRUE(hit && steel);
    EXPECT_EQ(hit->symbolClassName, steel->symbolClassName);
    // The lists are separate objects while the entries in them are the same pointers, so changing
    // one record's list does not touch the other's, and the pictures exist once.
    EXPECT_NE(hit->bitmapDataCache, steel->bitmapDataCache);
    EXPECT_NE(hit->frameLabelCache, steel->frameLabelCache);
    EXPECT_EQ(*hit->bitmapDataCache, *steel->bitmapDataCache) << "the same pictures, drawn once";
    EXPECT_EQ(*hit->frameLabelCache, *steel->frameLabelCache);
    // A frame that looks like the one before reuses its entry instead of holding a second picture.
    EXPECT_EQ((*hit->bitmapDataCache)[2], (*hit->bitmapDataCache)[3]);

    // The knock-out background holds each of its pictures for two frames.
    auto& ko = *table->getEffect("kobg")->bitmapDataCache;
    std::set<qarn::BitmapDataCacheVO*> distinct;
    for (auto& e : ko) distinct.insert(e.get());
    // Eight entries but four distinct pointers: each picture stands twice in the list.
    EXPECT_EQ(ko.size(), 8u);
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(ko[0]->bitmapData->width(), 800);

    // Smoke that rises after the dust: its first frames show nothing.
    auto& smoke = *table->getEffect("hit_floor_yan")->bitmapDataCache;
    // A blank frame keeps its index with a null entry so that the later frames stay in time;
    // whoever shows the list must test each entry.
    EXPECT_FALSE(smoke[0]);
    EXPECT_FALSE(smoke[1]);
    EXPECT_TRUE(smoke[2]);
}

TEST_F(EffectTable, OverlaysCarryLoopAndFinishLabelsAndHitsNameTheirOverlay) {
    for (auto [type, overlay] : {std::pair{qarn::HitType::FIRE, "fire_ing"}, {qarn::HitType::ICE, "ice_ing"},
                                 {qarn::HitType::ELECTRIC, "shock_ing"}}) {
        SCOPED_TRACE(overlay);
        EXPECT_EQ(table->getHitEffect(type)->specialEffectId, overlay);
        // The hit record names its overlay only by id, so that id must lead to a record of its
        // own.
        auto vo = table->getEffect(overlay);
        ASSERT_TRUE(vo);
        EXPECT_TRUE(vo->isSpecial);
        ASSERT_TRUE(vo->targetColorOffset);
        EXPECT_EQ(vo->targetColorOffset->items.size(), 3u);
        // The map holds just the labelled frames, keyed by number, and comparing it whole also
        // rules out stray labels.
        const qarn::FrameLabelMap labels{{7, "loop"}, {8, "finish"}};
        EXPECT_EQ(*vo->frameLabelCache, labels);
        // More than eight entries means that index 8, the finish label's key, exists in the list.
        EXPECT_GT(vo->bitmapDataCache->size(), 8u) << "frames to fade out after finish";
    }
    // Items can be negative, which takes colour away from the target.
    EXPECT_EQ(table->getEffect("shock_ing")->targetColorOffset->items[1].toInt(), -75);
}

TEST_F(EffectTable, HitAndGuardLookupsAndTheirFallbacks) {
    // A hit type without a record gives null, so callers must test the result.
    for (int type : {0, 10, 12, 99}) EXPECT_FALSE(table->getHitEffect(type)) << type;
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) EXPECT_TRUE(table->getHitEffect(type)) << type;
    EXPECT_FALSE(table->getEffect("no_such_effect"));
    // Guard lookups never come back empty in a built table: a type without a guard record gets
    // this one. Type 11 shows the difference, having a hit effect but no guard effect of its own.
    auto fallback = table->getEffect("defense_5");
    for (int type : {0, 10, 11, 12}) EXPECT_EQ(table->getDefenseEffect(type), fallback) << type;
    EXPECT_EQ(table->getDefenseEffect(1)->symbolClassName, "XG_fykan");
    for (int type = 1; type <= 9; ++type) EXPECT_TRUE(table->getDefenseEffect(type)->followDirect) << type;
}

TEST_F(EffectTable, FieldsTheFightReads) {
    struct Case {
        const char* id;
        const char* symbol;
        const char* sound;
        const char* blend;
        int freeze;
        double shakeX, shakePow;
        double shineAlpha;
        bool randRotate;
    };
    const Case cases[] = {
        {"break_def", "XG_mfdjx", "snd_mfdjx", "add", 500, 6, 0, 0, false},
        {"hit_3", "XG_qdjx", "snd_hit_heavy", "add", 400, 0, 6, 0.2, true},
        {"hit_9", "XG_leidian", "snd_hit_dian", "hardlight", 400, 0, 6, 0.2, false},
        {"hit_11", "xg_catch_hit", "snd_hit_cache", "normal", 400, 0, 0, 0, false},
        {"hit_floor_heavy", "xg_hitfllor_heavy", "snd_hitfloor_heavy", "normal", 0, 0, 0, 0, false},
        {"hit_floor_yan", "xg_hitfloor_yan", nullptr, "lighten", 0, 0, 0, 0, false},
        {"defense_5", "XG_mffyx", "snd_defx", "add", 400, 0, 6, 0.15, false},
        {"steel_hit_mfdj", "XG_mfdj", "snd_hit11", "add", 400, 0, 0, 0.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto vo = table->getEffect(c.id);
        ASSERT_TRUE(vo);
        EXPECT_EQ(vo->symbolClassName, c.symbol);
        // A record without a sound is compared as empty text, matching the null in the row for
        // hit_floor_yan.
        EXPECT_EQ(vo->sound.value_or(""), c.sound ? c.sound : "");
        EXPECT_EQ(vo->blendMode, c.blend);
        EXPECT_EQ(vo->freeze, c.freeze);
        // A direction that the record does not shake in reads as 0, so the rows can list both
        // values throughout.
        EXPECT_EQ(vo->shakeValue("x"), c.shakeX);
        EXPECT_EQ(vo->shakeValue("pow"), c.shakePow);
        // The flash object itself is missing when a record has no flash. The accessor would still
        // give a default alpha, so its value is compared only when the object is there.
        EXPECT_EQ(bool(vo->shine), c.shineAlpha > 0);
        if (vo->shine) {
            EXPECT_EQ(vo->shineAlpha(), c.shineAlpha);
        }
        EXPECT_EQ(vo->randRotate, c.randRotate);
    }
    EXPECT_EQ(table->getHitEffect(qarn::HitType::FIRE)->shineColor(), 0xFFFF67u);
    // Read from the flash object directly: this is the blend of the flash, apart from the record's
    // own blendMode.
    EXPECT_EQ(table->getEffect("defense_6")->shine->get("blendMode").toString(), "screen");
    EXPECT_TRUE(table->getEffect("buff_speed")->isBuff);
    EXPECT_FALSE(table->getEffect("buff_effect_speed")->isBuff);
    EXPECT_TRUE(table->getEffect("steel_hit_kan")->isSteelHit);
}

TEST_F(EffectTable, RecordsAreSharedAndWritesLastThroughEveryHolder) {
    auto held = table->getHitEffect(qarn::HitType::FIRE);
    // Written through the pointer a lookup returned. The fire hit and "hit_7" are the same record,
    // so the change shows under both.
    held->freeze = 120;
    held->specialEffectId.reset();
    EXPECT_EQ(table->getEffect("hit_7")->freeze, 120);
    EXPECT_FALSE(table->getHitEffect(qarn::HitType::FIRE)->specialEffectId);

    // Writes by name, as a movie's script makes them: none and back, a Boolean into the
    // blend mode's text.
    lumo::LumoUtils::putByName(*held, "specialEffectId", rt::Value(nullptr));
    // An optional text that holds nothing reads as null by name, and writing null by name clears
    // it.
    EXPECT_TRUE(lumo::LumoUtils::getByName(*held, "specialEffectId").isNull());
    lumo::LumoUtils::putByName(*held, "specialEffectId", rt::Value("fire_ing"));
    EXPECT_EQ(table->getHitEffect(qarn::HitType::FIRE)->specialEffectId, "fire_ing");
    lumo::LumoUtils::putByName(*table->getDefenseEffect(5), "blendMode", rt::Value(false));
    // Type 10 has no guard record and falls back to defense_5, so it sees what was written through
    // type 5. The Boolean was stored as the text "false".
    EXPECT_EQ(table->getDefenseEffect(10)->blendMode, "false");
    // A text that names no blend mode draws as Normal instead of failing.
    EXPECT_EQ(rt::blendModeFromText(table->getDefenseEffect(10)->blendMode), rt::BlendMode::Normal);

    // The suite shares one table.
    held->freeze = 400;
    // Other tests of the suite expect "add" here and a freeze of 400 above.
    table->getDefenseEffect(5)->blendMode = "add";
}

TEST_F(EffectTable, TheCopyAnAttackTakesIsShallow) {
    auto hit = table->getHitEffect(qarn::HitType::DA_HEAVY);
    auto copy = hit->clone();
    EXPECT_NE(copy, hit);
    EXPECT_EQ(copy->symbolClassName, hit->symbolClassName);
    // Compares pointers: the copy refers to the same shake, flash and frame lists as the table's
    // record.
    EXPECT_EQ(copy->shake, hit->shake);
    EXPECT_EQ(copy->shine, hit->shine);
    EXPECT_EQ(copy->bitmapDataCache, hit->bitmapDataCache);
    EXPECT_EQ(copy->frameLabelCache, hit->frameLabelCache);
    // Goes through the record's fields by name, so a field that clone() leaves out is caught
    // without being listed here.
    auto fields = lumo::LumoUtils::itemToObject(*hit);
    for (auto& [k, v] : fields->fields())
        EXPECT_TRUE(lumo::LumoUtils::looseEquals(lumo::LumoUtils::getByName(*copy, k), v)) << k;

    // Written through the copy and read through the original. An attack that wants its own shake
    // needs a new object, not a change to this one.
    copy->shake->set("y", 6);
    EXPECT_EQ(hit->shakeValue("y"), 6) << "the shake object is the table's";
    hit->freeze = 10;
    EXPECT_EQ(copy->freeze, 400) << "top-level fields were copied";

    // The suite shares one table.
    hit->freeze = 400;
    // Takes the key out again; otherwise later tests would find a shake of 6 on y in this shared
    // record.
    hit->shake->erase("y");
}

TEST(EffectRecord, ParametersAreCopiedByFieldAndUnknownKeysDropped) {
    fixture::TraceCapture trace;
    auto param = rt::make<rt::Object>();
    // Text becomes a number and then an integer with the fraction cut off, not rounded: "250.9"
    // gives 250.
    param->set("freeze", "250.9");
    param->set("randRotate", 1);
    param->set("isBuff", "true");
    param->set("sound", "snd_def");
    param->set("colour", 3);
    auto vo = rt::make<qarn::EffectVO>("XG_fyq", rt::Value(param));
    EXPECT_EQ(vo->freeze, 250);
    EXPECT_TRUE(vo->randRotate);
    EXPECT_TRUE(vo->isBuff);
    EXPECT_EQ(vo->sound, "snd_def");
    // The unknown key stops nothing; it is dropped, and the trace names it.
    EXPECT_TRUE(trace.contains("colour"));
    // Defaults of missing flash, shake and slow-down entries.
    EXPECT_EQ(vo->shineColor(), 0xFFFFFFu);
    EXPECT_EQ(vo->shineAlpha(), 0.2);
    EXPECT_EQ(vo->shakeValue("time"), 0);
    EXPECT_EQ(vo->slowDownRate(), 1.5);
    EXPECT_EQ(vo->slowDownTime(), 1000);
}

TEST(EffectModelBuild, AFailingLibraryLeavesTheTableEmptyAndTheBuiltTableIsNeverRebuilt) {
    rt::Runtime runtime;
    auto space = fixture::loadEffectLibrary(runtime);
    ASSERT_TRUE(space);
    auto good = fixture::libraryOf(space);
    // The library's class lookups as the class loader raises them: a library that did not
    // load, and one without a symbol the table names.
    const qarn::EffectLibrary notLoaded = [](const std::string&) -> rt::ObjectPtr {
        throw rt::ScriptError(std::string(fixture::kEffectLibrary) + "未加载!");
    };
    const qarn::EffectLibrary lacksOne = [good](const std::string& name) -> rt::ObjectPtr {
        if (name == "xg_buff_defense") throw rt::ScriptError("在 assets/effect.movie 中找不到 xg_buff_defense 的定义!");
        return good(name);
    };
    auto model = rt::make<qarn::EffectModel>();
    EXPECT_THROW(model->initlize(notLoaded), rt::ScriptError);
    // Here other symbols can be built and one cannot. The table must still end up empty, since a
    // half-filled one would pass for built.
    EXPECT_THROW(model->initlize(lacksOne), rt::ScriptError);
    EXPECT_TRUE(model->effects().empty());
    // The fallback record is missing as well, so even a guard lookup gives null on an empty table.
    EXPECT_FALSE(model->getDefenseEffect(5));

    // A failed build leaves the model able to try again with another library.
    model->initlize(good);
    auto before = model->getEffect("jump");
    ASSERT_TRUE(before);
    // Does not throw although this library fails on every name: a built table returns before
    // asking it for anything.
    model->initlize(notLoaded);
    EXPECT_EQ(model->getEffect("jump"), before);
    EXPECT_EQ(qarn::EffectModel::I(), qarn::EffectModel::I());
}

TEST(EffectModelBuild, APreparedTableDrawsEachRecordOnItsFirstLookupOrAtPreRender) {
    rt::Runtime runtime;
    auto space = fixture::loadEffectLibrary(runtime);
    ASSERT_TRUE(space);
    auto good = fixture::libraryOf(space);
    // Shared because the model keeps its own copy of the counting function; copies and test have
    // to count in one map.
    auto made = std::make_shared<std::map<std::string, int>>();
    const qarn::EffectLibrary counted = [good, made](const std::string& name) {
        ++(*made)[name];
        return good(name);
    };
    auto total = [made] {
        int n = 0;
        for (auto& [name, count] : *made) n += count;
        return n;
    };

    // A missing symbol fails the start-up's check as it fails the full build.
    auto failing = rt::make<qarn::EffectModel>();
    // Preparing asks for each record's symbol once, so a missing one is found here and not at the
    // first lookup during a fight.
    EXPECT_THROW(failing->prepare([good](const std::string& name) -> rt::ObjectPtr {
        if (name == "kobg_effect_mc") throw rt::ScriptError("在 assets/effect.movie 中找不到 kobg_effect_mc 的定义!");
        return good(name);
    }),
                 rt::ScriptError);
    EXPECT_TRUE(failing->effects().empty());

    auto model = rt::make<qarn::EffectModel>();
    model->prepare(counted);
    EXPECT_EQ(total(), 52) << "one instance per record to check its symbol, none drawn";
    // Drawn later at the quality of the start-up (High here), as if drawn then.
    runtime.stage()->quality = rt::StageQuality::Low;
    auto jump = model->getEffect("jump");
    ASSERT_TRUE(jump && jump->bitmapDataCache && jump->frameLabelCache);
    // One instance for the check in prepare() and one for the drawing.
    EXPECT_EQ((*made)["XG_jump"], 2);
    EXPECT_EQ(model->getEffect("jump"), jump);
    EXPECT_EQ(total(), 53) << "a record is drawn once";
    // A record looked up only to set a field (a script's hit freeze) is drawn at its first
    // lookup with its frames, the field kept.
    auto hit = model->getHitEffect(qarn::HitType::FIRE, false);
    // The second argument, false, asks for the record without drawing it, so the count stays at 53
    // below.
    ASSERT_TRUE(hit);
    hit->freeze = 120;
    EXPECT_FALSE(hit->bitmapDataCache);
    EXPECT_EQ(total(), 53);
    // The plain lookup returns the same record and draws it now. Only the frames are filled in, so
    // the freeze of 120 survives.
    EXPECT_EQ(model->getHitEffect(qarn::HitType::FIRE), hit);
    EXPECT_TRUE(hit->bitmapDataCache);
    EXPECT_EQ(hit->freeze, 120);

    model->preRender();
    // 52 checks and 48 drawings. There are 52 records but fewer pictures to draw, because records
    // of one symbol reuse what the first one drew.
    EXPECT_EQ(total(), 100) << "records of one symbol (the steel hits, the guard break) share its pictures";
    EXPECT_EQ(runtime.stage()->quality, rt::StageQuality::Low) << "the stage keeps its own quality";
    // The comparison table is drawn at once at the stage's present quality, so it needs High, the
    // quality at which the other table was prepared. It uses the uncounted library and leaves the
    // total alone.
    runtime.stage()->quality = rt::StageQuality::High;
    auto eager = rt::make<qarn::EffectModel>();
    eager->initlize(good);
    for (const auto& [id, vo] : model->effects()) {
        SCOPED_TRACE(id);
        const auto& frames = *vo->bitmapDataCache;
        const auto& expected = *eager->getEffect(id)->bitmapDataCache;
        ASSERT_EQ(frames.size(), expected.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            // Blank frames must match as well, and only frames with a picture are compared pixel
            // by pixel.
            ASSERT_EQ(bool(frames[i]), bool(expected[i])) << i;
            if (frames[i]) EXPECT_TRUE(frames[i]->bitmapData->equals(*expected[i]->bitmapData)) << i;
        }
    }
    EXPECT_EQ(total(), 100) << "nothing is drawn again";
}

TEST_F(EffectTable, ThePortraitPanelWaitsOnFrameOneAndShowsFromFrameTwo) {
    auto panel = std::dynamic_pointer_cast<rt::MovieClip>(space->getDefinition("bisha_face_mc")->newInstance());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::MovieClip>(panel->getChildByName("facemc1")));
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::MovieClip>(panel->getChildByName("facemc2")));
    // The panel must not start on its own; it waits for whoever shows it to send it to frame 2.
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_LT(panel->width(), 1) << "nothing shows before the show animation";

    panel->gotoAndPlay(2);
    // Ends when the clip stops itself. The limit of twice its length keeps a clip that loops from
    // hanging the test.
    for (int i = 0; i < 2 * panel->totalFrames() && panel->isPlaying(); ++i) panel->advance();
    EXPECT_EQ(panel->currentFrame(), panel->totalFrames()) << "the show ends on its last frame";
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_EQ(panel->width(), 800);
}

namespace {

// The effect library, each symbol's draws counted in `made`.
qarn::EffectLibrary countedLibrary(const rt::ClassSpacePtr& space,
                                   const std::shared_ptr<std::map<std::string, int>>& made) {
    // The returned function holds its own copies of both pointers and may outlive this call. It
    // counts every request for a symbol, including the single one prepare() makes to check it.
    auto good = fixture::libraryOf(space);
    return [good, made](const std::string& name) {
        ++(*made)[name];
        return good(name);
    };
}

}  // namespace

TEST(EffectModelBuild, FramesLookedUpLeastLatelyAreLetGoPastTheBoundUnlessHeldAndDrawnAgainWhenNeeded) {
    rt::Runtime runtime;
    auto space = fixture::loadEffectLibrary(runtime);
    ASSERT_TRUE(space);
    auto made = std::make_shared<std::map<std::string, int>>();
    auto model = rt::make<qarn::EffectModel>();
    model->prepare(countedLibrary(space, made));

    // A view showing the super flash holds its frames.
    auto flash = model->getEffect("bisha_super");
    ASSERT_TRUE(flash && flash->bitmapDataCache);
    // This second owner of the list is what keeps the frames. Holding the record alone, as with ko
    // below, does not.
    const auto shown = flash->bitmapDataCache;
    auto ko = model->getEffect("kobg");
    ASSERT_TRUE(ko->bitmapDataCache);
    for (const char* id : {"bisha", "hit_end", "hit_3", "hit_5", "hit_6", "hit_7", "hit_8", "hit_9", "explodeSp",
                           "explodeSp2", "defense_3", "defense_5", "defense_6", "hit_floor_heavy", "hit_floor_yan"})
        ASSERT_TRUE(model->getEffect(id)->bitmapDataCache) << id;

    // Of the records looked up, only the flash is older, and its frames are held, so the knock-out
    // background is the one to go. The record stays in the table and loses its frames and labels.
    EXPECT_FALSE(ko->bitmapDataCache) << "the knock-out background, looked up least lately, was let go";
    EXPECT_FALSE(ko->frameLabelCache);
    EXPECT_EQ(flash->bitmapDataCache, shown) << "frames a view holds stay";
    // One request for the check and one for the first drawing; letting the frames go asks the
    // library for nothing.
    EXPECT_EQ((*made)["kobg_effect_mc"], 2);
    // A view may start from a record it has kept for a while, without a new lookup, so ready() has
    // to bring the frames back.
    model->ready(*ko);
    ASSERT_TRUE(ko->bitmapDataCache) << "a view's start draws it again";
    EXPECT_EQ((*made)["kobg_effect_mc"], 3);
    EXPECT_EQ(model->getEffect("kobg"), ko);
    EXPECT_EQ((*made)["kobg_effect_mc"], 3) << "drawn once again, not at every lookup";
    EXPECT_EQ(ko->bitmapDataCache->size(), 8u);
}

// A record drawn for a lookup leaves its frames as drawn for the view about to show them
// (it packs them); the fight effects drawn ahead, kept to be shown now and then, are packed.
TEST(EffectModelBuild, FramesDrawnForALookupWaitUnpackedForTheirViewAndThoseDrawnAheadArePacked) {
    rt::Runtime runtime;
    auto space = fixture::loadEffectLibrary(runtime);
    ASSERT_TRUE(space);
    auto model = rt::make<qarn::EffectModel>();
    model->prepare(fixture::libraryOf(space));
    // Each call does part of the work and returns whether to go on, so the loop runs until the
    // fight effects are drawn.
    while (model->drawAhead()) {
    }
    // One entry for each frame with a picture; blank frames are left out because they have nothing
    // to pack.
    auto packedOnly = [](const qarn::EffectVO& vo) {
        std::vector<bool> out;
        for (const auto& frame : *vo.bitmapDataCache)
            if (frame) out.push_back(frame->bitmapData->packedOnly());
        return out;
    };
    for (const char* id : qarn::EffectModel::kFightEffects) {
        const auto frames = packedOnly(*model->getEffect(id));
        // Needed because a check over all frames also passes on an empty list.
        EXPECT_FALSE(frames.empty()) << id;
        EXPECT_TRUE(std::ranges::all_of(frames, [](bool p) { return p; })) << id;
    }
    // The jump is not drawn ahead, so this lookup draws it, and its pictures must still be
    // unpacked for the view.
    const auto jump = packedOnly(*model->getEffect("jump"));
    EXPECT_FALSE(jump.empty());
    EXPECT_TRUE(std::ranges::none_of(jump, [](bool p) { return p; }));
}

// The fight effects drawn ahead are kept for the app's life, outside the lookups' bound:
// hit effects looked up in turn after them are drawn once each, not again at every lookup.
TEST(EffectModelBuild, EffectsDrawnAheadLeaveTheBoundToTheLookups) {
    rt::Runtime runtime;
    auto space = fixture::loadEffectLibrary(runtime);
    ASSERT_TRUE(space);
    auto made = std::make_shared<std::map<std::string, int>>();
    auto model = rt::make<qarn::EffectModel>();
    model->prepare(countedLibrary(space, made));
    while (model->drawAhead()) {
    }
    // A copy of the counts and not of the pointer, so that the requests made so far can be
    // subtracted below.
    const auto drawnAhead = *made;
    const std::vector<std::string> hits{"hit_3", "hit_5", "hit_6", "defense_5"};
    // Twelve lookups over three rounds. If the effects drawn ahead used up the bound, these four
    // would push each other out and be drawn again on each round.
    for (int round = 0; round < 3; ++round)
        for (const auto& id : hits) ASSERT_TRUE(model->getEffect(id)->bitmapDataCache) << id;
    int draws = 0;
    // Counts only what was requested since the copy: a symbol at 1 after the check and at 2 now
    // adds one drawing.
    for (const auto& [name, n] : *made) draws += n - (drawnAhead.contains(name) ? drawnAhead.at(name) : 0);
    EXPECT_EQ(draws, static_cast<int>(hits.size())) << "each hit effect drawn once";
}
