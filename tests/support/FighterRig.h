#pragma once
// A fighter movie on a bench, as AssistRig puts an assist: loaded by its catalogue id from
// the shipped fighter list through the movie loader, its root handed recording stand-ins
// of its three controllers through its hooks (in the engine's order), its form frame shown
// (which registers the form with the stand-in fighter controller and hands over the
// character clip), and then labels of the character clip played as the action machine
// plays them: a go-to of the label, then one frame per animation tick, following the jumps
// the clip asks for, until it returns to neutral (`idle`), stops, or the limit passes.
//
// The stand-ins answer exactly the members the engine's controllers offer by name (a name
// the engine lacks fails here too), record every call with the character clip's frame
// ("124 mc.gotoAndPlay(跳砍2MISS)", "27 effect.dash()", "527 fighter.moveToTarget(-150, 0,
// false)"), and keep what the form registered: the attack ids, the faces, the voices, and
// the statistics it wrote by name. The fighter controller's `justHit` answers from `hurtBy`.
//
//   testsupport::FighterRig rig(runtime, "plainFighter");
//   rig.hurtBy = {"tk1"};
//   auto shown = rig.play("跳砍2");          // {109, 110, ..., 142}
//   rig.texts(124);                          // the calls of frame 124
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/FighterModel.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "support/BenchMovie.h"
#include "support/CallLog.h"

namespace testsupport {

class FighterRig {
public:
    // Reads the shipped fighter list into the catalogue.
    static bool readCatalogue() {
        auto text = rt::File::readText("assets/config/fighter.xml");
        pugi::xml_document doc;
        if (!text || !doc.load_string(text->c_str())) return false;
        qarn::FighterModel::I()->initByXML(doc.document_element());
        return true;
    }

    // Loads the movie of catalogue id `id` and shows its form frame `formFrame`; `clip`
    // stays none (with a test failure) when it does not load or hand over a clip.
    FighterRig(rt::Runtime& runtime, const std::string& id, int formFrame = 2)
        : log_(calls, [this] { return clip ? clip->currentFrame() : 0; }) {
        auto record = qarn::FighterModel::I()->getFighter(id);
        if (!record) {
            ADD_FAILURE() << id << " is not in the fighter list";
            return;
        }
        BenchMovie movie(runtime, id, record->fileUrl);
        loader = movie.loader;
        root = movie.root;
        if (!root) return;
        makeStandIns();
        root->call(qarn::MovieContract::SET_FIGHTER_CTRLER, {fighter});
        root->call(qarn::MovieContract::SET_EFFECT_CTRLER, {effect});
        root->call(qarn::MovieContract::SET_FIGHTER_MC_CTRLER, {machine});
        root->gotoAndStop(formFrame);
        if (!clip) ADD_FAILURE() << id << ": frame " << formFrame << " handed no clip to initMc";
    }
    ~FighterRig() {
        if (loader) loader->unloadAndStop();
    }

    // Plays `label` from its frame, as the action machine starts an action; the frames
    // shown, one per tick. Ends on neutral, a stop, or after `limit` ticks.
    std::vector<int> play(const std::string& label, int limit = 2000) {
        std::vector<int> shown;
        neutral = false;
        stepping = true;
        clip->gotoAndStop(rt::Value(label));
        shown.push_back(clip->currentFrame());
        for (int tick = 0; tick < limit && stepping && !neutral; ++tick) {
            clip->nextFrame();
            shown.push_back(clip->currentFrame());
        }
        return shown;
    }

    // The calls made on frame `frameNumber`, as text without the frame.
    std::vector<std::string> texts(int frameNumber) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.frame == frameNumber) out.push_back(c.text().substr(c.text().find(' ') + 1));
        return out;
    }

    rt::MovieLoaderPtr loader;
    rt::MovieClipPtr root;
    // The character clip the form handed to initMc.
    rt::MovieClipPtr clip;
    rt::ObjectPtr fighter, effect, machine;
    std::vector<RecordedCall> calls;
    // What the form registered, in order.
    std::vector<std::string> attacks;
    std::vector<std::string> faces;
    // The ids of hits the opponent is hurt by, for justHit.
    std::set<std::string> hurtBy;
    bool stepping = false;
    bool neutral = false;

private:
    // The members the engine's controller offers by name.
    static std::vector<std::string> membersOf(const rt::ObjectPtr& real) {
        std::vector<std::string> out;
        for (const auto& [name, v] : real->fields())
            if (v.as<rt::Function>()) out.push_back(name);
        return out;
    }
    void makeStandIns() {
        fighter = rt::make<rt::Object>();
        effect = rt::make<rt::Object>();
        machine = rt::make<rt::Object>();
        const struct {
            rt::ObjectPtr standIn;
            rt::ObjectPtr real;
            const char* prefix;
        } sets[] = {{fighter, rt::make<qarn::FighterCtrler>(), "fighter."},
                    {effect, rt::make<qarn::FighterEffectCtrl>(nullptr), "effect."},
                    {machine, rt::make<qarn::FighterMcCtrler>(nullptr), "mc."}};
        for (const auto& s : sets)
            for (const auto& name : membersOf(s.real)) s.standIn->method(name, log_.member(s.prefix + name));
        auto answer = [this](const rt::ObjectPtr& on, const char* prefix, const char* name,
                             std::function<rt::Value(const rt::Args&)> then) {
            on->method(name, log_.member(std::string(prefix) + name, std::move(then)));
        };
        answer(fighter, "fighter.", "defineAction", [this](const rt::Args& a) {
            attacks.push_back(a.at(0).toString());
            return rt::Value();
        });
        answer(fighter, "fighter.", "defineBishaFace", [this](const rt::Args& a) {
            faces.push_back(a.at(0).toString());
            return rt::Value();
        });
        answer(fighter, "fighter.", "initMc", [this](const rt::Args& a) {
            clip = a.at(0).as<rt::MovieClip>();
            return rt::Value();
        });
        answer(fighter, "fighter.", "justHit", [this](const rt::Args& a) { return rt::Value(hurtBy.contains(a.at(0).toString())); });
        auto record = rt::make<rt::Object>();
        answer(machine, "mc.", "getAction", [record](const rt::Args&) { return rt::Value(record); });
        const auto jump = [this](bool play) {
            return [this, play](const rt::Args& a) {
                clip->gotoAndStop(a.at(0));
                stepping = play;
                return rt::Value();
            };
        };
        answer(machine, "mc.", "gotoAndPlay", jump(true));
        answer(machine, "mc.", "loop", jump(true));
        answer(machine, "mc.", "gotoAndStop", jump(false));
        answer(machine, "mc.", "stop", [this](const rt::Args&) {
            stepping = false;
            return rt::Value();
        });
        answer(machine, "mc.", "idle", [this](const rt::Args&) {
            neutral = true;
            return rt::Value();
        });
    }

    CallLog log_;
};

}  // namespace testsupport
