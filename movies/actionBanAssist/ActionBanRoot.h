#pragma once
// A horned chain warden who seals the opponent for two seconds: on every stage frame its
// guard, dash, attacks, skills, specials, throws, supers and transformation are closed;
// it may still walk, jump, steer in the air and call its assist. At the end every ground
// move is opened to it again at once, whatever it is doing.
#include "AssistRoot.h"
#include "Watch.h"

namespace actionBan {

struct ActionBanRoot : kit::AssistRoot {
    RT_CLASS("actionBanAssist::ActionBanRoot")
    ActionBanRoot();

private:
    void ban();

    kit::Watch seal{*this, [this] { ban(); }};
};

}  // namespace actionBan
