#include "ostrel/tessary/main/intro/intro_interaction.hpp"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>

#include "../../game/cutscene_test_support.hpp"
#include "../../game/game_thing_fixtures.hpp"
#include "../../game/status_bar_art.hpp"
#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game_script.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/new_game_settings.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/main/intro/project_page.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "support/add_once.hpp"
#include "support/scoped_environment_variable.hpp"
#include "support/scripted_clock.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::scripted_key;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;
namespace fs = boost::filesystem;

const int ret = SDLK_RETURN, esc = SDLK_ESCAPE, down = SDLK_DOWN, up = SDLK_UP;

// The menu opened by a key, then entry n of the main menu chosen.
std::vector<scripted_key> main_menu_entry(int n)
{
    std::vector<scripted_key> keys{ret};
    for (int i = 0; i < n; ++i)
        keys.push_back(down);
    keys.push_back(ret);
    return keys;
}

// "Quit", the last entry, one up from the first.
const std::vector<scripted_key> quit_keys = {ret, up, ret};

// Each cutscene of the viewer logs its own name as it plays.
std::string played(const std::string& scene)
{
    return "unknown cutscene command '" + scene + "_played'";
}

// The lines that the action logs, less those of data files loaded.
template <typename Action>
lines logged_besides_loading(Action action)
{
    lines kept;
    for (const std::string& line : logged_lines(action))
        if (line.rfind("Loading ", 0) != 0)
            kept.push_back(line);
    return kept;
}

// The title screen on the cutscene stage's screen, with its backdrop, title
// picture and version, every cutscene of the viewer, and the heroine's
// rooms for a game; the per-user folder is the test's own.
class title_screen : public lantrix_test::cutscene_fixture {
protected:
    static void SetUpTestSuite()
    {
        cutscene_fixture::SetUpTestSuite();
        lantrix_test::add_once("intro_interaction_test", [&] {
            lantrix_test::add_tile_set("title", 32, 32, {0x4080C0});
            // The game's status display.
            lantrix_test::add_status_bar_art();
            lantrix_test::add_map("drow_cavern1", "tileset game_tiles\nsize 4 4\n");
            std::vector<ostrel::tools::res_file> files{{"version.txt", "4.5.6\n"}};
            for (const char* scene : {"intro", "chapter1a", "chapter1b", "chapter2", "chapter3", "chapter4", "chapter5",
                                      "chapter6", "chapter7", "conclusion"})
                files.push_back({std::string("cutscenes/") + scene + ".txt", std::string(scene) + "_played\n"});
            lantrix_test::add_data_files(files);
        });
    }

    void SetUp() override
    {
        cutscene_fixture::SetUp();
        lantrix_test::install_game_hero_class();
        rooms.reset(new lantrix_test::thing_rooms);
        previous_user_dir = get_user_dir();
        set_user_dir(folder.path().string());
        get_config_section("general").set("max_chapter", "0");
        music::stop();
    }

    void TearDown() override
    {
        set_user_dir(previous_user_dir);
        game::set_player_class({nullptr, nullptr, nullptr});
        cutscene_fixture::TearDown();
    }

    // Runs the title screen on the keys; its result.
    int run(const std::vector<scripted_key>& keys)
    {
        lantrix_test::scripted_clock clock(keys);
        set_screen_platform(&clock);
        int result = 0;
        try {
            IntroInteraction title;
            result = title();
        } catch (...) {
            set_screen_platform(&platform);
            throw;
        }
        set_screen_platform(&platform);
        EXPECT_TRUE(clock.finished()) << "the title screen ended before every key was given";
        return result;
    }

    // A game saved under the name, begun on the heroine's rooms and ended.
    void save_a_game(const std::string& name) const
    {
        // As the chooser does.
        game::enable_auto_save();
        game::detail::session().game_name = name;
        game::detail::begin_new_game({1, 0}, game_script("on new_game:\n  mhp = 10\n  enter_level(\""
                                                         + rooms->room("tower") + "\", 3)\n"));
        game::end();
    }

    std::unique_ptr<lantrix_test::thing_rooms> rooms;
    lantrix_test::temp_folder folder;
    std::string previous_user_dir;
};

TEST_F(title_screen, quit_ends_it_with_2_and_the_title_song_playing)
{
    EXPECT_EQ(run(quit_keys), 2);
    EXPECT_EQ(current_music, music::get("main"));
}

