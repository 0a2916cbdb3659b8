/*
 * Runs windows beneath lantrix_test::window_driver and checks where they are drawn, how run
 * centres them, how run_pulldown slides them in 8 pixels a step and back out, and which keys they
 * get. recording_window stands in for a real window by logging draw positions, update calls and
 * key symbols, while text_box and draw_frame are judged by the pixels they leave on the 640 by 480
 * screen. Most tests use the tiled fixture's "border" set; one runs in a child process without it.
 */
#include "ostrel/tessary/interaction/window_interaction.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/draw_frame.hpp"
#include "ostrel/tessary/interaction/text_box.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_driver.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;
using position = std::pair<int, int>;

// Records where it is drawn and which keys it gets; its update() returns
// what on_update gives for the number of its calls.
class recording_window : public WindowInteraction {
public:
    void draw(int x, int y) const override { positions.push_back({x, y}); }
    // The count goes up before on_update sees it, so the first call passes 1.
    int update() override { return on_update(++updates); }
    void handle_key(int, int sym) override { keys.push_back(sym); }

    // By default the window ends on its first update.
    std::function<int(int)> on_update = [](int) { return 1; };
    mutable std::vector<position> positions;
    int updates = 0;
    std::vector<int> keys;
};

// This run_window takes a before_step callback in place of the base fixture's key map, so a test
// can push any input on the step it chooses.
class window_runs : public lantrix_test::tiled_window_fixture {
protected:
    // Runs the window opened by open beneath a driver; gives its result.
    int run_window(std::function<int()> open, std::function<void(int)> before_step = {})
    {
        // The driver's update calls open and keeps what it returns, so result holds the window's
        // result once driver() comes back.
        lantrix_test::window_driver driver(platform, std::move(open));
        driver.before_step = std::move(before_step);
        driver();
        return driver.result;
    }
};

TEST_F(window_runs, run_centres_the_content)
{
    struct row {
        int w, h;
        position at;
    } rows[] = {{640, 480, {0, 0}}, {100, 51, {270, 214}}, {0, 0, {320, 240}},
                {101, 480, {269, 0}}, {701, 481, {-30, 0}}};
    // Left and top are (640 - w) / 2 and (480 - h) / 2 in integer division: 100 by 51 gives (270,
    // 214), an empty window the centre (320, 240), and 701 by 481 gives (-30, 0) because -61 / 2
    // and -1 / 2 round toward zero.
    for (const row& r : rows) {
        recording_window w;
        EXPECT_EQ(run_window([&] { return w.run(r.w, r.h); }), 1);
        ASSERT_FALSE(w.positions.empty());
        EXPECT_EQ(w.positions.front(), r.at) << r.w << " x " << r.h;
        EXPECT_EQ(w.updates, 1);
    }
}

TEST_F(window_runs, pulldown_slides_in_8_pixels_a_step_then_runs_then_slides_back)
{
    recording_window w;
    w.on_update = [](int) { return 5; };
    EXPECT_EQ(run_window([&] { return w.run_pulldown(100, 100); }), 5);
    // A frame before the first step and after every step but the last.
    std::vector<position> expected;
    // A 100-high window starts at y = -100 and moves 8 pixels a step until it is no longer above
    // (480 - 100) / 2 = 190, which takes 37 moves to y = 196; the 38 frames k = 0..37 show the
    // start and each move.
    for (int k = 0; k <= 37; ++k)
        expected.push_back({270, -100 + 8 * k});
    expected.push_back({270, 196});  // step 38: open
    expected.push_back({270, 196});  // step 39: update() returns 5
    // Sliding out takes as many moves as sliding in, and update() ran once because its first
    // result, 5, is non-zero.
    for (int k = 1; k <= 37; ++k)
        expected.push_back({270, 196 - 8 * k});
    EXPECT_EQ(w.positions, expected);
    EXPECT_EQ(w.updates, 1);
}

TEST_F(window_runs, pulldown_runs_the_window_until_it_returns_non_zero)
{
    recording_window w;
    // Updates 1 and 2 return 0, which keeps the window open; the third returns -1, which closes it
    // and becomes run_pulldown's result.
    w.on_update = [](int n) { return n == 3 ? -1 : 0; };
    EXPECT_EQ(run_window([&] { return w.run_pulldown(50, 20); }), -1);
    EXPECT_EQ(w.updates, 3);
}

TEST_F(window_runs, keys_reach_the_window_while_it_slides)
{
    recording_window w;
    w.on_update = [](int) { return 1; };
    // Steps 2 and 3 fall while the window is still sliding in, yet the press reaches handle_key;
    // the release adds nothing, so one SDLK_x is recorded.
    run_window([&] { return w.run_pulldown(50, 20); },
               [this](int step) {
                   if (step == 2)
                       push_key(true, SDLK_x, 0, 'x');
                   if (step == 3)
                       push_key(false, SDLK_x, 0, 'x');
               });
    EXPECT_EQ(w.keys, std::vector<int>{SDLK_x});
}

