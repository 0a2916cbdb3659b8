#include "ostrel/tessary/game/help_interaction.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/window_test_support.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;

TEST(color_help_text, opens_a_cyan_run_at_every_brace)
{
    const struct {
        std::string text, coloured;
    } rows[] = {
        {"no braces", "no braces"},
        {"Press {left} and {right}.", "Press {00ffff:left} and {00ffff:right}."},
        {"{", "{00ffff:"},
        {"}{}", "}{00ffff:}"},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(color_help_text(r.text), r.coloured) << r.text;
}

// Tile sets of the pictures of the first page, each image 32 by 32 of one
// colour, so that each picture shows where it stands.
const unsigned int walk_colour = 0x00C04040, crouch_colour = 0x0040C040, jump_colour = 0x004040C0,
                   stand_colour_1 = 0x00C0C040, stand_colour_4 = 0x00C040C0;

void add_help_tile_sets()
{
    lantrix_test::add_once("help_interaction_test", [&] {
        const auto plain_set = [](const std::string& name, const std::vector<unsigned int>& colours) {
            ostrel::tools::tile_set_description set;
            set.tile_width = 32;
            set.tile_height = 32;
            for (std::size_t i = 0; i < colours.size(); ++i) {
                set.images.push_back(lantrix_test::plain_image(32, 32, colours[i]));
                set.tiles.push_back({static_cast<unsigned short>(i), {static_cast<unsigned short>(i + 1)}});
            }
            lantrix_test::add_tile_set(name, set);
        };
        plain_set("vadev_quenna_walk", {walk_colour});
        plain_set("vadev_quenna_crouch", {crouch_colour});
        plain_set("vadev_quenna_jump", {jump_colour});
        plain_set("vadev_quenna_stand", {0x00101010, stand_colour_1, 0x00202020, 0x00303030, stand_colour_4});
    });
}

class help_screen : public lantrix_test::tiled_window_fixture {
protected:
    static void SetUpTestSuite()
    {
        tiled_window_fixture::SetUpTestSuite();
        add_help_tile_sets();
    }

    // The fragments of the only line of a text laid out on a fresh page.
    static std::vector<formatted_text::fragment> laid_out(const std::string& text)
    {
        HelpPage page;
        page.add_text(text, 0, 0, 600);
        const std::vector<formatted_text::line>& lines = page.texts.at(0).data.get_lines();
        return lines.empty() ? std::vector<formatted_text::fragment>() : lines.at(0);
    }
};

const int cyan = 0x00ffff, plain = -1;

TEST_F(help_screen, key_codes_name_the_bound_keys_in_cyan)
{
    keyboard_setup[Input::left] = SDLK_a;
    keyboard_setup[Input::right] = SDLK_d;
    keyboard_setup[Input::up] = SDLK_w;
    keyboard_setup[Input::down] = SDLK_s;
    keyboard_setup[Input::jump] = SDLK_k;
    keyboard_setup[Input::fire] = SDLK_j;
    keyboard_setup[Input::inventory] = SDLK_i;
    keyboard_setup[Input::menu] = SDLK_q;
    const struct {
        std::string text;
        std::vector<formatted_text::fragment> fragments;
    } rows[] = {
        {"Go $r now", {{"Go ", plain}, {"right key (d)", cyan}, {" now", plain}}},
        {"$l", {{"left key (a)", cyan}}},
        {"$u", {{"up key (w)", cyan}}},
        {"$d", {{"down key (s)", cyan}}},
        {"$j", {{"jump key (k)", cyan}}},
        {"$f", {{"fire key (j)", cyan}}},
        {"$s", {{"status key (i)", cyan}}},
        {"$m", {{"menu key (q)", cyan}}},
        // Each piece between codes once, in order.
        {"A$lB$mC", {{"A", plain}, {"left key (a)", cyan}, {"B", plain}, {"menu key (q)", cyan}, {"C", plain}}},
        // An unknown letter goes with its "$", and so does a last "$".
        {"a$xb", {{"ab", plain}}},
        {"end$", {{"end", plain}}},
        {"$$r", {{"r", plain}}},
        {"{Esc} - menu", {{"Esc", cyan}, {" - menu", plain}}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(laid_out(r.text), r.fragments) << r.text;
}

// One logic step of the help screen: keys pressed (+sym) or released
// (-sym) before it, then the page and result expected after it.
struct help_step {
    std::vector<int> keys;
    int page;
    int result;
    int repeat = 1;
};

TEST_F(help_screen, direction_inputs_leaf_and_a_released_menu_press_closes)
{
    const int up = SDLK_UP, down = SDLK_DOWN, left = SDLK_LEFT, right = SDLK_RIGHT, esc = SDLK_ESCAPE;
    const struct {
        const char* what;
        int first_page;
        // Keys held before the help opens.
        std::vector<int> held;
        std::vector<help_step> steps;
    } cases[] = {
        {"up and left go back, wrapping from the first page to the last", 0, {},
         {{{up}, 5, 0}, {{-up}, 5, 0}, {{left}, 4, 0}, {{}, 4, 0, 5}, {{-left}, 4, 0}}},
        {"right and down go on, wrapping from the last page to the first", 5, {},
         {{{right}, 0, 0}, {{-right, down}, 1, 0}, {{-down}, 1, 0}}},
        {"left and right in one step cancel out", 2, {}, {{{left, right}, 2, 0}}},
        {"up and left in one step go back one page", 2, {}, {{{up, left}, 1, 0}}},
        {"the menu key closes on its release, and pages turn while it is held", 0, {},
         {{{esc}, 0, 0}, {{}, 0, 0, 20}, {{right}, 1, 0}, {{-right}, 1, 0}, {{-esc}, 1, 1}}},
        {"a menu key held from before the help opened does not close it", 3, {esc},
         {{{}, 3, 0, 10}, {{-esc}, 3, 0}, {{}, 3, 0, 10}, {{esc}, 3, 0}, {{-esc}, 3, 1}}},
        {"F1 and other keys do nothing", 1, {}, {{{SDLK_F1}, 1, 0}, {{-SDLK_F1, SDLK_x}, 1, 0}, {{-SDLK_x}, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int k : c.held)
            push_key(true, k);
        step();
        HelpInteraction help(c.first_page);
        run_script(c.steps, [&](const help_step& s, int n) {
            EXPECT_EQ(help.update(), s.result) << "step " << n;
            EXPECT_EQ(help.get_page(), s.page) << "step " << n;
        });
        step();
    }
}

// The extent of the pixels inside (x0, y0, w, h) that differ from the
// colour: left, right, top, bottom; left is x0 + w when there is none.
struct extent {
    int left, right, top, bottom;
};

extent ink_extent(int x0, int y0, int w, int h, unsigned int ground)
{
    extent e{x0 + w, x0 - 1, y0 + h, y0 - 1};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (screen_pixel(x, y) != ground) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

bool is_yellow(unsigned int c)
{
    return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x40;
}

bool is_cyan(unsigned int c)
{
    return (c >> 16) < 0x40 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0;
}

// Leaves "help_page.bmp", the first page, in the test's working folder for
// a reviewer to look at.
TEST_F(help_screen, first_page_draws_title_texts_pictures_and_label_in_place)
{
    const HelpInteraction help(0);
    help.draw();
    ASSERT_EQ(SDL_SaveBMP(SDL_GetVideoSurface(), "help_page.bmp"), 0) << SDL_GetError();

    // The frame surrounds a black area that covers the screen.
    EXPECT_EQ(screen_pixel(0, 0), border_colours[2]);
    EXPECT_EQ(screen_pixel(639, 479), border_colours[4]);
    EXPECT_EQ(screen_pixel(300, 470), 0u);

    // Each picture at its place, drawn over the texts.
    const struct {
        int x, y;
        unsigned int colour;
    } pictures[] = {{544, 48, walk_colour},      {16, 128, crouch_colour}, {544, 208, stand_colour_4},
                    {16, 288, jump_colour},      {544, 368, stand_colour_1}};
    for (const auto& p : pictures) {
        EXPECT_EQ(screen_pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
        EXPECT_EQ(screen_pixel(p.x + 31, p.y + 31), p.colour) << p.x << "," << p.y;
        EXPECT_EQ(screen_pixel(p.x + 32, p.y + 32), 0u) << p.x << "," << p.y;
    }

    // "Press {left} and {right} to walk." in yellow with cyan key words.
    int yellow = 0, cyan_pixels = 0;
    for (int y = 48; y < 48 + 20; ++y)
        for (int x = 16; x < 528; ++x) {
            yellow += is_yellow(screen_pixel(x, y));
            cyan_pixels += is_cyan(screen_pixel(x, y));
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(cyan_pixels, 50);

    // The title, centred on x 320 at y 16, and the label "Page 1 of 6" at
    // (448, 448), both in white, look as drawn there alone.
    const auto title_area = [] { return lantrix_test::screen_area(16, 16, 608, 24); };
    const auto label_area = [] { return lantrix_test::screen_area(400, 440, 224, 32); };
    const auto shown_title = title_area();
    const auto shown_label = label_area();
    const formatted_text& title = *help.get_pages()[0].title;
    ostrel::tessary::display::draw_bar(0, 0, 640, 480, 0);
    title.draw(320 - title.get_width() / 2, 16, 0xFFFFFFFF, -1);
    get_font("VeraSeBd.ttf", 16)->draw_string(448, 448, "Page 1 of 6", 0xFFFFFFFF);
    EXPECT_EQ(shown_title, title_area());
    EXPECT_EQ(shown_label, label_area());
    EXPECT_NE(ink_extent(16, 16, 608, 24, 0).left, 16 + 608) << "a title is drawn";
    EXPECT_NE(ink_extent(400, 440, 224, 32, 0).left, 400 + 224) << "a label is drawn";
}

TEST_F(help_screen, every_page_keeps_its_texts_left_of_the_right_edge_and_is_labelled)
{
    HelpInteraction help(0);
    const char* titles[] = {"Basic Controls", "More controls", "Inventory (1/2)", "Inventory (2/2)",
                            "Life and Mana", "Credits"};
    ASSERT_EQ(help.get_pages().size(), 6u);
    for (int n = 0; n < 6; ++n) {
        const HelpPage& page = help.get_pages()[n];
        ASSERT_TRUE(page.title);
        EXPECT_EQ(page.title->get_lines().at(0).at(0).text, titles[n]);
        EXPECT_FALSE(page.texts.empty());
        for (const HelpPage::Text& t : page.texts)
            EXPECT_LT(t.x + t.data.get_width(), 640) << titles[n];
    }
    // Page 6 of 6, reached by going back from the first page.
    push_key(true, SDLK_LEFT);
    step();
    help.update();
    ASSERT_EQ(help.get_page(), 5);
    help.draw();
    const auto shown_label = lantrix_test::screen_area(400, 440, 224, 32);
    ostrel::tessary::display::draw_bar(0, 0, 640, 480, 0);
    get_font("VeraSeBd.ttf", 16)->draw_string(448, 448, "Page 6 of 6", 0xFFFFFFFF);
    EXPECT_EQ(shown_label, lantrix_test::screen_area(400, 440, 224, 32));
}

// The credits name what the program is built on, each by its own project's
// name for its authors, and end above the page label.
TEST_F(help_screen, the_credits_list_the_components_the_program_uses)
{
    HelpInteraction help(0);
    const HelpPage& credits = help.get_pages()[5];
    ASSERT_EQ(credits.texts.size(), 1u);
    std::vector<std::string> shown;
    for (const auto& line : credits.texts[0].data.get_lines()) {
        std::string text;
        for (const auto& fragment : line)
            text += fragment.text;
        shown.push_back(text);
    }
    const std::vector<std::string> expected = {
        "Game design and programming by Corvin Ostrel",
        "",
        "Artists:",
        "  Mirela Dunhaven",
        "  Tobias Wrenfield",
        "  Ilse Marrow",
        "",
        "Third party components used:",
        "  SDL by Sam Lantinga",
        "  SDL_mixer by Sam Lantinga",
        "  liblzma of XZ Utils by Lasse Collin",
        "  Boost by the Boost project contributors",
        "  FreeType 2 by the FreeType Project",
        "  GLEW by Milan Ikits and Marcelo E. Magallon",
        "  UTF8-CPP by Nemanja Trifunovic",
        "  DejaVu fonts by the DejaVu fonts team",
        "  Art, music and sound effects made for Lantrix Saga",
    };
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected);
    for (std::size_t n = expected.size(); n < shown.size(); ++n)
        EXPECT_EQ(shown[n], "") << "only the final line break follows";
    EXPECT_LT(credits.texts[0].y + credits.texts[0].data.get_height(), 448);
}

TEST_F(help_screen, picture_of_a_missing_tile_set_is_left_out)
{
    HelpPage page;
    page.add_pic("no_such_help_set", 3, 100, 100);
    page.add_pic("vadev_quenna_walk", 0, 200, 100);
    page.draw();
    EXPECT_EQ(screen_pixel(100, 100), background);
    EXPECT_EQ(screen_pixel(200, 100), walk_colour);
}

// A display that moves the fake clock on by one step with every frame it
// shows, and pushes the input of the step that follows the frame.
class stepping_display : public lantrix_test::recording_display {
public:
    explicit stepping_display(lantrix_test::fake_platform& clock) : clock(clock) {}

    void show_back_buffer() override
    {
        clock.time += UPDATE_MS;
        ++frames;
        if (before_step)
            before_step(frames);
        // A help that never closes fails the test instead of hanging it.
        if (frames > 1000)
            throw std::runtime_error("the help is still open");
    }

    lantrix_test::fake_platform& clock;
    std::function<void(int)> before_step;
    int frames = 0;
};

TEST_F(help_screen, show_help_runs_until_a_menu_press_struck_in_it_is_released)
{
    stepping_display screen(platform);
    set_screen_display(&screen);
    // Held from before, released, then pressed and released again.
    push_key(true, SDLK_ESCAPE);
    step();
    screen.before_step = [&](int n) {
        if (n == 5)
            push_key(false, SDLK_ESCAPE);
        if (n == 8)
            push_key(true, SDLK_ESCAPE);
        if (n == 12)
            push_key(false, SDLK_ESCAPE);
    };
    show_help(0);
    // Frame k is followed by step k; step 12 saw the release.
    EXPECT_EQ(screen.frames, 12);
}

}
