/*
 * Checks the save-name dialog and the new-game questions by feeding them keys and reading what
 * they return and what they leave in the caller's name string. The first test drives a
 * GetSaveNameInteraction by hand: a phase's keys go in through handle_key, then one step(), then
 * update() is read. The other tests hand a map from window step to key to run_window, and work out
 * the steps from pulldown_height, first_open_step and pulldown_moves of the fixture. The name is
 * always passed by reference, so its value after each phase or run shows what the dialog wrote
 * back.
 */
#include "ostrel/tessary/game/new_game_settings.hpp"

#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/game/get_save_name_interaction.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/interaction/window_test_support.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// Key presses as the name dialog gets them: the character, the SDL key.
using keys = std::vector<std::pair<int, int>>;

// The character goes in as its unsigned value and the key as its lower case, so 'A' gives (65, 97)
// and 'a' gives (97, 97). The cast to unsigned char keeps bytes above 127 from turning negative
// before std::tolower sees them.
keys typed(const std::string& text)
{
    keys k;
    for (const char c : text)
        k.push_back({static_cast<unsigned char>(c), std::tolower(static_cast<unsigned char>(c))});
    return k;
}

// `a` is taken by value, so the result is a new list and neither operand changes; typed("ab") +
// ret gives three presses.
keys operator+(keys a, const keys& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each constant is a single press of the character code the dialog receives with its SDL key;
// `home` carries no character, only the key.
const keys ret = {{13, SDLK_RETURN}}, esc = {{27, SDLK_ESCAPE}}, home = {{0, SDLK_HOME}},
           del = {{127, SDLK_DELETE}};

// Keys given to the dialog, then the result of its next step and the name
// its caller holds after it.
struct name_phase {
    // Handed to the dialog in order, all before the phase's step().
    keys pressed;
    // 0 while the dialog is still editing, 1 once the name is accepted, -1 once it is cancelled.
    int result;
    std::string name;
};

class name_dialog : public lantrix_test::tiled_window_fixture {};

TEST_F(name_dialog, edits_checks_and_accepts_or_cancels_the_name)
{
    // The phases of a case run on one dialog, so each phase starts from the text and state the
    // last one left. In the Escape case, "c" and Return after the cancel leave the name at "ab"
    // and the result at -1.
    const struct {
        const char* what;
        std::string initial;
        std::vector<name_phase> phases;
    } cases[] = {
        {"a legal name is accepted with Return", "", {{typed("Anna's Game") + ret, 1, "Anna's Game"}}},
        {"all ten digits can be typed", "", {{typed("0123456789") + ret, 1, "0123456789"}}},
        {"the initial text is kept and edited", "Hero", {{typed("ine"), 0, "Heroine"}, {ret, 1, "Heroine"}}},
        {"a leading mark is typed but accepted only once removed", "",
         {{typed(".x") + ret, 0, ".x"}, {home + del + ret, 1, "x"}}},
        {"an empty name cannot be accepted", "", {{ret, 0, ""}, {ret, 0, ""}}},
        {"the name stops at 32 characters", "", {{typed(std::string(40, 'a')), 0, std::string(32, 'a')}}},
        {"characters outside the filter are not typed", "",
         {{keys{{'_', '_'}, {'!', '1'}, {200, 0}, {1, 'a'}, {'\t', SDLK_TAB}}, 0, ""}}},
        {"Escape cancels with the typed text, and later keys are ignored", "",
         {{typed("ab") + esc, -1, "ab"}, {typed("c") + ret, -1, "ab"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = c.initial;
        // The dialog edits `name` itself, so the expected name is checked in the caller's string
        // and not in the dialog.
        GetSaveNameInteraction dialog(name);
        for (const name_phase& p : c.phases) {
            for (const auto& [unicode, sym] : p.pressed)
                dialog.handle_key(unicode, sym);
            // The keys are all handed in before this step, so update() reports the state after the
            // whole phase.
            step();
            EXPECT_EQ(dialog.update(), p.result);
            EXPECT_EQ(name, p.name);
        }
    }
}

TEST_F(name_dialog, existing_game_is_replaced_only_when_the_player_says_so)
{
    // A file already saved under "Old" is what makes Return ask whether to replace that game.
    const std::string file = get_user_file(game_name_to_file_name("Old"));
    std::ofstream(file) << "saved";
    // Return opens the confirmation during step 1; its window step k is
    // step 1 + k. "Cancel" goes back to editing; the second Return opens it
    // again, and "Replace old game" closes the dialog.
    const int h = pulldown_height(2);
    // The first Return is at step 1, so the confirmation's own step k is window step 1 + k.
    const int open = 1 + first_open_step(h);
    // Down is pressed as the confirmation opens and Return two steps later; the menu then takes
    // pulldown_moves(h) steps to close and one more before editing resumes.
    const int closed = open + 2 + pulldown_moves(h) + 1;
    // The second Return is given three steps after the first confirmation has closed.
    const int again = closed + 3;
    std::string name = "Old";
    bool accepted = false;
    // The body returns 1, so a result of 1 shows that get_game_name returned and the run ended
    // within the keys given.
    EXPECT_EQ(run_window(
                  [&] {
                      // get_game_name returns whether the name was accepted; it starts false here
                      // so that true can only come from this call.
                      accepted = get_game_name(name);
                      return 1;
                  },
                  {{1, SDLK_RETURN},
                   {open, SDLK_DOWN},
                   {open + 2, SDLK_RETURN},
                   {again, SDLK_RETURN},
                   {again + first_open_step(h), SDLK_RETURN}}),
              1);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(name, "Old");
    std::ifstream kept(file);
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "saved") << "the old game stays until the new one is saved";
    std::remove(file.c_str());
}

TEST_F(name_dialog, cancelled_confirmation_keeps_the_dialog_open_with_the_text)
{
    const std::string file = get_user_file(game_name_to_file_name("Taken"));
    std::ofstream(file) << "saved";
    const int h = pulldown_height(2);
    const int open = 1 + first_open_step(h);
    // Unlike the replace test there is no "+ 2", because Escape is pressed on the very step the
    // confirmation opens.
    const int closed = open + pulldown_moves(h) + 1;
    std::string name = "Taken";
    // Starts true so that the expected false can only come from get_game_name.
    bool accepted = true;
    run_window(
        [&] {
            accepted = get_game_name(name);
            return 1;
        },
        {{1, SDLK_RETURN}, {open, SDLK_ESCAPE}, {closed + 2, 'x'}, {closed + 4, SDLK_ESCAPE}});
    EXPECT_FALSE(accepted);
    EXPECT_EQ(name, "Takenx");
    std::remove(file.c_str());
}

// The new-game questions, driven through their three windows: the name is
// accepted at step 1, then each menu gets its keys every other step from
// the step at which it opens; the last key of a menu ends it.
struct settings_case {
    const char* what;
    std::string max_chapter;
    std::vector<int> difficulty_keys;
    std::vector<int> chapter_keys;
    // difficulty * 10 + chapter, or -1 for none.
    int result;
};

class new_game_questions : public lantrix_test::tiled_window_fixture {};

TEST_F(new_game_questions, difficulty_and_the_chapters_reached_so_far)
{
    const int down = SDLK_DOWN, up = SDLK_UP, ret_key = SDLK_RETURN, esc_key = SDLK_ESCAPE;
    // With max_chapter "3", Return on the chapter reached by Up does not close the menu, so the
    // Escape after it cancels everything and the result is -1.
    const settings_case cases[] = {
        {"the difficulty starts at Normal, the chapter at Chapter I", "0", {ret_key}, {ret_key}, 10},
        {"Hard and Chapter III with three chapters reached", "3", {down, ret_key}, {down, down, ret_key}, 22},
        {"Easy", "3", {up, ret_key}, {ret_key}, 0},
        {"all seven chapters once seven are reached", "7", {ret_key}, {up, ret_key}, 16},
        {"a chapter not reached cannot be chosen", "3", {ret_key}, {up, ret_key, esc_key}, -1},
        {"only Chapter I without any chapter reached", "1", {ret_key}, {down, ret_key, esc_key}, -1},
        {"Chapter II once two are reached", "2", {ret_key}, {down, ret_key}, 11},
        {"the difficulty menu cancelled", "8", {esc_key}, {}, -1},
    };
    // The difficulty menu holds three entries and the chapter menu seven; the menu height decides
    // when each opens and how long it takes to close.
    const int h3 = pulldown_height(3), h7 = pulldown_height(7);
    for (const settings_case& c : cases) {
        SCOPED_TRACE(c.what);
        // max_chapter is read from the "general" config section and limits the chapters that can
        // be chosen.
        get_config_section("general").set("max_chapter", c.max_chapter);
        // The name dialog opens first and takes Return at step 1, which accepts "Hero" at once.
        std::map<int, int> keys_at = {{1, SDLK_RETURN}};
        const int difficulty_open = 1 + first_open_step(h3);
        // Keys go in every other step from the step the menu opens: with two keys, at
        // difficulty_open and difficulty_open + 2.
        for (std::size_t i = 0; i < c.difficulty_keys.size(); ++i)
            keys_at[difficulty_open + 2 * int(i)] = c.difficulty_keys[i];
        // The step of the last difficulty key, which closes that menu; with one key it is
        // difficulty_open itself.
        const int chosen = difficulty_open + 2 * (int(c.difficulty_keys.size()) - 1);
        // The chapter menu opens once the difficulty menu has finished closing (pulldown_moves(h3)
        // + 1 steps) and its own opening has run.
        const int chapter_open = chosen + pulldown_moves(h3) + 1 + first_open_step(h7);
        for (std::size_t i = 0; i < c.chapter_keys.size(); ++i)
            keys_at[chapter_open + 2 * int(i)] = c.chapter_keys[i];
        std::string name = "Hero";
        const int result = run_window(
            [&] {
                const std::optional<new_game_settings> s = ask_new_game_settings(name);
                return s ? s->difficulty * 10 + s->chapter : -1;
            },
            keys_at);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(name, "Hero");
        step();
    }
}

TEST_F(new_game_questions, cancelled_name_asks_nothing_more)
{
    std::string name;
    EXPECT_EQ(run_window(
                  [&] {
                      const std::optional<new_game_settings> s = ask_new_game_settings(name);
                      return s ? 1 : -1;
                  },
                  {{1, 'h'}, {3, 'i'}, {5, SDLK_ESCAPE}}),
              -1);
    // The typed text stays in the caller's string even though the questions were cancelled.
    EXPECT_EQ(name, "hi");
}

}
