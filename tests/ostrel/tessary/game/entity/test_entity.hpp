/*
 * Declares a test level object whose overridden size, depth, collision, activity and music queries
 * return public fields that a test sets directly. make_entity wraps a new one in the engine's ptr.
 */
#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TEST_ENTITY_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TEST_ENTITY_HPP

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace lantrix_test {

// A level object whose z, box and switches a test sets; it draws nothing
// and counts its calls.
class test_entity : public ostrel::tessary::entity {
public:
    // The base receives x, y and a fixed -1. The depth defaults to 16 and the box to 32 by 32
    // pixels.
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

// The returned ptr owns the new object, so a test can change its fields and then hand it to the
// game.
inline ostrel::tessary::ptr<test_entity> make_entity(int x, int y, int z = 16, int width = 32, int height = 32)
{
    return ostrel::tessary::ptr<test_entity>(new test_entity(x, y, z, width, height));
}

}

#endif
