/*
 * Offers the story's cutscenes in a menu where only the chapters already reached are enabled, and
 * plays the chosen entry's scenes in order. The menu labels and the scene lists are parallel
 * nine-entry tables indexed by menu position.
 */
#include "ostrel/tessary/main/intro/cutscene_viewer.hpp"

#include "ostrel/tessary/game/cutscene.hpp"
#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/main/max_chapter.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

const char* const cutscene_names[9] = {"Intro",     "Chapter I",  "Chapter II",  "Chapter III", "Chapter IV",
                                       "Chapter V", "Chapter VI", "Chapter VII", "Conclusion"};

const std::vector<std::string>& cutscenes_of_entry(int n)
{
    // The first chapter tells its story in two scenes.
    static const std::vector<std::string> cutscenes[9] = {
        {"intro"},    {"chapter1a", "chapter1b"}, {"chapter2"}, {"chapter3"},   {"chapter4"},
        {"chapter5"}, {"chapter6"},                {"chapter7"}, {"conclusion"},
    };
    // n must lie in 0..8, the range of the viewer's menu positions.
    return cutscenes[n];
}

void show_cutscene()
{
    const int reached = get_max_chapter();
    menu entries(0);
    for (int i = 0; i < 9; ++i)
        entries.add_item(cutscene_names[i], i <= reached);
    const int chosen = pulldown_menu(entries);
    // A negative choice plays nothing; the title song restarts either way.
    if (chosen >= 0)
        for (const std::string& name : cutscenes_of_entry(chosen))
            play_cutscene(name, false);
    music::play(music::get("main"));
}

}
