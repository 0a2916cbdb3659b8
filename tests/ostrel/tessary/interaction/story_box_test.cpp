/*
 * Tests StoryBox and StoryBoxMenu: the color_quotes markup, the typing, waiting and closing states
 * under scripted key input, typing one character per update, and the layout and drawing with and
 * without a portrait tile. Each state test builds a fresh box from a factory. For each scripted
 * step it calls update once and then reads get_state, so a step's expected result is what that
 * update returned. Layout tests compare the box's sizes with window_text and menu objects built
 * from the same strings.
 */
#include "ostrel/tessary/interaction/story_box.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/story_box_interaction.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;

TEST(color_quotes, wraps_each_quoted_passage_in_the_colour)
{
    // Each row gives the text, the colour passed in and the markup color_quotes must return. An
    // unclosed quote stays coloured to the end of the text, and an empty text stays empty.
    struct row {
        std::string text;
        unsigned int colour;
        std::string marked;
    } rows[] = {
        {"No quotes here.", 0xFF8000, "No quotes here."},
        {"He said \"hi\" twice.", 0xFF8000, "He said {ff8000:\"hi\"} twice."},
        {"\"a\" and \"b", 0x12, "{000012:\"a\"} and {000012:\"b"},
        {"", 0xFFFFFF, ""},
        // Only six digits fit the markup.
        {"\"x\"", 0x1FF8000, "{ff8000:\"x\"}"},
    };
    for (const row& r : rows)
        EXPECT_EQ(color_quotes(r.text, r.colour), r.marked) << r.text;
}

// One step of a story box: keys pressed (+sym) or released (-sym) before
// it, then the state and result expected after it, repeated as often as
// given.
struct story_step {
    std::vector<int> keys;
    int state;
    int result;
    int repeat = 1;
};

struct story_case {
    const char* what;
    std::function<std::unique_ptr<StoryBox>()> make;
    std::vector<story_step> steps;
};

const int fire = SDLK_LALT, menu_key = SDLK_ESCAPE, accept = SDLK_RETURN, down = SDLK_DOWN;
const int typing = StoryBox::typing, waiting = StoryBox::waiting, closing = StoryBox::closing;

// Builds a plain StoryBox in 0xFF8000 without a portrait; auto_close picks, as the cases below
// expect, whether it closes by itself once the text stands.
std::unique_ptr<StoryBox> box(const std::string& text, bool auto_close)
{
    return std::make_unique<StoryBox>(text, 0xFF8000, auto_close, nullptr);
}

// Returns a StoryBoxMenu behind a StoryBox pointer, so one script runner drives both kinds. Its
// final result is the chosen answer's number (the second answer, reached with one down, gives 2),
// or -1 when cancelled.
std::unique_ptr<StoryBox> box_menu(const std::string& text, const std::vector<std::string>& answers)
{
    return std::make_unique<StoryBoxMenu>(text, answers, 0xFF8000, nullptr);
}

class story_box_states : public lantrix_test::window_fixture {};

TEST_F(story_box_states, scripted_inputs)
{
    // A box returns 0 until it has fully closed, then 1 after accept or auto-close, and 2 after
    // the menu key on a plain box. For "abc" with auto_close, two updates type, and the third
    // shows the last character and starts waiting; that update counts among the 2 × 3 + 128 = 134
    // waiting updates before closing.
    const story_case cases[] = {
        {"types one character a step, then waits for ever for a press",
         [] { return box("abc", false); },
         {{{}, typing, 0, 2}, {{}, waiting, 0}, {{}, waiting, 0, 300}, {{accept}, closing, 0},
          {{}, closing, 0, 5}, {{-accept}, closing, 1}}},
        {"closes by itself 2 x characters + 128 steps after the text stands",
         [] { return box("abc", true); },
         {{{}, typing, 0, 2}, {{}, waiting, 0, 134}, {{}, closing, 0}, {{}, closing, 1}}},
        {"fire shows the rest and keeps typing until released",
         [] { return box("abcdef", false); },
         {{{}, typing, 0}, {{fire}, typing, 0, 4}, {{-fire}, waiting, 0}}},
        {"the menu input while typing closes after release, as left with it",
         [] { return box("abc", false); },
         {{{menu_key}, closing, 0}, {{}, closing, 0, 3}, {{-menu_key}, closing, 2}}},
        {"the menu input while waiting closes the same way",
         [] { return box("a", true); },
         {{{}, waiting, 0}, {{menu_key}, closing, 0}, {{-menu_key}, closing, 2}}},
        {"an empty text waits for every input to be released",
         [] { return box("", false); },
         {{{accept}, typing, 0, 3}, {{-accept}, waiting, 0}}},
        {"an answer is chosen once the text stands",
         [] { return box_menu("ab", {"Yes", "No"}); },
         {{{accept}, typing, 0, 2}, {{-accept}, waiting, 0}, {{down}, waiting, 0},
          {{-down, accept}, closing, 0}, {{-accept}, closing, 2}}},
        {"cancelling the answers gives -1",
         [] { return box_menu("ab", {"Yes", "No"}); },
         {{{}, typing, 0}, {{}, waiting, 0}, {{SDLK_LCTRL}, closing, 0}, {{-SDLK_LCTRL}, closing, -1}}},
        {"the menu input while typing leaves the answers unchosen",
         [] { return box_menu("ab", {"Yes"}); },
         {{{menu_key}, closing, 0}, {{-menu_key}, closing, -1}}},
        {"no answers count as cancelled", [] { return box_menu("", {}); },
         {{{}, waiting, 0}, {{}, closing, 0}, {{}, closing, -1}}},
    };
    // A new box per case, so no state carries from one script to the next; the step number n is
    // put into each failure message.
    for (const story_case& c : cases) {
        const std::unique_ptr<StoryBox> b = c.make();
        run_script(c.steps, [&](const story_step& s, int n) {
            ASSERT_EQ(b->update(), s.result) << c.what << ", step " << n;
            ASSERT_EQ(b->get_state(), s.state) << c.what << ", step " << n;
        });
    }
}

