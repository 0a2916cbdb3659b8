/*
 * Runs the three new-game dialogs in turn (name, difficulty, chapter). It returns the choices, or
 * nothing as soon as one of them is cancelled.
 */
#include "ostrel/tessary/game/new_game_settings.hpp"

#include "ostrel/tessary/game/get_save_name_interaction.hpp"
#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/main/max_chapter.hpp"

namespace ostrel::tessary {

const char* const chapter_names[7] = {"Chapter I",  "Chapter II", "Chapter III", "Chapter IV",
                                      "Chapter V", "Chapter VI", "Chapter VII"};

std::optional<new_game_settings> ask_new_game_settings(std::string& name)
{
    if (!get_game_name(name))
        return std::nullopt;
    // Normal is preselected, and a negative result is taken as a cancel.
    const int difficulty = pulldown_menu({"Easy", "Normal", "Hard"}, 1);
    if (difficulty < 0)
        return std::nullopt;
    // The first chapter is always open; chapter N once the configuration
    // records that it was reached.
    const int reached = get_max_chapter();
    menu chapters(0);
    for (int i = 0; i < 7; ++i)
        chapters.add_item(chapter_names[i], i == 0 || i < reached);
    const int chapter = pulldown_menu(chapters);
    if (chapter < 0)
        return std::nullopt;
    return new_game_settings{difficulty, chapter};
}

}
