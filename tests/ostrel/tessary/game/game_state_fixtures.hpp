#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_STATE_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_STATE_FIXTURES_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace lantrix_test {

// A level object whose z, box and switches a test sets; it draws nothing
// and counts its calls.
class test_entity : public ostrel::tessary::entity {
public:
    test_entity(int x, int y, int z = 16, int width = 32, int height = 32)
        : entity(x, y, -1), z(z), width(width), height(height)
    {
    }

    void draw_subpixel(const ostrel::tessary::game::view&, int, int) const override {}
    int get_z() const override { return z; }
    int get_width() const override { return width; }
    int get_height() const override { return height; }
    bool is_collidable() const override { return collidable; }
    bool is_always_active() const override { return always_active; }
    boost::shared_ptr<ostrel::tessary::Sound> get_music() const override { return music; }

    int z;
    int width;
    int height;
    bool collidable = true;
    bool always_active = false;
    boost::shared_ptr<ostrel::tessary::Sound> music;
};

inline ostrel::tessary::ptr<test_entity> make_entity(int x, int y, int z = 16, int width = 32, int height = 32)
{
    return ostrel::tessary::ptr<test_entity>(new test_entity(x, y, z, width, height));
}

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

// The handles in order, as the addresses of the objects.
template <typename List>
std::vector<const void*> addresses(const List& list)
{
    std::vector<const void*> result;
    for (const auto& e : list)
        result.push_back(e.get());
    return result;
}

}

#endif
