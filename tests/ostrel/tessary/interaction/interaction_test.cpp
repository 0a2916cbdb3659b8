#include "ostrel/tessary/interaction/interaction.hpp"

#include <cstdlib>
#include <stdexcept>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "screen_fixture.hpp"

namespace {

using namespace ostrel::tessary;

// A screen whose steps and frames the test scripts. Every frame takes
// frame_ms of the fake clock.
class scripted_screen : public Interaction {
public:
    scripted_screen(lantrix_test::fake_platform& clock, std::function<int(int)> on_step)
        : clock(clock), on_step(std::move(on_step))
    {
    }

    int update() override
    {
        ++steps;
        step_times.push_back(clock.time);
        events.push_back("step " + std::to_string(steps));
        return on_step(steps);
    }

    void draw(int frac) const override
    {
        fracs.push_back(frac);
        events.push_back("frame " + std::to_string(frac));
        if (on_draw)
            on_draw();
        clock.time += frame_ms;
    }

    lantrix_test::fake_platform& clock;
    std::function<int(int)> on_step;
    std::function<void()> on_draw;
    std::uint32_t frame_ms = 5;
    int steps = 0;
    std::vector<std::uint32_t> step_times;
    mutable std::vector<int> fracs;
    mutable std::vector<std::string> events;
};

class interaction_test : public lantrix_test::screen_fixture {
protected:
    void SetUp() override
    {
        screen_fixture::SetUp();
        get_config_section("display").set("show_fps", "off");
    }

