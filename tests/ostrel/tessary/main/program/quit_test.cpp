#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "program_entry.hpp"
#include "support/scripted_clock.hpp"

namespace {

using namespace lantrix_test;

// SDL's clock, except that the stress test's waits end at once, each after
// pushing the event under test, if any.
class hurried_platform : public ostrel::tessary::screen_platform {
public:
    explicit hurried_platform(std::optional<SDL_Event> event) : event(event) {}
    std::uint32_t get_ticks() override { return SDL_GetTicks(); }
    std::uint8_t get_app_state() override { return SDL_GetAppState(); }
    void delay(std::uint32_t) override
    {
        if (event)
            SDL_PushEvent(&*event);
    }

private:
    std::optional<SDL_Event> event;
};

SDL_Event key_down(SDLKey sym, int mod)
{
    SDL_Event e = {};
    e.type = e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    return e;
}

SDL_Event window_close()
{
    SDL_Event e = {};
    e.type = e.quit.type = SDL_QUIT;
    return e;
}

// The program's entry run with "--stress-test".
class program_entry : public program_entry_run {
protected:
    [[noreturn]] void run_stress_test_here(std::optional<SDL_Event> event)
    {
        hurried_platform platform(event);
        run_here({"--stress-test"}, platform);
    }
};

// The title screen follows until its window is closed, which a clock
// without keys does a scripted minute after its start.
TEST_F(program_entry, stress_test_switches_the_music_then_the_title_screen_shows)
{
    const auto run_here_until_closed = [this] {
        lantrix_test::scripted_clock clock({});
        // After the stress test's waits, which move this clock on too.
        clock.start = 100000;
        run_here({"--stress-test"}, clock);
    };
    EXPECT_EXIT(run_here_until_closed(), testing::ExitedWithCode(0), "");
    const std::vector<std::string> stress_test = {"Stress testing music...", "Finished stress tests."};
    EXPECT_EQ(logged(), normal_start + stress_test + title_screen_shown + quit_shutdown);
}

struct quit_case {
    const char* name;
    SDL_Event event;
};

class quit_keys : public program_entry, public testing::WithParamInterface<quit_case> {
};

TEST_P(quit_keys, end_the_program_quietly_with_exit_code_0_after_the_owners_closed)
{
    EXPECT_EXIT(run_stress_test_here(GetParam().event), testing::ExitedWithCode(0), "");
    EXPECT_EQ(logged(), normal_start + std::vector<std::string>{"Stress testing music..."} + quit_shutdown);
}

INSTANTIATE_TEST_SUITE_P(program_entry, quit_keys,
                         testing::Values(quit_case{"left_alt_f4", key_down(SDLK_F4, KMOD_LALT)},
                                         quit_case{"right_alt_f4", key_down(SDLK_F4, KMOD_RALT)},
                                         quit_case{"left_cmd_q", key_down(SDLK_q, KMOD_LMETA)},
                                         quit_case{"right_cmd_q", key_down(SDLK_q, KMOD_RMETA)},
                                         quit_case{"window_close", window_close()}),
                         [](const testing::TestParamInfo<quit_case>& info) { return info.param.name; });

}
