#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_STATE_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_STATE_FIXTURES_HPP

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/game/entity/fresh_world.hpp"
#include "ostrel/tessary/game/entity/test_entity.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "support/addresses.hpp"

namespace lantrix_test {

// The game as at program start, as far as one test can tell.
inline void reset_game()
{
    using namespace ostrel::tessary::game;
    detail::forget_running_game();
    // A cutscene that fails while no game runs leaves auto-saving off.
    detail::session().auto_save_allowed = true;
}

// Starts and ends every test with a fresh game.
class game_state_test : public testing::Test {
protected:
    void SetUp() override { reset_game(); }
    void TearDown() override { reset_game(); }
};

}

#endif
