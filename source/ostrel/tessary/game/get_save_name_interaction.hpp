#ifndef OSTREL_TESSARY_GAME_GET_SAVE_NAME_INTERACTION_HPP
#define OSTREL_TESSARY_GAME_GET_SAVE_NAME_INTERACTION_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/interaction/text_input.hpp"
#include "ostrel/tessary/interaction/window_interaction.hpp"

namespace ostrel::tessary {

// The characters that may be typed into a game's name: ASCII letters and
// digits, space, "-", "'" and ".". Where they stand is the name rule's
// business.
bool verify_game_name_char(char c);

// The window that asks for the name of a new game. The caller's string
// follows the field at every step. A name whose saved game exists is
// accepted only once the player has chosen to replace that game.
class GetSaveNameInteraction : public WindowInteraction {
public:
    // name: the initial text; it must outlive the window.
    explicit GetSaveNameInteraction(std::string& name);

    void draw(int x, int y) const override;
    int update() override;
    void handle_key(int unicode, int sym) override;

private:
    TextInput field;
    // 0 while editing, 1 once a name was accepted, -1 once cancelled.
    int result = 0;
    std::string& name;
    boost::shared_ptr<font> fnt;
};

// Runs the name dialog on name (its initial text): true when a name was
// accepted, which name then holds; false when cancelled, name then holding
// what was typed.
bool get_game_name(std::string& name);

}

#endif
