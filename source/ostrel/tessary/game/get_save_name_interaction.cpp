/*
 * Asks for a save name in a text field of at most 32 characters from a restricted set. update
 * copies the field into the caller's string on every step. When a name is accepted and its save
 * file already exists, it asks before replacing that file.
 */
#include "ostrel/tessary/game/get_save_name_interaction.hpp"

#include <boost/filesystem.hpp>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"

namespace ostrel::tessary {

namespace {

const int max_name_length = 32;

}

bool verify_game_name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-'
        || c == '\'' || c == '.';
}

GetSaveNameInteraction::GetSaveNameInteraction(std::string& name)
    : field(max_name_length, name, verify_game_name_char, game_name_is_legal),
      name(name),
      fnt(get_font("VeraSeBd.ttf", 16))
{
}

void GetSaveNameInteraction::handle_key(int unicode, int sym)
{
    // Keys are ignored once the field has accepted or cancelled.
    if (result == 0)
        result = field.handle_key(unicode, sym);
}

int GetSaveNameInteraction::update()
{
    if (result == 0)
        result = field.update();
    name = field.text;
    if (result < 1)
        return result;
    // A folder that cannot be searched holds no game to replace.
    boost::system::error_code unknown;
    if (!boost::filesystem::exists(get_user_file(game_name_to_file_name(name)), unknown))
        return 1;
    if (pulldown_menu({"Replace old game", "Cancel"}, 0) == 0)
        return 1;
    // Any choice other than replacing sends the player back to editing the same name.
    result = 0;
    return 0;
}

void GetSaveNameInteraction::draw(int x, int y) const
{
    fnt->draw_string(x, y, "Please name your game:", 0xFFFFFFFF);
    field.draw(x, y + 18);
}

bool get_game_name(std::string& name)
{
    GetSaveNameInteraction dialog(name);
    // The window is 528 by 36 pixels; a negative result means the dialog was cancelled.
    return dialog.run(528, 36) >= 0;
}

}
