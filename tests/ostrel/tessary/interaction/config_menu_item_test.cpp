/*
 * Checks how one configuration row draws and acts. A row is built from a label, a function giving
 * the configured value, one giving the value in effect, an action and an enabled check. Its
 * drawing is compared pixel for pixel with the three texts drawn by hand at the row's columns in
 * the colour each case expects, so the colour alone shows whether the values differ, whether the
 * row is enabled and whether it is under the cursor. Other tests fix the order in which the values
 * are asked for, that accept acts only on the key press, and what an empty function does.
 */
#include "ostrel/tessary/interaction/config_menu_item.hpp"

#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;

class config_row : public lantrix_test::window_fixture {
protected:
    // The area the row at (40, 100) covers, a long value's overhang included.
    static std::vector<std::vector<unsigned int>> row_area() { return lantrix_test::screen_area(30, 90, 600, 40); }
};

TEST_F(config_row, colours_and_columns_show_whether_the_configuration_took_effect)
{
    struct row_case {
        const char* configured;
        const char* in_effect;
        bool enabled;
        int distance;
        unsigned int colour;
    };
    // Colours as the cases fix them: differing values draw 0xff8000ff away from the cursor and
    // 0xff8f8fff on it (distance 0), equal values 0xffc000ff and white, and disabled rows a grey.
    const row_case cases[] = {
        {"opengl", "software", true, 1, 0xff8000ff},
        {"opengl", "software", true, 0, 0xff8f8fff},
        {"software", "software", true, 2, 0xffc000ff},
        {"software", "software", true, 0, 0xffffffff},
        {"opengl", "software", false, 1, 0x808080ff},
        {"software", "software", false, 0, 0xc0c0c0ff},
        // Equal byte for byte, not as far as the eye can tell.
        {"on", "on ", true, 3, 0xff8000ff},
        // Not clipped: the value runs on over the next column.
        {"a configured value much too long for its column", "x", true, 1, 0xff8000ff},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + " / " + c.in_effect);
        const config_menu_item row(
            "Backend:", [&c] { return std::string(c.configured); }, [&c] { return std::string(c.in_effect); },
            {}, [&c] { return c.enabled; });
        // Clearing to the background before each draw leaves only this row's pixels in the
        // captured area.
        display::draw_bar(0, 0, 640, 480, background);
        row.draw(40, 100, c.distance);
        const auto drawn = row_area();

        display::draw_bar(0, 0, 640, 480, background);
        window_text("Backend:").draw(40, 100, c.colour, -1);
        // The configured value starts 224 pixels right of the label and the value in effect 368,
        // the same offsets whatever the text length.
        window_text(c.configured).draw(40 + 224, 100, c.colour, -1);
        window_text(c.in_effect).draw(40 + 368, 100, c.colour, -1);
        EXPECT_EQ(row_area(), drawn);
        EXPECT_EQ(row.is_enabled(), c.enabled);
    }
}

TEST_F(config_row, values_are_asked_at_every_draw_configured_first)
{
    // Records each call so the test can show that every draw asks both functions again, configured
    // first, and so keeps no value from the draw before.
    std::vector<std::string> asked;
    std::string value = "640x480";
    const config_menu_item row(
        "Resolution:",
        [&] {
            asked.push_back("configured");
            return value;
        },
        [&] {
            asked.push_back("in effect");
            return std::string("640x480");
        },
        {}, config_menu_item::true_function);
    // This first draw is not compared; only the calls it makes are recorded.
    row.draw(40, 100, 1);
    value = "1280x960";
    display::draw_bar(0, 0, 640, 480, background);
    row.draw(40, 100, 1);
    const auto drawn = row_area();
    EXPECT_EQ(asked, std::vector<std::string>({"configured", "in effect", "configured", "in effect"}));

    display::draw_bar(0, 0, 640, 480, background);
    window_text("Resolution:").draw(40, 100, 0xff8000ff, -1);
    window_text("1280x960").draw(40 + 224, 100, 0xff8000ff, -1);
    window_text("640x480").draw(40 + 368, 100, 0xff8000ff, -1);
    EXPECT_EQ(row_area(), drawn);
    // The row's width, 512, is the same figure the display menu test uses for its rows.
    EXPECT_EQ(row.get_width(), 512);
}

TEST_F(config_row, accept_runs_the_action_of_an_enabled_row_and_keeps_the_menu_open)
{
    for (const bool enabled : {true, false}) {
        int runs = 0;
        config_menu_item row(
            "Target:", [] { return std::string("window"); }, [] { return std::string("window"); },
            [&runs] { ++runs; }, [enabled] { return enabled; });
        // A press followed by a step runs the action once for an enabled row and not at all for a
        // disabled one; update returns 0 either way.
        push_key(true, SDLK_RETURN);
        step();
        EXPECT_EQ(row.update(), 0);
        EXPECT_EQ(runs, enabled ? 1 : 0) << enabled;
        // The release must not run the action again, so runs keeps the count from the press.
        push_key(false, SDLK_RETURN);
        step();
        EXPECT_EQ(row.update(), 0);
        EXPECT_EQ(runs, enabled ? 1 : 0) << "only the step of the strike";
    }
}

TEST_F(config_row, a_row_without_its_functions_throws_when_drawn)
{
    const auto text = [] { return std::string("x"); };
    // An empty function is accepted when the row is built and only fails when draw calls it, with
    // boost::bad_function_call.
    const config_menu_item no_value("Label", {}, text, {}, config_menu_item::true_function);
    EXPECT_THROW(no_value.draw(0, 0, 0), boost::bad_function_call);
    const config_menu_item no_check("Label", text, text, {}, {});
    EXPECT_THROW(no_check.draw(0, 0, 0), boost::bad_function_call);
}

}
