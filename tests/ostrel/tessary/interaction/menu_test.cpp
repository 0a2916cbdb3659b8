/*
 * Checks menu one update at a time. push_key queues SDL key events and step lets the input layer
 * read them. update then returns 1 when a row is chosen, -1 when the menu is cancelled and 0
 * otherwise, leaving the row in selected. The navigation cases are a nav_case table run through
 * run_script. Other tests cover row actions, copies, sizes taken from the window font, row colours
 * and dynamic_text_menu_item, whose text and enabled state come from functions.
 */
#include "ostrel/tessary/interaction/menu.hpp"

#include <functional>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>
#include <SDL.h>

#include "ostrel/tessary/interaction/dynamic_text_menu_item.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;

// One step of the menu: keys pressed (+sym) or released (-sym) before it,
// the result expected and the selection after it; repeated as often as
// given, the keys pressed only before the first.
struct nav_step {
    std::vector<int> keys;
    int result;
    int selected;
    int repeat = 1;
};

struct nav_case {
    const char* what;
    // Each case builds a fresh menu, so no selection carries over between cases.
    std::function<menu()> make;
    std::vector<nav_step> steps;
};

menu three_rows(int selected)
{
    return menu({"One", "Two", "Three"}, selected);
}

class menu_navigation : public lantrix_test::window_fixture {
protected:
    void run_case(const nav_case& c)
    {
        menu m = c.make();
        run_script(c.steps, [&](const nav_step& s, int n) {
            // A failed ASSERT returns from this lambda only; the case and step in the message
            // locate the failure.
            ASSERT_EQ(m.update(), s.result) << c.what << ", step " << n;
            ASSERT_EQ(m.selected, s.selected) << c.what << ", step " << n;
        });
    }
};

TEST_F(menu_navigation, scripted_inputs)
{
    const int up = SDLK_UP, down = SDLK_DOWN, accept = SDLK_RETURN, cancel = SDLK_ESCAPE;
    // Each step is {keys, result, selection, repeats}. In the held-key case, pressing down gives
    // row 1 at once, 15 idle steps keep row 1, and the next step moves to row 2. After the
    // release, 20 more steps leave it on row 2.
    const nav_case cases[] = {
        {"up from the first row wraps to the last", [] { return three_rows(0); }, {{{up}, 0, 2}}},
        {"down from the last row wraps to the first", [] { return three_rows(2); }, {{{down}, 0, 0}}},
        {"nothing struck changes nothing", [] { return three_rows(1); }, {{{}, 0, 1, 3}}},
        {"a held key moves at the press and then every 16 steps",
         [] { return three_rows(0); },
         {{{down}, 0, 1}, {{}, 0, 1, 15}, {{}, 0, 2}, {{-down}, 0, 2, 20}}},
        {"up and down held together cancel out", [] { return three_rows(1); }, {{{up, down}, 0, 1}}},
        {"accept chooses the selected row", [] { return three_rows(1); }, {{{accept}, 1, 1}}},
        {"cancel leaves the menu", [] { return three_rows(1); }, {{{cancel}, -1, 1}}},
        {"accept and cancel in one step choose the row", [] { return three_rows(1); },
         {{{accept, cancel}, 1, 1}}},
        {"a held accept chooses only when struck", [] { return three_rows(0); },
         {{{accept}, 1, 0}, {{}, 0, 0, 20}}},
        {"a disabled row is selected but not chosen",
         [] {
             // Row 1 is disabled: down selects it, a fresh accept returns 0, and only the cancel
             // ends the menu.
             menu m(0);
             m.add_item("On", true);
             m.add_item("Off", false);
             return m;
         },
         {{{down}, 0, 1}, {{-down, accept}, 0, 1}, {{-accept, cancel}, -1, 1}}},
        // Nothing to choose from: cancelled at once, whatever is struck.
        {"an empty menu counts as cancelled", [] { return menu(0); }, {{{}, -1, 0}, {{down}, -1, 0}}},
        {"a selection below the rows counts as cancelled", [] { return three_rows(-1); },
         {{{accept}, -1, -1}}},
        {"a selection past the rows counts as cancelled", [] { return three_rows(3); },
         {{{up}, -1, 3}}},
    };
    for (const nav_case& c : cases)
        run_case(c);
}

TEST_F(menu_navigation, a_row_with_an_action_runs_it_and_the_menu_stays_open)
{
    int runs = 0;
    menu m(0);
    m.add_item("Act", [&runs] { ++runs; }, true);
    m.add_item("Off", [&runs] { ++runs; }, false);
    // Accept on an enabled row with an action runs that action, and update returns 0, not 1,
    // because the menu stays open.
    push_key(true, SDLK_RETURN);
    step();
    EXPECT_EQ(m.update(), 0);
    EXPECT_EQ(runs, 1);
    // Accept is released first so the next press is struck anew; a held accept would not choose
    // again.
    push_key(false, SDLK_RETURN);
    push_key(true, SDLK_DOWN);
    step();
    EXPECT_EQ(m.update(), 0);
    push_key(true, SDLK_RETURN);
    step();
    EXPECT_EQ(m.update(), 0);
    EXPECT_EQ(runs, 1) << "a disabled row's action does not run";
}