TEST_F(title_screen, a_cancelled_menu_runs_nothing_and_opens_again_at_the_next_input)
{
    EXPECT_EQ(logged_besides_loading([&] { EXPECT_EQ(run(std::vector<scripted_key>{ret, esc} + quit_keys), 2); }),
              lines{});
    EXPECT_FALSE(game::is_running());
}

// The website opens in the user's browser, and then the program ends.
TEST_F(title_screen, visit_website_opens_the_project_page_and_ends_the_program)
{
    const std::string record = folder.file("opened");
    lantrix_test::write_file(folder.file("xdg-open"),
                             "#!/bin/sh\nprintf '%s' \"$1\" > '" + record + ".part'\nmv '" + record + ".part' '"
                                 + record + "'\n");
    fs::permissions(folder.file("xdg-open"), fs::owner_all);
    {
        lantrix_test::scoped_environment_variable path("PATH", folder.path().string() + ":" + std::getenv("PATH"));
        EXPECT_THROW(run(main_menu_entry(2)), quit_exception);
    }
    // The game does not wait for the browser; the test does, generously.
    for (int i = 0; i < 1000 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(lantrix_test::read_file(record), project_url);
    EXPECT_EQ(std::string(project_url).rfind("https://", 0), 0u);
}

TEST_F(title_screen, delete_saved_game_deletes_the_chosen_game)
{
    save_a_game("Gone");
    const std::string file = get_user_file(game_name_to_file_name("Gone"));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(run(main_menu_entry(1) + std::vector<scripted_key>{ret, ret} + quit_keys), 2);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(title_screen, play_game_with_the_chooser_cancelled_starts_nothing)
{
    EXPECT_EQ(run(main_menu_entry(0) + std::vector<scripted_key>{esc} + quit_keys), 2);
    EXPECT_FALSE(game::is_running());
}

// A new game's mini map starts empty, and its name from nothing; leaving
// the name dialog keeps what was typed and starts no game.
TEST_F(title_screen, new_game_cancelled_at_the_name_starts_nothing)
{
    game::detail::session().mini_maps.set_room("old", 1);
    game::detail::session().game_name = "Earlier";
    EXPECT_EQ(run(main_menu_entry(0) + std::vector<scripted_key>{ret} + lantrix_test::typed("Nu")
                  + std::vector<scripted_key>{esc} + quit_keys),
              2);
    EXPECT_EQ(game::detail::session().game_name, "Nu");
    EXPECT_TRUE(game::detail::session().mini_maps.entered_rooms.empty());
    EXPECT_EQ(game::detail::session().mini_maps.current_map, "");
    EXPECT_FALSE(game::is_running());
}

// A game loaded from the chooser is played until "Save and quit", then the
// title screen goes on with its song.
TEST_F(title_screen, a_game_chosen_in_the_chooser_is_played_then_the_title_returns)
{
    save_a_game("Played");
    lantrix_test::reset_game();
    game::detail::session().game_name.clear();
    const std::vector<scripted_key> save_and_quit = {esc, ret};
    EXPECT_EQ(run(main_menu_entry(0) + std::vector<scripted_key>{down, ret} + save_and_quit + quit_keys), 2);
    EXPECT_EQ(game::detail::session().game_name, "Played");
    EXPECT_FALSE(game::is_running()) << "ended after it was played";
    EXPECT_EQ(current_music, music::get("main"));
}

// The viewer's entry n is enabled once max_chapter is n or more; an entry
// not enabled plays nothing, and the menu is left with Escape.
TEST_F(title_screen, the_viewer_plays_the_cutscenes_of_the_chapters_reached)
{
    const struct {
        const char* max_chapter;
        int entry;
        lines log;
    } cases[] = {
        {"0", 0, {played("intro")}},
        {"0", 1, {}},
        {"1", 1, {played("chapter1a"), played("chapter1b")}},
        {"1", 2, {}},
        {"3", 3, {played("chapter3")}},
        {"7", 7, {played("chapter7")}},
        {"7", 8, {}},
        {"8", 8, {played("conclusion")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.max_chapter) + " " + std::to_string(c.entry));
        get_config_section("general").set("max_chapter", c.max_chapter);
        std::vector<scripted_key> keys = main_menu_entry(5);
        for (int i = 0; i < c.entry; ++i)
            keys.push_back(down);
        keys.push_back(ret);
        if (c.log.empty())
            keys.push_back(esc);
        EXPECT_EQ(logged_besides_loading([&] { EXPECT_EQ(run(keys + quit_keys), 2); }), c.log);
        EXPECT_EQ(current_music, music::get("main"));
    }
}

}
