/*
 * Runs whole menu windows through run_window, which calls a function that opens the menu and
 * presses each listed key at its step, then checks what that function returns: the chosen index or
 * -1. The tiled fixture supplies the tile sets the cursor is drawn from. The drawing tests fix
 * platform.time because the cursor's picture follows the clock. They compare screen areas with
 * rows drawn directly by window_text.
 */
#include "ostrel/tessary/interaction/menu_interaction.hpp"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_driver.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;

class menu_window : public lantrix_test::tiled_window_fixture {};

TEST_F(menu_window, extended_menu_returns_the_chosen_index_and_leaves_the_callers_selection)
{
    // Down at steps 1 and 3 moves from row 0 to row 2, and return at step 5 chooses it, yet
    // m.selected must still read 0.
    menu m({"One", "Two", "Three"}, 0);
    EXPECT_EQ(run_window([&] { return run_extended_menu("Pick one", m); },
                       {{1, SDLK_DOWN}, {3, SDLK_DOWN}, {5, SDLK_RETURN}}),
              2);
    EXPECT_EQ(m.selected, 0);
}

TEST_F(menu_window, pulldown_starts_at_the_selection_and_chooses_after_the_slide)
{
    // open is the earliest step at which a two-row pulldown takes keys.
    const int open = first_open_step(pulldown_height(2));
    // A press during the slide has no effect.
    EXPECT_EQ(run_window([] { return pulldown_menu({"One", "Two"}, 1); },
                       {{2, SDLK_UP}, {open, SDLK_RETURN}}),
              1);
    EXPECT_EQ(run_window([] { return pulldown_menu({"One", "Two"}, 1); }, {{open, SDLK_ESCAPE}}), -1);
}

TEST_F(menu_window, disabled_row_keeps_the_window_open)
{
    int runs = 0;
    // The menu starts on the disabled row 1, so return at step 1 does nothing. Up at step 3
    // reaches Go, return at step 5 runs its action without closing the menu, and escape at step 7
    // gives -1.
    menu m(1);
    m.add_item("Go", [&runs] { ++runs; }, true);
    m.add_item("Locked", false);
    EXPECT_EQ(run_window([&] { return run_extended_menu("", m); },
                       {{1, SDLK_RETURN}, {3, SDLK_UP}, {5, SDLK_RETURN}, {7, SDLK_ESCAPE}}),
              -1);
    EXPECT_EQ(runs, 1) << "the action ran and the window stayed open";
}

TEST_F(menu_window, cancelling_a_window_that_a_row_opened_leaves_the_menu_open)
{
    int answer = 0;
    menu m(0);
    m.add_item("Ask", [&answer] { answer = run_extended_menu("Sure?", {"Yes", "No"}, 0); }, true);
    m.add_item("Done", true);
    // The question opens at once and closes in the step of its cancel; the
    // menu then needs a cancel of its own.
    EXPECT_EQ(run_window([&] { return run_extended_menu("", m); },
                       {{1, SDLK_RETURN}, {3, SDLK_ESCAPE}, {5, SDLK_ESCAPE}}),
              -1);
    EXPECT_EQ(answer, -1);
    // The last escape was never released.
    clear_input_flags();
    answer = 0;
    // In the second run, down moves to Done, which has no action, so return at step 7 closes the
    // menu with 1.
    EXPECT_EQ(run_window([&] { return run_extended_menu("", m); },
                       {{1, SDLK_RETURN}, {3, SDLK_ESCAPE}, {5, SDLK_DOWN}, {7, SDLK_RETURN}}),
              1);
    EXPECT_EQ(answer, -1);
}

TEST_F(menu_window, empty_menu_or_selection_outside_the_rows_is_cancelled)
{
    // No keys are scripted, so each of these must end with -1 on its own.
    EXPECT_EQ(run_window([] { return run_extended_menu("Nothing", menu(0)); }, {}), -1);
    EXPECT_EQ(run_window([] { return run_extended_menu("Title", {"a", "b"}, 2); }, {}), -1);
    EXPECT_EQ(run_window([] { return pulldown_menu({}, 0); }, {}), -1);
    EXPECT_EQ(run_window([] { return pulldown_menu({"a"}, -1); }, {}), -1);
}

TEST_F(menu_window, rows_take_their_colours_and_the_cursor_marks_the_selected_one)
{
    const std::vector<std::string> texts = {"Gold", "White", "Grey", "Light"};
    menu m(0);
    for (std::size_t i = 0; i < texts.size(); ++i)
        m.add_item(texts[i], i < 2);
    const int h = row_height();
    const unsigned int colours[2][2] = {{0xFFC000FF, 0xFFFFFFFF}, {0x808080FF, 0xC0C0C0FF}};
    for (const int selected : {1, 3}) {
        m.selected = selected;
        display::draw_bar(0, 0, 640, 480, background);
        // Frame 51 of the cursor: its second picture.
        platform.time = 1020;
        m.draw(100, 100);
        // Rows start at x 116, 16 pixels past the menu's x, so x 103 lies in the cursor column of
        // the selected row.
        EXPECT_EQ(screen_pixel(100 + 3, 100 + selected * h + 1 + 7), cursor_colours[1] & 0xFFFFFF);
        const auto rows = lantrix_test::screen_area(116, 90, 200, 4 * h + 20);

        // The same texts drawn in the colours of their rows.
        display::draw_bar(0, 0, 640, 480, background);
        for (int i = 0; i < 4; ++i)
            window_text(texts[i]).draw(116, 100 + i * h, colours[i >= 2][i == selected], -1);
        EXPECT_EQ(rows, lantrix_test::screen_area(116, 90, 200, 4 * h + 20)) << selected;
    }
}

TEST_F(menu_window, cursor_frame_follows_the_clock_not_the_steps)
{
    const menu m({"One"}, 0);
    // time / 20 picks the picture. 1000 and 1019 give 50, so picture 0; 1020 gives 51, so picture
    // 1; 1040 and 1060 give 52 and 53.
    for (const std::uint32_t time : {1000u, 1019u, 1020u, 1040u, 1060u}) {
        platform.time = time;
        m.draw(100, 100);
        EXPECT_EQ(screen_pixel(100 + 3, 100 + 1 + 7), cursor_colours[(time / 20) % 2] & 0xFFFFFF) << time;
    }
}

class menu_without_tile_sets : public lantrix_test::window_fixture {};

// In a child: the set found missing stays cached as empty in the process.
TEST_F(menu_without_tile_sets, missing_cursor_set_draws_the_rows_without_a_cursor)
{
    // Without tile sets, the point where the cursor would be must keep the background colour; the
    // exit code carries the check out of the child.
    EXPECT_EXIT(
        {
            menu({"One"}, 0).draw(100, 100);
            std::exit(screen_pixel(100 + 3, 100 + 1 + 7) == background ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}
