#ifndef OSTREL_TESSARY_GAME_HELP_INTERACTION_HPP
#define OSTREL_TESSARY_GAME_HELP_INTERACTION_HPP

#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/help_page.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"

namespace ostrel::tessary {

// The help screen: six fixed pages on the controls, the inventory box, life
// and mana and the credits, leafed through with the direction inputs and
// left by pressing and releasing the menu input. It covers the whole
// screen; the screen beneath is neither updated nor drawn meanwhile.
class HelpInteraction : public Interaction {
public:
    static const int page_count = 6;

    // Starts on page (0 to 5). Every text is laid out here, with the key
    // names bound at this moment.
    explicit HelpInteraction(int page);

    void draw() const override;
    int update() override;

    int get_page() const { return page; }
    const std::vector<HelpPage>& get_pages() const { return pages; }

private:
    int page;
    // The menu input was struck while this screen runs: a press that began
    // before the help opened does not close it.
    bool menu_pressed = false;
    std::vector<HelpPage> pages;
    boost::shared_ptr<font> fnt;
};

// Runs the help screen from page (0 to 5) until the player leaves it.
void show_help(int page);

}

#endif
