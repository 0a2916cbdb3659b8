/*
 * Tests sdl_system, the one owner of SDL in a process. Building it starts exactly the video and
 * joystick subsystems. Destroying it logs two messages and runs the functions registered with
 * on_exit, last registered first, while SDL is still running. A failed start throws runtime_error
 * with SDL's error and leaves no owner behind. A second owner, or on_exit without an owner, fails
 * an assertion.
 */
#include "ostrel/tessary/base/sdl_system.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/scoped_environment_variable.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using ostrel::tessary::sdl_system;

// What the clean-up functions saw, in the order they ran.
std::vector<std::string> cleanup_record;

// Notes the name and whether video is still initialised when the clean-up function runs.
void record(const char* name)
{
    cleanup_record.push_back(std::string(name) + (SDL_WasInit(SDL_INIT_VIDEO) ? " with SDL" : " without SDL"));
}

TEST(sdl_system, cleanup_runs_last_registered_first_while_sdl_still_runs)
{
    // The record is global and outlives each test, so it is emptied first.
    cleanup_record.clear();
    testing::internal::CaptureStderr();
    {
        sdl_system sdl;
        // Exactly video and joystick, and no other subsystem.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), static_cast<Uint32>(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK));
        sdl_system::on_exit([] { record("A"); });
        sdl_system::on_exit([] { record("B"); });
        sdl_system::on_exit([] { record("C"); });
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Shutting down SDL...\nSDL successfully shut down.\n");
    EXPECT_EQ(cleanup_record, (std::vector<std::string>{"C with SDL", "B with SDL", "A with SDL"}));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(sdl_system, owner_without_cleanup_logs_both_messages)
{
    testing::internal::CaptureStderr();
    { sdl_system sdl; }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Shutting down SDL...\nSDL successfully shut down.\n");
}

TEST(sdl_system, failed_start_reports_sdl_error_and_leaves_no_owner)
{
    {
        // An unknown video driver name makes SDL's start fail.
        lantrix_test::scoped_environment_variable driver("SDL_VIDEODRIVER", "no_such_driver");
        testing::internal::CaptureStderr();
        try {
            sdl_system sdl;
            ADD_FAILURE() << "SDL started without a video driver";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Error initializing SDL: " + std::string(SDL_GetError()));
            EXPECT_NE(std::string(SDL_GetError()), "");
        }
        // A failed start throws but writes nothing to stderr.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }

    // No owner was registered, so a new one may start.
    testing::internal::CaptureStderr();
    { sdl_system sdl; }
    // Only that this construction and destruction succeed matters, so their output is dropped.
    testing::internal::GetCapturedStderr();
}

TEST(sdl_system_death, second_owner_fails_its_assertion)
{
    // The pattern matches the assertion's message, which names the source file and the failed
    // condition.
    EXPECT_DEATH(
        {
            sdl_system first;
            sdl_system second;
        },
        "sdl_system.cpp:[0-9]+: failed assertion `!the_sdl_system'");
}

TEST(sdl_system_death, registration_without_owner_fails_its_assertion)
{
    EXPECT_DEATH(sdl_system::on_exit([] {}), "failed assertion `the_sdl_system'");
}

}
