#pragma once
// The screens the main menu switches to, handed to the title screen by whoever owns the
// screen flow (the game's main object). An empty entry does nothing; an empty moreGames
// asks the platform layer's own "more games".
//
//   auto title = rt::make<MenuState>(MenuScreens{.goSelect = [] { game->goSelect(); }});
#include <functional>

namespace qarn {

struct MenuScreens {
    std::function<void()> goSelect;
    std::function<void()> goHowToPlay;
    std::function<void()> goOption;
    std::function<void()> goCredits;
    std::function<void()> moreGames;
};

}  // namespace qarn