TEST_F(story_box_states, typing_shows_one_more_character_each_step)
{
    // The text has 8 characters, counting both quotes; the colour markup put around "hi" adds
    // nothing to the count.
    StoryBox b("say \"hi\"", 0xFF8000, false, nullptr);
    EXPECT_EQ(b.get_text().get_char_count(), 8);
    for (int i = 1; i <= 7; ++i) {
        step();
        b.update();
        EXPECT_EQ(b.get_shown(), i);
    }
}

TEST_F(story_box_states, quotes_take_the_colour_and_the_rest_stays_yellow)
{
    StoryBox b("say \"hi\" ok", 0xFF8000, false, nullptr);
    // Colour -1 marks the pieces in the default colour. Only the quoted passage, quotes included,
    // carries 0xFF8000.
    const auto& lines = b.get_text().get_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (formatted_text::line{{"say ", -1}, {"\"hi\"", 0xFF8000}, {" ok", -1}}));
}

class story_box_layout : public lantrix_test::tiled_window_fixture {
protected:
    Tile* portrait() const { return get_tile_set("portrait")->get_tile(0).get(); }
};

const std::string long_text =
    "The old keeper looked up from his nets and said that the bridge fell in the storm, and that "
    "the ferry waits on the far bank until the river is calm again.";

TEST_F(story_box_layout, portrait_narrows_the_text_and_widens_the_content)
{
    // With a portrait the text wraps 48 pixels narrower, the text area is the text plus 48 wide
    // and at least 64 high. The next check makes sure long_text really wraps differently at the
    // two widths, so the first check cannot pass by chance.
    const StoryBox with(long_text, 0xFF8000, false, portrait());
    const formatted_text narrow = window_text(long_text, window_wrap_width - 48);
    EXPECT_EQ(with.get_text().get_lines(), narrow.get_lines());
    EXPECT_NE(narrow.get_lines(), window_text(long_text).get_lines()) << "the wraps differ";
    EXPECT_EQ(with.get_text_area_width(), narrow.get_width() + 48);
    EXPECT_EQ(with.get_text_area_height(), std::max(narrow.get_height(), 64));

    const StoryBox without("Hi", 0xFF8000, false, nullptr);
    EXPECT_EQ(without.get_text_area_width(), window_text("Hi").get_width());
    EXPECT_EQ(without.get_text_area_height(), window_text("Hi").get_height());
}

TEST_F(story_box_layout, answers_lie_below_the_text_and_the_portrait)
{
    // "Hi" is one line, lower than 64, so the height is 64 plus the answers; the width is the
    // wider of the text plus 48 and the answer menu.
    const StoryBoxMenu box("Hi", {"Yes", "No, thank you"}, 0xFF8000, portrait());
    const menu answers({"Yes", "No, thank you"}, 0);
    EXPECT_EQ(box.get_width(), std::max(window_text("Hi").get_width() + 48, answers.get_width()));
    EXPECT_EQ(box.get_height(), 64 + answers.get_height());
}

TEST_F(story_box_layout, draws_the_portrait_then_the_typed_text_beside_it)
{
    StoryBox box("Hi", 0xFF8000, false, portrait());
    step();
    box.update();
    // The portrait is drawn at the box's position, so its pixel is checked at (100, 100); the text
    // starts 48 pixels to the right, at x = 148.
    box.draw(100, 100);
    EXPECT_EQ(lantrix_test::screen_pixel(100, 100), 0x203880u);
    const auto drawn = lantrix_test::screen_area(148, 96, 60, 30);

    // One character typed, in yellow.
    display::draw_bar(0, 0, 640, 480, background);
    // Redraws on a cleared screen only the first character of "Hi" at (148, 100). The captured
    // area must match it exactly, so nothing else of the box, the untyped "i" included, lands in
    // that area.
    window_text("Hi").draw(148, 100, 0xFFFF00FF, 1);
    EXPECT_EQ(lantrix_test::screen_area(148, 96, 60, 30), drawn);
}

}