TEST_F(menu_navigation, an_action_error_passes_out_of_update)
{
    menu m(0);
    m.add_item("Fail", [] { throw std::runtime_error("action failed"); }, true);
    push_key(true, SDLK_RETURN);
    step();
    EXPECT_THROW(m.update(), std::runtime_error);
}

TEST_F(menu_navigation, copies_share_rows_and_keep_their_own_selection)
{
    const menu original = three_rows(0);
    menu copy = original;
    push_key(true, SDLK_DOWN);
    step();
    copy.update();
    EXPECT_EQ(copy.selected, 1);
    EXPECT_EQ(original.selected, 0);
    // Equal items at index 2 alongside different selections show that the copy shares its rows but
    // not its selection.
    EXPECT_EQ(copy.items[2], original.items[2]);
}

TEST_F(menu_navigation, size_is_the_widest_row_and_the_cursor_column_by_rows_of_the_font)
{
    const auto f = get_window_font();
    // This is one row's height; the menu adds 2 to the rows' total, as an empty menu's height of 2
    // shows.
    const int h = f->get_ascent() + f->get_descent();
    const menu m = three_rows(0);
    // The 16 is the cursor column, added to the width of the widest row.
    EXPECT_EQ(m.get_width(), 16 + window_text("Three").get_width());
    EXPECT_EQ(m.get_height(), 3 * h + 2);

    menu dynamic(0);
    // A dynamic row's width comes from its last constructor argument in steps of 16, not from its
    // text: 0 adds nothing and 5 adds 80.
    dynamic.add_item(new dynamic_text_menu_item([] { return std::string("A long text"); }, {},
                                                dynamic_text_menu_item::true_function, 0));
    EXPECT_EQ(dynamic.get_width(), 16);
    dynamic.add_item(new dynamic_text_menu_item([] { return std::string("x"); }, {},
                                                dynamic_text_menu_item::true_function, 5));
    EXPECT_EQ(dynamic.get_width(), 16 + 5 * 16);
    EXPECT_EQ(menu(0).get_width(), 16);
    EXPECT_EQ(menu(0).get_height(), 2);
}

TEST(row_colours, by_enabled_and_selected)
{
    // Enabled rows use one pair of colours and disabled rows another; the second argument picks a
    // colour within the pair.
    EXPECT_EQ(get_row_colour(true, 1), 0xFFC000FFu);
    EXPECT_EQ(get_row_colour(true, 0), 0xFFFFFFFFu);
    EXPECT_EQ(get_row_colour(false, 2), 0x808080FFu);
    EXPECT_EQ(get_row_colour(false, 0), 0xC0C0C0FFu);
}

TEST_F(menu_navigation, dynamic_row_asks_its_text_at_every_draw)
{
    std::string text = "First";
    bool enabled = true;
    // The lambdas read text and enabled by reference, so changing those variables between draws
    // must change what the row draws and reports.
    const dynamic_text_menu_item row([&text] { return text; }, {}, [&enabled] { return enabled; }, 3);
    struct row_case {
        std::string text;
        bool enabled;
        int distance;
        unsigned int colour;
    };
    for (const row_case& c : {row_case{"First", true, 0, 0xFFFFFFFF}, row_case{"Second", true, 2, 0xFFC000FF},
                              row_case{"Third", false, 1, 0x808080FF}}) {
        text = c.text;
        enabled = c.enabled;
        display::draw_bar(0, 0, 640, 480, background);
        // The row draws once, then window_text draws in the expected colour; equal areas mean the
        // row used the current text.
        row.draw(100, 100, c.distance);
        const auto drawn = lantrix_test::screen_area(90, 90, 120, 40);
        display::draw_bar(0, 0, 640, 480, background);
        window_text(c.text).draw(100, 100, c.colour, -1);
        EXPECT_EQ(lantrix_test::screen_area(90, 90, 120, 40), drawn) << c.text;
        EXPECT_EQ(row.is_enabled(), c.enabled);
    }
}

TEST_F(menu_navigation, dynamic_row_without_its_functions_throws_when_used)
{
    // Empty functions are accepted at construction; calling one on use makes boost::function throw
    // bad_function_call.
    const dynamic_text_menu_item no_text({}, {}, dynamic_text_menu_item::true_function, 0);
    EXPECT_THROW(no_text.draw(0, 0, 0), boost::bad_function_call);
    const dynamic_text_menu_item no_check([] { return std::string("x"); }, {}, {}, 0);
    EXPECT_THROW(no_check.is_enabled(), boost::bad_function_call);
}

}
