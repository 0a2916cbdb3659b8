#ifndef OSTREL_TESSARY_MAIN_INTRO_INTRO_INTERACTION_HPP
#define OSTREL_TESSARY_MAIN_INTRO_INTRO_INTERACTION_HPP

#include "ostrel/tessary/interaction/interaction.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary {

// The title screen: the cave backdrop scrolling by, the title picture and
// the version line. While any input is held it opens the main menu, whose
// choices start or load a game (played before the title screen goes on),
// delete a saved game, open the game's web page and end the program, change
// the settings, show the help pages or the story's cutscenes, or quit. F1
// shows the help pages.
class IntroInteraction : public Interaction {
public:
    IntroInteraction();

    void draw() const override;
    // 0 to go on, 2 once "Quit" was chosen.
    int update() override;

private:
    TileSequenceId title;
};

// The main menu's texts, in their order.
extern const char* const main_menu_texts[7];

}

#endif
