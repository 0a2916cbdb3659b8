/*
 * Checks that screen drawing reaches the open software display only while an
 * engine_screen_display_scope exists. The suite adds a font whose 'A' lights one pixel, so a text
 * draw shows at a single known pixel. Bars and text are drawn with and without a live scope and
 * single pixels are checked.
 */
#include "ostrel/tessary/interaction/engine_screen_display.hpp"

#include <string>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_background;
using lantrix_test::screen_pixel;

class engine_screen_display_test : public lantrix_test::software_screen {
protected:
    static void SetUpTestSuite()
    {
        // 'A' is one pixel in the top-left corner of its cell.
        std::string cells(2048, '\0');
        // 2048 bytes hold 256 cells of 8 bytes, so 'A' * 8 is the first byte of 'A''s cell.
        cells['A' * 8] = 0x01;
        lantrix_test::add_data_files({{"fonts/loop8.fnt", cells}});
    }
};

TEST_F(engine_screen_display_test, screens_draw_bars_and_text_on_the_open_display_while_installed)
{
    engine_screen_display_scope installed;
    get_screen_display().draw_bar(10, 10, 2, 2, 0xFF0000);
    get_screen_display().draw_text("loop8", 8, 20, 30, 0xFF8000FF, "A");
    EXPECT_EQ(screen_pixel(11, 11), 0xFF0000u);
    // The 2 by 2 bar from (10, 10) covers only 10 and 11 on each axis, so (12, 12) keeps the
    // background.
    EXPECT_EQ(screen_pixel(12, 12), screen_background);
    EXPECT_EQ(screen_pixel(20, 30), 0xFF8000u);
}

TEST_F(engine_screen_display_test, once_the_scope_ends_screens_draw_nothing)
{
    { engine_screen_display_scope installed; }
    get_screen_display().draw_bar(10, 10, 2, 2, 0xFF0000);
    get_screen_display().draw_text("loop8", 8, 20, 30, 0xFF8000FF, "A");
    EXPECT_EQ(screen_pixel(11, 11), screen_background);
    EXPECT_EQ(screen_pixel(20, 30), screen_background);
}

}
