#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/main/program/inner_main.hpp"
#include "program_run.hpp"

namespace {

using namespace program_test;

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

// The program's entry run with "--stress-test" inside a forked child of the
// test, so that events can be pushed into its queue.
class program_entry : public lantrix_saga_run {
protected:
    program_entry()
    {
        // The child must share this fixture's folders: forked, not started
        // afresh.
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    // Runs the entry as the program does and exits with its exit code. The
    // run leaves its state in the process: for a death test's child only.
    [[noreturn]] void run_stress_test_here(std::optional<SDL_Event> event)
    {
        for (const auto& [name, value] : environment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (chdir(folder.path().c_str()) != 0)
            std::exit(100);
        hurried_platform platform(event);
        ostrel::tessary::set_screen_platform(&platform);
        std::string path = program(), option = "--stress-test";
        char* argv[] = {path.data(), option.data(), nullptr};
        std::exit(ostrel::tessary::inner_main(2, argv));
    }
};

TEST_F(program_entry, stress_test_switches_the_music_then_the_program_shuts_down_in_order)
{
    EXPECT_EXIT(run_stress_test_here(std::nullopt), testing::ExitedWithCode(0), "");
    const std::vector<std::string> stress_test = {"Stress testing music...", "Finished stress tests."};
    EXPECT_EQ(logged(), normal_start + stress_test + normal_shutdown);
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