TEST_F(window_runs, message_box_ignores_inputs_held_from_before_and_closes_on_the_next_press)
{
    int closed_at = 0;
    // Return is pressed and processed before the box opens, so it is still held when the box
    // starts and must not close it.
    push_key(true, SDLK_RETURN);
    step();
    run_window([] { text_box("Hello"); return 1; },
               [this, &closed_at](int step) {
                   // closed_at keeps the last step the driver reached, so 5 means the box closed
                   // on the step of the Alt press and no later step ran.
                   closed_at = step;
                   if (step == 5)
                       push_key(true, SDLK_LALT);
               });
    EXPECT_EQ(closed_at, 5);
}

TEST_F(window_runs, message_box_is_centred_by_the_size_of_its_text)
{
    const formatted_text t = window_text("A {ff0000:red} word");
    run_window([] {
        text_box("A {ff0000:red} word");
        return 1;
    }, [this](int step) {
        if (step == 3)
            push_key(true, SDLK_LALT);
    });
    // The last frame stays on the screen.
    const int x = (640 - t.get_width()) / 2, y = (480 - t.get_height()) / 2;
    // The frame pieces are 8 pixels square around the content, so the top-left corner starts 8
    // pixels up and left of the text, the bottom-right one begins just past its far corner, and
    // one pixel further out is still backdrop.
    EXPECT_EQ(screen_pixel(x - 8, y - 8), border_colours[2]);
    EXPECT_EQ(screen_pixel(x + t.get_width(), y + t.get_height()), border_colours[4]);
    EXPECT_EQ(screen_pixel(x - 9, y - 9), background);
}

struct piece {
    int x, y;
    int frame;  // -1: black ground
};

TEST_F(window_runs, frame_pieces_lie_around_the_content_in_order)
{
    // Content 20 by 8 at (100, 100): piece 0 runs along y 92 and 108, piece 1 along x 92 and 120,
    // and the corners are 2 top left, 3 bottom left, 4 bottom right, 5 top right; top tiles start
    // at x 100, 108 and 116, so the last covers 116 to 123.
    draw_frame(100, 100, 20, 8, false);
    const piece pieces[] = {
        {100, 92, 0}, {108, 92, 0}, {116, 92, 0}, {100, 108, 0}, {108, 108, 0}, {116, 108, 0},
        {92, 100, 1}, {120, 100, 1},
        {92, 92, 2}, {92, 108, 3}, {120, 108, 4}, {120, 92, 5},
        // The last top piece reaches under the top-right corner, which is
        // drawn later.
        {119, 92, 0}, {127, 92, 5},
        {100, 100, -1}, {119, 107, -1},
    };
    // Ground must be black, 0, and piece colours are compared without their top byte.
    for (const piece& p : pieces)
        EXPECT_EQ(screen_pixel(p.x, p.y), p.frame < 0 ? 0u : border_colours[p.frame] & 0xFFFFFF)
            << p.x << ", " << p.y;
    EXPECT_EQ(screen_pixel(128, 92), background);
    EXPECT_EQ(screen_pixel(100, 116), background);
}

TEST_F(window_runs, empty_frame_draws_nothing_but_loads_the_border_set)
{
    // logged_lines captures what the call logs, so the load is seen although a zero-width frame
    // draws no pixel.
    const auto lines = lantrix_test::logged_lines([] { draw_frame(100, 100, 0, 10, false); });
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Loading tileset border..."), lines.end());
    // A zero height and a negative width also draw neither ground nor frame.
    draw_frame(100, 100, 10, 0, false);
    draw_frame(100, 100, -5, 10, false);
    EXPECT_EQ(screen_pixel(100, 100), background);
    EXPECT_EQ(screen_pixel(92, 92), background);
}

TEST_F(window_runs, frame_without_its_tile_draws_only_the_black_ground)
{
    // The border set of the tests has no tile 1.
    draw_frame(100, 100, 16, 16, true);
    // With the last argument true the frame's tile is not in the test set, so only the 16 by 16
    // black ground from (100, 100) to (115, 115) appears and the places of the pieces keep the
    // backdrop.
    EXPECT_EQ(screen_pixel(100, 100), 0u);
    EXPECT_EQ(screen_pixel(115, 115), 0u);
    EXPECT_EQ(screen_pixel(92, 92), background);
    EXPECT_EQ(screen_pixel(116, 100), background);
}

// Without any "border" set: ground only, in a process of its own, since the
// other tests add the set to the program's data files.
class window_without_tile_sets : public lantrix_test::window_fixture {};

TEST_F(window_without_tile_sets, frame_is_only_the_black_ground)
{
    // The child reports both checks through its exit code, 0 only when the ground is black and
    // both frame positions keep the backdrop.
    EXPECT_EXIT(
        {
            draw_frame(100, 100, 16, 16, false);
            const bool ground = screen_pixel(100, 100) == 0 && screen_pixel(115, 115) == 0;
            const bool no_frame = screen_pixel(92, 92) == background && screen_pixel(116, 100) == background;
            std::exit(ground && no_frame ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}
