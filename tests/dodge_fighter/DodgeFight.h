#pragma once
// The dodge fighter in a fight: loaded by its catalogue id through the engine's loader
// from the shipped fighter list (or an entry of the list with another start frame), put
// on side 1 of a training fight on the first stage against a fixture fighter, and driven
// frame by frame. It reads the root's state fields, plays labels, injects hits and
// records the attack clips the character clip hands to the fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ctrl/GameLoader.h"
#include "data/FighterModel.h"
#include "engine_gamectrl/FightRig.h"
#include "engine_machine/MachineRig.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "rt/File.h"
#include "support/TraceCapture.h"

namespace dodgetest {

class DodgeFight : public gamectrl::FightRig {
protected:
    void TearDown() override {
        qarn::GameLoader::dispose();
        FightRig::TearDown();
    }

    // Reads the shipped fighter list, with an entry "dodgeEndless" of start frame 2 added.
    static void readCatalogue() {
        auto text = rt::File::readText("assets/config/fighter.xml");
        pugi::xml_document doc;
        ASSERT_TRUE(text && doc.load_string(text->c_str()));
        auto endless = doc.document_element().append_child("fighter");
        endless.append_attribute("id") = "dodgeEndless";
        auto file = endless.append_child("file");
        file.append_attribute("url") = "assets/fighter/dodgeFighter.movie";
        file.append_attribute("startFrame") = "2";
        qarn::FighterModel::I()->initByXML(doc.document_element());
    }

    // Loads the fighter of `id`, puts it on side 1 and runs the fight past its intro, to a
    // plain standing frame with no opening attack pending.
    void fight(const std::string& id = "dodgeFighter") {
        readCatalogue();
        std::vector<std::string> fails;
        qarn::GameLoader::loadFighter(
            id, [this](const qarn::FighterMainPtr& f, const rt::Value&) { dodge = f; },
            [&fails](const std::string& why) { fails.push_back(why); });
        for (int i = 0; i < 60 && !dodge && fails.empty(); ++i) frames(1);
        ASSERT_TRUE(dodge) << id << ": " << (fails.empty() ? "no answer" : fails.front());
        auto& run = *ctrl()->gameRunData;
        run.p1FighterGroup->fighter1 = run.p1FighterGroup->currentFighter = dodge;
        start();
        ASSERT_TRUE(finishIntro([this] {
            if (dodge->actionState == qarn::FighterActionState::KAI_CHANG) dodge->actionState = 0;
        }));
        qarn::FighterEventDispatcher::addEventListener(qarn::FighterEvent::ADD_ATTACKER, recordAttacker);
        dodge->setActionCtrl(keys);
        // Far apart: the fixture opponent's boxes are out of reach of a walk or a dash.
        dodge->x(150);
        opponent()->x(750);
        field("yidongzhong", 0);
        field("feixing", 0);
        stand();
    }

    // Back to the standing frame the way a move leaves: through a stretch that ends in
    // neutral, so the standing frame's script runs (the hurt "受伤" ends so).
    void stand() {
        machine().gotoAndPlay(rt::Value("受伤"));
        frames(1);
        for (int i = 0; i < 40 && frame() >= 60 && frame() <= 76; ++i) frames(1);
    }

    qarn::FighterMainPtr opponent() const { return f2.fighter; }
    rt::MovieClipPtr root() const { return std::dynamic_pointer_cast<rt::MovieClip>(dodge->mc()); }
    rt::MovieClipPtr clip() const { return root()->get("mc").as<rt::MovieClip>(); }
    qarn::FighterMcCtrler& machine() const { return *dodge->getCtrler()->getMcCtrl(); }
    double field(const char* name) const { return root()->get(name).toNumber(); }
    void field(const char* name, double v) { root()->set(name, v); }
    std::string label() const { return clip()->currentLabel(); }
    int frame() const { return clip()->currentFrame(); }

    // Runs stage frames until the character clip shows `frameNumber` (false after `limit`).
    bool until(int frameNumber, int limit = 2000) {
        return waitFor([&] { return frame() == frameNumber; }, limit);
    }
    template <class Done>
    bool waitFor(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // One hit of the opponent's team on the fighter's body through the fight's own hit
    // test: a hit box over the body until the fight has delivered it.
    void hitOnce() {
        auto body = dodge->getBodyArea();
        ASSERT_TRUE(body);
        if (!spike) spike = probe(2);
        spike->hits = {gamectrl::attack("k1", *body)};
        const int before = frame();
        const double bones = field("gutou");
        waitFor([&] { return frame() != before || field("gutou") != bones; }, 6);
        spike->hits.clear();
    }
    int attackersNamed(const std::string& name) const {
        return static_cast<int>(std::count(attackers.begin(), attackers.end(), name));
    }

    // A hit of the opponent on the dodge fighter, as the fight delivers it.
    // (The fixture fighter's "k1", power 40.)
    qarn::HitVOPtr blow() const { return opponent()->getCtrler()->hitModel->getHitVO("k1"); }

    qarn::FighterMainPtr dodge;
    std::shared_ptr<gamectrl::ProbeSprite> spike;
    // The player's input: the engine asks these each frame.
    std::shared_ptr<machine::Keys> keys = std::make_shared<machine::Keys>();
    std::vector<std::string> attackers;
    rt::Listener recordAttacker = [this](rt::Event& e) {
        auto* event = dynamic_cast<qarn::FighterEvent*>(&e);
        auto params = event ? event->params.toObject() : nullptr;
        auto mc = params ? params->get("mc").as<rt::DisplayObject>() : nullptr;
        if (mc) attackers.push_back(mc->name);
    };
    testsupport::TraceCapture trace;
};

}  // namespace dodgetest