    // The number of frames drawn between consecutive steps.
    static std::vector<int> frames_between_steps(const std::vector<std::string>& events)
    {
        std::vector<int> counts;
        int frames = 0;
        for (const std::string& e : events) {
            if (e.rfind("frame", 0) == 0) {
                ++frames;
            } else {
                counts.push_back(frames);
                frames = 0;
            }
        }
        return counts;
    }
};

TEST_F(interaction_test, screen_ending_at_its_first_step_is_drawn_once_and_leaves_the_stack)
{
    scripted_screen screen(platform, [](int) { return 7; });
    screen.frame_ms = 20;
    EXPECT_EQ(screen(), 7);
    EXPECT_EQ(screen.events, std::vector<std::string>({"frame 0", "step 1"}));
    EXPECT_EQ(display.calls, std::vector<std::string>({"show_back_buffer"}));

    // The next screen is the bottom one again: black lies beneath it.
    display.calls.clear();
    scripted_screen probe(platform, [](int) { return 1; });
    probe.frame_ms = 20;
    probe.on_draw = [&] { probe.draw_background(); };
    probe();
    EXPECT_EQ(display.calls,
              std::vector<std::string>({"draw_bar(0, 0, 640, 480, 0)", "show_back_buffer"}));
}

TEST_F(interaction_test, frame_fraction_is_the_elapsed_part_of_a_step_in_256ths)
{
    struct row {
        std::uint32_t elapsed;
        int frac;
    } rows[] = {{0, 0}, {1, 12}, {5, 64}, {10, 128}, {19, 243}, {20, 256}, {500, 256}};
    for (const row& r : rows) {
        // A screen that draws a frame itself, as one polling the input does.
        scripted_screen screen(platform, [&](int) {
            platform.time = Interaction::last_time() + r.elapsed;
            Interaction::render();
            return 1;
        });
        screen.frame_ms = 20;
        screen();
        ASSERT_EQ(screen.fracs.size(), 2u);
        EXPECT_EQ(screen.fracs[1], r.frac) << r.elapsed;
    }
}

TEST_F(interaction_test, with_5_ms_frames_one_step_runs_every_20_ms)
{
    scripted_screen screen(platform, [](int step) { return step == 10 ? 1 : 0; });
    std::uint32_t start = platform.time;
    screen();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(screen.step_times[k], start + 20 * (k + 1));
    EXPECT_EQ(frames_between_steps(screen.events), std::vector<int>(10, 4));
    EXPECT_EQ(std::vector<int>(screen.fracs.begin(), screen.fracs.begin() + 4),
              std::vector<int>({0, 64, 128, 192}));
}

TEST_F(interaction_test, after_a_stall_eight_steps_run_then_the_backlog_is_dropped)
{
    scripted_screen screen(platform, [&](int step) {
        if (step == 1)
            platform.time += 500;
        return step == 12 ? 1 : 0;
    });
    screen();
    std::vector<int> frames = frames_between_steps(screen.events);
    // Step 1 and the seven due after it run back to back; then frames again,
    // the first drawn with the clock set to the present.
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 9),
              std::vector<int>({4, 0, 0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(screen.events[4 + 8], "frame 0");
    // No catch-up: the ninth step comes 20 ms after the stall ended.
    EXPECT_EQ(screen.step_times[8] - screen.step_times[7], 20u);
}

TEST_F(interaction_test, catching_up_with_the_eighth_step_still_resets_the_clock)
{
    std::uint32_t stalled_until = 0;
    scripted_screen screen(platform, [&](int step) {
        if (step == 1) {
            // Seven more steps bring the clock to 10 ms short of now.
            platform.time += 150;
            stalled_until = platform.time;
        }
        if (step == 8) {
            EXPECT_EQ(platform.time - Interaction::last_time(), 10u);
        }
        return step == 9 ? 1 : 0;
    });
    screen.on_draw = [&] {
        if (screen.steps == 8) {
            EXPECT_EQ(Interaction::last_time(), stalled_until);
        }
    };
    screen();
    // The frame after the eighth step is drawn at 0, not at 128.
    EXPECT_EQ(screen.events[4 + 8], "frame 0");
}

TEST_F(interaction_test, step_clock_survives_the_tick_counter_wrapping)
{
    platform.time = 0xFFFFFF00u;
    scripted_screen screen(platform, [](int step) { return step == 30 ? 1 : 0; });
    screen();
    for (int k = 1; k < 30; ++k)
        EXPECT_EQ(screen.step_times[k] - screen.step_times[k - 1], 20u) << k;
    EXPECT_EQ(frames_between_steps(screen.events), std::vector<int>(30, 4));
}

TEST_F(interaction_test, inactive_application_pauses_sound_and_runs_no_logic_until_active)
{
    recording_audio_backend audio;
    set_audio_backend(&audio);
    open_audio();
    audio.calls.clear();

    bool hidden = false;
    int inactive_checks = 0;
    platform.app_state = [&]() -> std::uint8_t {
        if (!hidden || inactive_checks == 3)
            return 6;
        ++inactive_checks;
        // Each wait for an event ends with one, a second later.
        push_event(SDL_USEREVENT);
        platform.time += 1000;
        return 2;
    };
    scripted_screen screen(platform, [&](int step) {
        hidden = step == 2;
        return step == 4 ? 1 : 0;
    });

    testing::internal::CaptureStderr();
    screen();
    std::string log = testing::internal::GetCapturedStderr();
    close_audio();
    set_audio_backend(nullptr);

    EXPECT_EQ(log,
              "Waiting for application to become active (state=2).\n"
              "Finished waiting for application to become active.\n");
    // The step that began the wait still runs; then the game goes on
    // without catch-up.
    EXPECT_EQ(screen.step_times[2] - screen.step_times[1], 3020u);
    EXPECT_EQ(screen.step_times[3] - screen.step_times[2], 20u);
    EXPECT_EQ(frames_between_steps(screen.events), std::vector<int>({4, 4, 4, 4}));
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "restore"), 1);
    EXPECT_EQ(audio.calls,
              std::vector<std::string>({"update", "update", "get_master_group -> group",
                                        "set_group_paused(true)", "get_master_group -> group",
                                        "set_group_paused(false)", "update", "update", "close"}));
}

