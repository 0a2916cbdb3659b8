#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_THING_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_THING_FIXTURES_HPP

// Level objects that the game can save, step and place as its heroine, and
// a room to play them in.

#include <functional>
#include <memory>
#include <string>

#include "game_level_fixtures.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

// An object whose z, size and switches are saved with it, and whose update
// counts itself and runs what a test gives it.
class game_thing : public ostrel::tessary::entity {
public:
    game_thing(int x, int y, int z = 16, int width = 32, int height = 32)
        : entity(x, y, -1), z(z), width(width), height(height)
    {
    }
    explicit game_thing(ostrel::tessary::deserializer& d) : entity(d)
    {
        d >> z >> width >> height >> collidable >> always_active;
    }

    void save(ostrel::tessary::serializer& s) const override
    {
        entity::save(s);
        s << z << width << height << collidable << always_active;
    }

    void draw_subpixel(const ostrel::tessary::game::view&, int, int) const override {}
    void update() override
    {
        ++updates;
        if (on_update)
            on_update(*this);
    }
    int get_z() const override { return z; }
    int get_width() const override { return width; }
    int get_height() const override { return height; }
    bool is_collidable() const override { return collidable; }
    bool is_always_active() const override { return always_active; }

    int z;
    int width;
    int height;
    bool collidable = true;
    bool always_active = false;
    // Neither is saved.
    int updates = 0;
    std::function<void(game_thing&)> on_update;
};

// The heroine of these tests: 16 by 32 pixels, her facing kept in z.
class game_hero : public game_thing {
public:
    game_hero(int x, int y, int dir) : game_thing(x, y, dir, 16, 32) {}
    explicit game_hero(ostrel::tessary::deserializer& d) : game_thing(d) {}
};

inline const ostrel::tessary::serializable_class<game_thing> game_thing_class("test_game_thing");
inline const ostrel::tessary::serializable_class<game_hero> game_hero_class("test_game_hero");

inline ostrel::tessary::ptr<game_thing> make_thing(int x, int y, int z = 16)
{
    return ostrel::tessary::ptr<game_thing>(new game_thing(x, y, z));
}

struct game_hero_class {
    static ostrel::tessary::ptr<ostrel::tessary::entity> make(int x, int y, int dir)
    {
        return ostrel::tessary::ptr<ostrel::tessary::entity>(new game_hero(x, y, dir));
    }
    static void entered(const ostrel::tessary::ptr<ostrel::tessary::entity>&) {}
    static bool is_player(const ostrel::tessary::entity& e) { return dynamic_cast<const game_hero*>(&e); }
};

inline void install_game_hero_class()
{
    ostrel::tessary::game::set_player_class(
        {game_hero_class::make, game_hero_class::entered, game_hero_class::is_player});
}

// Rooms of a test area of the running test's own: "hall", 60 by 40 tiles,
// with entries 1 at tile (5, 5), a door there, and 2 at tile (30, 15); "tower", one
// screen, entry 3 at tile (10, 7), whose entry script adds its entry to
// $tower_entries; "relay", the same screen, whose entry script queues the
// tower at entry 3; "loop", the same screen, whose entry script counts in
// $loops and queues "loop" again. Needs the SDL owner that tile sets need.
class thing_rooms {
public:
    thing_rooms()
    {
        add_game_level_data();
        lantrix_test::add_once("game_thing_fixtures", [&] {
            add_map("thing_hall", "tileset game_tiles\nsize 60 40\ncode"
                                      + grid(60, 40, {{5 + 60 * 5, 0x11}, {30 + 60 * 15, 0x12}}));
            add_map("thing_tower", "tileset game_tiles\nsize 20 15\ncode" + grid(20, 15, {{10 + 20 * 7, 0x13}}));
        });
        add_area(area, "name \"Things\"\n"
                       "room hall:\n    layer thing_hall primary\n    entry 1 left\n    door 1 x 0 pic 0\n"
                       "room tower:\n    layer thing_tower primary\n"
                       "    on entry: $tower_entries = $tower_entries + arg\n"
                       "room relay:\n    layer thing_tower primary\n"
                       "    on entry: enter_level(\"" + area + "/tower\", 3)\n"
                       "room loop:\n    layer thing_tower primary\n"
                       "    on entry:\n        $loops = $loops + 1\n"
                       "        enter_level(\"" + area + "/loop\", 3)\n");
    }

    std::string room(const std::string& name) const { return area + "/" + name; }

    const std::string area = test_area("things");
};

// A fresh game whose heroine is a game_hero, with the rooms above.
class game_thing_test : public game_level_test {
protected:
    void SetUp() override
    {
        game_level_test::SetUp();
        install_game_hero_class();
        rooms.reset(new thing_rooms);
    }

    std::string room(const std::string& name) const { return rooms->room(name); }

    std::unique_ptr<thing_rooms> rooms;
};

}

#endif
