/*
 * Tests the game screen by running game::run under a display whose frame hook advances the
 * platform clock, presses and releases scripted keys, and runs each key's check. The fixture
 * resets the game, removes any earlier save, enters the hall with life 10 of 10 and stores a
 * snapshot, so every test starts from the same state. Each test must end the game, mostly through
 * the game menu's save and quit. The cases cover the help hint, the variable and free item lists,
 * digit keys, the inventory box, speech bubbles, death and its menu, quitting the program and draw
 * handlers.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>

#include "game_script_run.hpp"
#include "game_thing_fixtures.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/screen_display.hpp"
#include "ostrel/tessary/interaction/window_script.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "status_bar_art.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::scripted_input;
namespace state = game::detail;

// SDL key codes of the keys the tests press; h is the key that the tests treat as unbound.
const int escape = SDLK_ESCAPE, accept = SDLK_RETURN, down = SDLK_DOWN, left = SDLK_LEFT, up = SDLK_UP,
          unbound = SDLK_h, f1 = SDLK_F1, f11 = SDLK_F11, f12 = SDLK_F12, digit_0 = SDLK_0, digit_1 = SDLK_1,
          digit_9 = SDLK_9;

// The game screen in the hall of a fresh game with life 10 of 10 and a
// snapshot of that, under the scripted inputs of windows.
class game_screen : public lantrix_test::scripted_window_fixture {
protected:
    void SetUp() override
    {
        scripted_window_fixture::SetUp();
        // Frames are shown through frame_display, whose hook drives the inputs in play.
        set_screen_display(&frame_display);
        lantrix_test::reset_game();
        lantrix_test::install_game_hero_class();
        rooms = std::make_unique<lantrix_test::thing_rooms>();
        add_frame_tiles();
        // The per-user folder serves the whole test program.
        for (const char* suffix : {"", ".bak"})
            boost::filesystem::remove(saved_file() + suffix);
        state::session().game_name = "Screen Test";
        // The inventory starts empty and the hall is entered at entry 1, before the snapshot that
        // death and saving go back to.
        game::get_inventory() = Inventory();
        game::world().hp = game::world().mhp = 10;
        game::enter_level(rooms->room("hall"), 1);
        state::session().state_snapshot = state::make_state_snapshot();
    }

    void TearDown() override
    {
        lantrix_test::reset_game();
        // Later fixtures get the default player class back.
        game::set_player_class(game::default_player_class());
        rooms.reset();
        scripted_window_fixture::TearDown();
    }

    // Runs the game screen with the inputs, which must end the game. Frames
    // and steps alternate; each input is a key pressed before a step and
    // released before the next, `spacing` steps after the one before, and
    // its check runs just before the next input, or after the game.
    void play(const std::vector<scripted_input>& inputs)
    {
        std::size_t given = 0;
        int frames = 0;
        // With n inputs the game may show spacing * (n + 2) frames, so 4 inputs allow 6 spacings
        // of frames.
        const int last_frame = spacing * static_cast<int>(inputs.size() + 2);
        frame_display.on_frame = [&] {
            // A game that never ends fails the test instead of hanging it.
            if (++frames > last_frame)
                throw std::runtime_error("the game still runs");
            // Each frame moves the platform clock by one UPDATE_MS step.
            platform.time += UPDATE_MS;
            // At frame k * spacing + 1, the key pressed at frame k * spacing is released.
            if (frames % spacing == 1 && given > 0)
                push_key(false, inputs[given - 1].sym);
            // Only every spacing-th frame checks the previous input and presses the next one.
            if (frames % spacing != 0)
                return;
            if (given > 0)
                check(inputs, given - 1);
            if (given < inputs.size())
                push_key(true, inputs[given++].sym);
        };
        game::run();
        // If the game ends early, some inputs are never given, and this check fails.
        EXPECT_EQ(given, inputs.size()) << "the game ended before every input was given";
        // If the game ended between two spacing frames, the last input's check has not run yet, so
        // it runs here.
        if (given > 0 && frames % spacing != 0)
            check(inputs, given - 1);
        // Clears the input flags the scripted keys left behind.
        ostrel::tessary::clear_input_flags();
    }

    static void check(const std::vector<scripted_input>& inputs, std::size_t n)
    {
        // Failures name the input, counted from 1.
        SCOPED_TRACE("after input " + std::to_string(n + 1));
        if (inputs[n].check)
            inputs[n].check();
    }

    // Calls on_frame when a frame is shown.
    class frame_hook_display : public lantrix_test::recording_display {
    public:
        // Each shown frame calls the hook without calling the base display.
        void show_back_buffer() override { on_frame(); }
        std::function<void()> on_frame;
    };

    frame_hook_display frame_display;

    // The tiles of the bars and the doors, which frames draw.
    static void add_frame_tiles()
    {
        // The bar art and the door tiles are data shared by the test program, so they are added
        // only once.
        lantrix_test::add_once("game_screen_test", [&] {
            lantrix_test::add_status_bar_art();
            lantrix_test::add_tile_set("doors", 32, 32, {0x804000});
        });
    }

    // The save file of the game this fixture names "Screen Test".
    static std::string saved_file() { return get_user_file("Screen_Test.lantrix_saga_savegame"); }

    void die_and(const std::vector<scripted_input>& choice);

    // The game menu's "Save and quit".
    static std::vector<scripted_input> save_and_quit() { return {{escape}, {accept}}; }

    // Built in SetUp and reset in TearDown; the hall is entered from these rooms.
    std::unique_ptr<lantrix_test::thing_rooms> rooms;
};

// Joins two input lists, so a test's own inputs can be followed by save_and_quit.
std::vector<scripted_input> operator+(std::vector<scripted_input> a, const std::vector<scripted_input>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(game_screen, save_and_quit_ends_the_game_saved_when_the_menu_opened)
{
    // The check after escape finds the save file already written, before accept chooses save and
    // quit.
    play({{escape, [] { EXPECT_TRUE(boost::filesystem::exists(saved_file())); }}, {accept}});
    EXPECT_TRUE(state::session().game_over);
    // Ending the game leaves no player.
    EXPECT_FALSE(game::get_player());
}

TEST_F(game_screen, an_unlisted_key_shows_the_help_hint_and_f11_without_up_nothing)
{
    // F11 alone leaves the hint at 0, while the unbound key starts it at fewer than 128 ticks.
    play(std::vector<scripted_input>{
             {f11, [] { EXPECT_EQ(state::session().help_overlay_ticks, 0); }},
             {unbound,
              [] {
                  EXPECT_GT(state::session().help_overlay_ticks, 0);
                  EXPECT_LT(state::session().help_overlay_ticks, 128);
              }},
         }
         + save_and_quit());
}

TEST_F(game_screen, f11_with_up_held_lists_the_variables_until_cancelled)
{
    // A capital sorts before lower case, so "Zed" is listed before "apple".
    game::var("Zed") = -4;
    game::var("apple") = 7;
    // The expected rows are each variable as "name = value" in game_vars order. The list is 528
    // wide and centred on a 640-wide screen at x (640 - 528) / 2 = 56, with a height of one
    // row_height per row plus 2.
    const auto expect_rows = [this] {
        std::vector<std::string> texts;
        for (const auto& v : game::world().game_vars)
            texts.push_back(v.first + " = " + std::to_string(v.second));
        ASSERT_LT(texts.front(), std::string("a")) << "capitals first";
        const int h = static_cast<int>(texts.size()) * row_height() + 2;
        expect_menu_rows((640 - 528) / 2, pulldown_y(h), 528, texts, 0);
    };
    // Up is pressed in the unbound key's check, so it is held when F11 comes, and it is released
    // in F11's check once the list is open.
    play(std::vector<scripted_input>{
             {unbound, [] { push_key(true, up); }},
             {f11,
              [&] {
                  push_key(false, up);
                  expect_rows();
              }},
             {accept, [&] { expect_rows(); }},
             {escape},
         }
         + save_and_quit());
    // Viewing the list leaves the variables unchanged.
    EXPECT_EQ(game::var("Zed"), -4);
}

// The count of an item in the game's inventory.
int& carried(const std::string& item)
{
    // Entries are found by the number that item_name_to_num gives for the name.
    return game::get_inventory().items[item_name_to_num(item)].count;
}

bool worn(const std::string& item)
{
    // Whether the item is equipped.
    return game::get_inventory().items[item_name_to_num(item)].equipped;
}

TEST_F(game_screen, the_digit_keys_use_the_spells_and_potions_carried)
{
    carried("HEALING_POTION") = 1;
    // Log lines are captured over the whole play, so the illegal item name can be counted.
    const std::vector<std::string> logged = lantrix_test::logged_lines([this] {
        play(std::vector<scripted_input>{
                 // Nothing of it is carried.
                 {digit_1, [] { EXPECT_FALSE(worn("ICE_MAGIC")); }},
                 {digit_0,
                  [] {
                      // Key 0 with a healing potion carried sets potions to 1; the check then
                      // gives an ice magic for the next key 1.
                      EXPECT_EQ(game::var("potions"), 1);
                      carried("ICE_MAGIC") = 1;
                  }},
                 {digit_1, [] { EXPECT_TRUE(worn("ICE_MAGIC")); }},
                 // The mana potion is not in this game's items.
                 {digit_9},
                 {digit_9, [] { EXPECT_EQ(state::session().help_overlay_ticks, 0) << "a listed key shows no hint"; }},
             }
             + save_and_quit());
    });
    // Two presses of 9 log the unknown mana potion name only once.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Illegal item name: 'MANA_POTION'"), 1);
}

TEST_F(game_screen, after_death_the_digit_keys_do_nothing)
{
    carried("HEALING_POTION") = 1;
    // After life is set to 0, key 0 leaves potions at 0. Left, like any input, offers to try
    // again, and accept takes that offer, bringing life back to 10.
    play(std::vector<scripted_input>{
             {unbound, [] { game::world().hp = 0; }},
             {digit_0, [] { EXPECT_EQ(game::var("potions"), 0); }},
             {left},
             {accept, [] { EXPECT_EQ(game::world().hp, 10) << "tried again"; }},
         }
         + save_and_quit());
}

TEST_F(game_screen, the_inventory_input_opens_the_inventory_box_and_the_game_waits)
{
    int frame_in_box = 0;
    // Accept opens the inventory box and the frame counter stands still while it is open; after
    // escape closes it, the counter moves on.
    play(std::vector<scripted_input>{
             {accept, [&] { frame_in_box = game::world().frame; }},
             {unbound, [&] { EXPECT_EQ(game::world().frame, frame_in_box); }},
             {escape, [&] { frame_in_box = game::world().frame; }},
             {unbound, [&] { EXPECT_GT(game::world().frame, frame_in_box) << "the box was closed"; }},
         }
         + save_and_quit());
}

TEST_F(game_screen, f12_with_up_held_opens_the_free_items_and_without_it_nothing)
{
    int frame_in_window = 0;
    // F12 alone shows neither hint nor window; with up held, it opens the free items and the frame
    // counter stops.
    play(std::vector<scripted_input>{
             {f12,
              [&] {
                  EXPECT_EQ(state::session().help_overlay_ticks, 0);
                  push_key(true, up);
              }},
             {f12,
              [&] {
                  push_key(false, up);
                  frame_in_window = game::world().frame;
              }},
             {unbound, [&] { EXPECT_EQ(game::world().frame, frame_in_window) << "the game waits"; }},
             {escape},
         }
         + save_and_quit());
}

TEST_F(game_screen, while_a_bubble_is_open_keys_are_lost_but_f1)
{
    int frame_under_help = 0;
    // The open bubble keeps the hint at 0 and escape opens no menu, but F1 opens the help, under
    // which the frame counter stops; the last check removes the bubble before save_and_quit.
    play(std::vector<scripted_input>{
             {unbound,
              [] {
                  game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>(new speech_bubble(
                      game::get_player(), 0, 0, "Hello", 0xFFFFFF, false, nullptr, 0, {})));
              }},
             {unbound, [] { EXPECT_EQ(state::session().help_overlay_ticks, 0); }},
             // The menu input opens no game menu either.
             {escape, [&] { frame_under_help = game::world().frame; }},
             {f1, [&] { frame_under_help = game::world().frame; }},
             {unbound, [&] { EXPECT_EQ(game::world().frame, frame_under_help) << "the game waits under the help"; }},
             {escape, [] { game::objects().speech_bubbles.clear(); }},
         }
         + save_and_quit());
}

TEST_F(game_screen, after_death_any_input_offers_try_again)
{
    play(std::vector<scripted_input>{
             {unbound,
              [] {
                  // Life drops to 0 and the player is moved away. After left and accept, life is
                  // 10 again and the player stands at pixel x 176, the centre of entry 1's tile (5
                  // * 32 + 16).
                  game::world().hp = 0;
                  game::get_player()->x += 800;
              }},
             {left},
             {accept,
              [] {
                  EXPECT_EQ(game::world().hp, 10);
                  EXPECT_EQ(game::get_player()->get_pixel_x(), 176);
              }},
         }
         + save_and_quit());
}

// Dies, opens the death menu and makes the choice; the game then ended,
// saved at its snapshot.
void game_screen::die_and(const std::vector<scripted_input>& choice)
{
    // Life is set to 0 and left, like any input, opens the death menu; then the choice is played.
    play(std::vector<scripted_input>{{unbound, [] { game::world().hp = 0; }}, {left}} + choice);
    EXPECT_TRUE(state::session().game_over);
    // The save holds the snapshot taken in SetUp, so life reads 10 and not 0.
    ASSERT_TRUE(state::load_game("Screen Test"));
    EXPECT_EQ(game::world().hp, 10);
}

TEST_F(game_screen, quit_after_death_saves_the_snapshot_and_ends_the_game)
{
    // Down then accept picks quit in the death menu.
    die_and({{down}, {accept}});
}

TEST_F(game_screen, leaving_the_death_menu_quits)
{
    // The menu input opens the death menu, not the game menu.
    die_and({{escape}});
}

TEST_F(game_screen, quitting_the_program_during_play_saves_the_game)
{
    // A pushed SDL_QUIT makes game::run throw quit_exception out of play.
    EXPECT_THROW(play({{unbound,
                        [] {
                            game::var("progress") = 5;
                            push_event(SDL_QUIT);
                        }}}),
                 quit_exception);
    // game::end is called here because play never returned; the save read back has the progress
    // value 5 set just before the quit.
    game::end();
    ASSERT_TRUE(state::load_game("Screen Test"));
    EXPECT_EQ(game::var("progress"), 5);
}

// Monsters of a type of the test's own, standing in the hall by the heroine.
void add_monsters(const std::string& type_text, int count)
{
    // The counter gives each call a new type name, so monster files added in one test never clash
    // with another's.
    static int types = 0;
    const std::string type = "game_screen_monster_" + std::to_string(++types);
    lantrix_test::add_data_files({{"monsters/" + type + ".txt", type_text}});
    for (int n = 0; n < count; ++n)
        lantrix_test::run_game_script("create_monster(" + std::to_string(200 + 20 * n) + ", 176, \"" + type + "\")\n");
}

TEST_F(game_screen, draw_handlers_that_end_the_game_end_it_at_that_frame)
{
    // Three monsters each end the game while drawing; play without inputs must see the game end
    // within 2 spacings of frames.
    add_monsters("on draw: end_game()\n", 3);
    play({});
    EXPECT_TRUE(state::session().game_over);
}

// The window would draw the game beneath it, whose frame would open it
// again.
TEST_F(game_screen, a_window_opened_by_a_draw_handler_is_refused_with_a_log_line)
{
    add_monsters("on draw: story_box(0xFFFFFF, \"Hello\")\n", 1);
    const std::vector<std::string> logged = lantrix_test::logged_lines([this] { play(save_and_quit()); });
    ASSERT_FALSE(logged.empty());
    // The story box is refused with a log line containing this text, and the game still reaches
    // save and quit.
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [](const std::string& line) {
                               return line.find("A window cannot open while the screen is drawn")
                                   != std::string::npos;
                           }),
              logged.end());
    EXPECT_TRUE(state::session().game_over) << "the game played on to the menu";
}

TEST_F(game_screen, quitting_during_a_cutscene_saves_nothing)
{
    EXPECT_THROW(play({{unbound,
                        [] {
                            // With auto save turned off, as in a cutscene, the quit writes no save
                            // file.
                            game::disable_auto_save();
                            push_event(SDL_QUIT);
                        }}}),
                 quit_exception);
    // Auto save is turned back on for later tests.
    game::enable_auto_save();
    EXPECT_FALSE(boost::filesystem::exists(saved_file()));
}

}