TEST_F(interaction_test, frame_rate_text_shows_the_frames_of_the_previous_second)
{
    // A fresh process: no frame has been drawn before this screen.
    EXPECT_EXIT(
        {
            get_config_section("display").set("show_fps", "on");
            platform.time = 0;
            scripted_screen screen(platform, [&](int) { return platform.time >= 3000 ? 1 : 0; });
            screen.frame_ms = 100;
            screen();
            std::vector<std::string> texts;
            for (const std::string& call : display.calls)
                if (call.rfind("draw_text", 0) == 0)
                    texts.push_back(call);
            // Ten frames of 100 ms in each whole second.
            std::vector<std::string> expected(10, "draw_text(default, 8, 8, 464, 808080ff, 0)");
            expected.resize(30, "draw_text(default, 8, 8, 464, 808080ff, 10)");
            std::exit(texts == expected && Interaction::get_fps() == 10 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(interaction_test, frame_rate_text_is_drawn_only_when_switched_on)
{
    for (const char* value : {"off", "", "On", "on "}) {
        get_config_section("display").set("show_fps", value);
        display.calls.clear();
        scripted_screen screen(platform, [](int) { return 1; });
        screen.frame_ms = 20;
        screen();
        EXPECT_EQ(display.calls, std::vector<std::string>({"show_back_buffer"})) << value;
    }
}

// A window: a still screen that draws what lies beneath it, then itself.
class window_screen : public scripted_screen {
public:
    using scripted_screen::scripted_screen;
    // As a screen that overrides only draw() has it.
    void draw(int frac) const override { Interaction::draw(frac); }
    void draw() const override
    {
        draw_background();
        events.push_back("window");
        clock.time += frame_ms;
    }
};

TEST_F(interaction_test, window_draws_the_screen_beneath_it_at_fraction_0)
{
    scripted_screen game(platform, [](int) { return 0; });
    window_screen window(platform, [](int step) { return step == 3 ? 1 : 0; });
    // Only the game's drawing takes time.
    window.frame_ms = 0;
    game.on_step = [&](int) { return window() == 1 ? 2 : 0; };
    EXPECT_EQ(game(), 2);
    // Four frames of the game before its first step, then the window's
    // frames: the game beneath it at 0 every time.
    EXPECT_EQ(std::vector<int>(game.fracs.begin(), game.fracs.begin() + 4),
              std::vector<int>({0, 64, 128, 192}));
    EXPECT_EQ(game.fracs.size(), 4 + 12u);
    for (std::size_t i = 4; i < game.fracs.size(); ++i)
        EXPECT_EQ(game.fracs[i], 0);
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "draw_bar(0, 0, 640, 480, 0)"),
              0);
}

TEST_F(interaction_test, window_at_the_bottom_of_the_stack_is_drawn_over_black)
{
    window_screen window(platform, [](int step) { return step == 2 ? 1 : 0; });
    window();
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "draw_bar(0, 0, 640, 480, 0)"),
              8);
}

TEST_F(interaction_test, exception_leaves_every_screen_it_passes_and_empties_their_entries)
{
    scripted_screen game(platform, [](int) { return 0; });
    window_screen window(platform, [](int) -> int { throw std::runtime_error("boom"); });
    game.on_step = [&](int) { return window(); };
    EXPECT_THROW(game(), std::runtime_error);

    display.calls.clear();
    window_screen probe(platform, [](int) { return 1; });
    probe.frame_ms = 20;
    probe();
    EXPECT_EQ(display.calls,
              std::vector<std::string>({"draw_bar(0, 0, 640, 480, 0)", "show_back_buffer"}));
}

// A window opened while the game draws would draw the game beneath it,
// which would open it again, without end.
TEST_F(interaction_test, a_window_opened_while_a_frame_is_drawn_is_refused_and_the_next_frame_draws)
{
    window_screen window(platform, [](int) { return 1; });
    scripted_screen game(platform, [](int step) { return step == 2 ? 3 : 0; });
    int refusals = 0;
    game.on_draw = [&] {
        try {
            window();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "A window cannot open while the screen is drawn");
            ++refusals;
        }
    };
    EXPECT_EQ(game(), 3);
    EXPECT_GT(refusals, 1) << "every frame refused it, and frames went on";
    EXPECT_EQ(window.steps, 0);
    EXPECT_TRUE(window.events.empty());
    // Outside a frame windows open as ever.
    game.on_draw = nullptr;
    game.on_step = [&](int) { return window(); };
    EXPECT_EQ(game(), 1);
    EXPECT_EQ(window.steps, 1);
}

TEST_F(interaction_test, window_close_leaves_the_loop_as_quit)
{
    scripted_screen game(platform, [](int) { return 0; });
    push_event(SDL_QUIT);
    EXPECT_THROW(game(), quit_exception);
    EXPECT_EQ(game.steps, 0);
}

}
