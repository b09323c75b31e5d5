/*
 * Stores each controller the engine hands over in a root field, defines the attacks on the fighter
 * controller, and gives each form frame its statistics before passing its clip on. The effect hook
 * and the form frames read the fighter controller back from the root field, so the fighter hook
 * has to run before them. Hooks and form frames share one journal array on the root, which keeps
 * their order.
 */
#include "TestFighterRoot.h"

#include "TestCharacterClip.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "rt/Array.h"
#include "rt/ScriptError.h"

namespace testfighter {

using qarn::MovieContract;

const std::vector<std::pair<const char*, int>>& TestFighterRoot::attacks() {
    static const std::vector<std::pair<const char*, int>> list{
        {"k1", 40},  {"kj1", 60},  {"kj2", 60},  {"z1", 50},  {"z3", 70}, {"s1", 80}, {"s2", 80},
        {"bs", 150}, {"sbs", 160}, {"cbs", 300}, {"tk", 40},  {"tz", 50}, {"kbs", 150}};
    return list;
}

TestFighterRoot::TestFighterRoot() : MovieClip(3) {
    frame(1, [this] { stop(); });
    place<TestCharacterClip>(2, 2, FORM_CLIP);
    place<TestCharacterClip>(3, 3, FORM_CLIP);
    frame(2, [this] { form(2, 1000); });
    frame(3, [this] { form(3, 1200); });
    method(MovieContract::SET_FIGHTER_CTRLER, [this](rt::ObjectPtr c) {
        note(MovieContract::SET_FIGHTER_CTRLER);
        set(MovieContract::FIGHTER_CTRLER_FIELD, c);
    });
    method(MovieContract::SET_EFFECT_CTRLER, [this](rt::ObjectPtr c) {
        note(MovieContract::SET_EFFECT_CTRLER);
        set(MovieContract::EFFECT_CTRLER_FIELD, c);
        // The definitions go to the fighter controller stored by the earlier hook, not to the
        // effect controller passed in as c.
        auto ctrler = get(MovieContract::FIGHTER_CTRLER_FIELD).as<rt::Object>();
        for (auto [id, power] : attacks()) {
            auto def = rt::make<rt::Object>();
            def->set("power", power);
            ctrler->call("defineAction", {id, def});
        }
    });
    method(MovieContract::SET_FIGHTER_MC_CTRLER, [this](rt::ObjectPtr c) {
        note(MovieContract::SET_FIGHTER_MC_CTRLER);
        set(MovieContract::MC_CTRLER_FIELD, c);
    });
}

void TestFighterRoot::note(const std::string& what) {
    // The array is made on the first note, so the field stays unset until a hook or a form frame
    // has run.
    auto journal = get(JOURNAL).as<rt::Array>();
    if (!journal) {
        journal = rt::make<rt::Array>();
        set(JOURNAL, journal);
    }
    journal->items.emplace_back(what);
}

void TestFighterRoot::form(int frame, double hp) {
    note("form " + std::to_string(frame));
    auto ctrler = get(MovieContract::FIGHTER_CTRLER_FIELD).as<qarn::FighterCtrler>();
    // Reached when a form frame runs before the fighter hook has stored its controller.
    if (!ctrler) throw rt::ScriptError("test fighter: no fighter controller");
    ctrler->hp(hp);
    ctrler->energy(100);
    ctrler->speed(6);
    ctrler->jumpPower(15);
    ctrler->heavy(2);
    ctrler->defenseType(0);
    // Comes last, so the form's statistics are set when the clip is handed over. Both form frames
    // use one clip name, so the lookup finds the clip of the frame now shown.
    ctrler->initMc(child<rt::MovieClip>(FORM_CLIP));
}

}  // namespace testfighter
