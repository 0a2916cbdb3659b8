#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_CUTSCENE_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_CUTSCENE_TEST_SUPPORT_HPP

// Cutscenes played on the "software" screen of the window tests with the
// real game state: the actors' tile set, a room to stage scenes in, and a
// clock that runs by itself for screens that run their own loop.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game_level_fixtures.hpp"
#include "ostrel/tessary/game/cutscene_interaction.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/interaction/window_test_support.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

// Tiles 0 and 1 of "actors", 32 by 32 pixels, and the stage's tiles.
constexpr unsigned int stage_colour = 0x808080;
constexpr unsigned int actor_colour = 0xC04040;
constexpr unsigned int other_actor_colour = 0x40C040;

// Every call of the clock moves it on by 5 ms, so that a screen's own loop
// runs its steps; on_tick sees each new time.
class ticking_platform : public ostrel::tessary::screen_platform {
public:
    std::uint32_t get_ticks() override
    {
        time += 5;
        if (on_tick)
            on_tick(time);
        return time;
    }
    std::uint8_t get_app_state() override { return 6; }
    void delay(std::uint32_t ms) override { time += ms; }

    std::uint32_t time = 1000;
    std::function<void(std::uint32_t)> on_tick;
};

class cutscene_fixture : public lantrix_test::tiled_window_fixture {
protected:
    static void SetUpTestSuite()
    {
        tiled_window_fixture::SetUpTestSuite();
        lantrix_test::add_game_level_data();
        lantrix_test::add_once("cutscene_test_support", [&] {
            lantrix_test::add_tile_set("actors", 32, 32, {actor_colour, other_actor_colour});
            // Every cell shows tile 0 of "game_tiles", grey, behind the
            // objects.
            std::string cells, splits;
            for (int i = 0; i < 30 * 20; ++i) {
                cells += " 1";
                splits += " 4";
            }
            lantrix_test::add_map("cutscene_stage",
                                  "tileset game_tiles\nsize 30 20\nlayer 0" + cells + "\nsplit" + splits + "\n");
        });
    }

    void SetUp() override
    {
        tiled_window_fixture::SetUp();
        lantrix_test::reset_game();
        area = lantrix_test::test_area("cutscene");
        lantrix_test::add_area(area, "room hall:\n    layer cutscene_stage primary\n");
    }

    void TearDown() override
    {
        ostrel::tessary::game::objects().speech_bubbles.clear();
        lantrix_test::reset_game();
        ostrel::tessary::set_screen_platform(&platform);
        tiled_window_fixture::TearDown();
    }

    // One logic step of the scene: the keys pressed (+sym) or released
    // (-sym) before its input step.
    int update(ostrel::tessary::cutscene::CutsceneInteraction& scene, const std::vector<int>& keys = {})
    {
        for (const int k : keys)
            push_key(k > 0, k > 0 ? k : -k);
        step();
        return scene.update();
    }

    // The room of this test's own area.
    std::string hall() const { return area + "/hall"; }

    std::string area;
};

}

#endif
