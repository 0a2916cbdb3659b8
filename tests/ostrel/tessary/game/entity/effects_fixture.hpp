#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_EFFECTS_FIXTURE_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_EFFECTS_FIXTURE_HPP

// The data and the room that the tests of particles, missiles and the small
// effects share: one "particles.txt" and one "missiles.txt" for the whole
// test program (each table is read once per run), 8-pixel sprites, and a
// room of 20 by 15 cells of 32 pixels with a wall, a pool and a ceiling.

#include <map>
#include <string>
#include <vector>

#include "collidable_objects.hpp"
#include "movement_fixtures.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/item_fixtures.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "support/add_once.hpp"
#include "target_entity.hpp"

namespace lantrix_test {

// The room's cells: column 15 is solid from top to bottom; rows 10 to 14 of
// columns 0 to 9 are water, under a solid cell at column 2, row 9.
constexpr int wall_column = 15;
constexpr int wall_left = wall_column * 32;
constexpr int water_top = 10 * 32;
constexpr int ceiling_column = 2;
constexpr int ceiling_bottom = 10 * 32;

inline void add_effects_data()
{
    lantrix_test::add_once("effects_fixture", [&] {
        add_tile_set("effect_tiles", 8, 6, {0xFFFFFF, 0x00FF00});
        add_data_files({{"particles.txt",
                         "particle drift:\n  frames 100\n  gravity 1\n  friction 4\n"
                         "particle slowing:\n  frames 100\n  friction 1\n"
                         "particle bouncer:\n  frames 100\n  gravity 2\n  bounce 4\n"
                         "particle hard:\n  frames 100\n  bounce 8\n"
                         "particle dead:\n  frames 100\n  bounce 0\n"
                         "particle halt:\n  frames 100\n  friction 16\n  gravity 1\n"
                         "particle none:\n  frames 0\n"
                         "particle one:\n  frames 1\n"
                         "particle fade:\n  frames 30\n  fade_frames 9\n  appearance effect_tiles 1\n  z 7\n"
                         // What creatures emit.
                         "particle blood:\n  frames 20\n  gravity 1\n  appearance effect_tiles 0\n"
                         "particle gib:\n  frames 20\n  gravity 1\n  appearance effect_tiles 0\n"
                         "particle acid_gib:\n  frames 20\n  gravity 1\n  appearance effect_tiles 0\n"
                         "particle white_gib:\n  frames 20\n  gravity 1\n  appearance effect_tiles 0\n"
                         "particle black_gib:\n  frames 20\n  gravity 1\n  appearance effect_tiles 0\n"
                         "particle ash:\n  frames 20\n  appearance effect_tiles 0\n"
                         "particle frozen_shard:\n  frames 20\n  gravity 1\n  appearance effect_tiles 0\n"},
                        {"missiles.txt",
                         "missile dart:\n  width 8\n  height 4\n  damage 5 fire\n  appearance effect_tiles 0\n"
                         "missile arc:\n  width 4\n  height 4\n  gravity\n"
                         "missile buoy:\n  width 4\n  height 4\n  gravity\n  float\n"
                         "missile drifter:\n  width 4\n  height 4\n  float\n"
                         "missile spinner:\n  width 32\n  height 8\n  rotate\n  appearance missile_styles 0\n"
                         "missile spin_mirror:\n  width 32\n  height 8\n  rotate\n  mirror\n"
                         "  appearance missile_styles 0\n"
                         "missile flip:\n  width 4\n  height 4\n  mirror vert\n  appearance missile_styles 0\n"
                         "missile diver:\n  width 4\n  height 4\n  underwater\n"
                         // What downward light beams throw.
                         "missile LIGHT_SPARK:\n  width 4\n  height 4\n  gravity\n"
                         // The heroine's spells; "MINOR_SPARK_3" is missing on
                         // purpose.
                         "missile SNOWBALL:\n  width 4\n  height 4\n  damage 2 cold\n"
                         "missile SPARK:\n  width 4\n  height 4\n"
                         "missile FLAME_DART:\n  width 4\n  height 4\n"
                         "missile VERT_COLD_BLAST:\n  width 4\n  height 4\n"
                         "missile HORIZ_COLD_BLAST:\n  width 4\n  height 4\n"
                         "missile LIGHTNING_BALL:\n  width 4\n  height 4\n"
                         "missile DARK_BOLT:\n  width 4\n  height 4\n"
                         "missile MINOR_SPARK_0:\n  width 4\n  height 4\n"
                         "missile MINOR_SPARK_1:\n  width 4\n  height 4\n"
                         "missile MINOR_SPARK_2:\n  width 4\n  height 4\n"}});
    });
}

// A saved game's stream holding the entity.
inline std::string saved(const ostrel::tessary::ptr<ostrel::tessary::entity>& e)
{
    std::string stream;
    {
        ostrel::tessary::serializer s(stream, "savegame");
        s << e;
    }
    return stream;
}

// The entity that the stream holds first, as a T; null for another class.
template <class T>
ostrel::tessary::ptr<T> loaded(const std::string& stream)
{
    ostrel::tessary::deserializer d(stream, "savegame");
    ostrel::tessary::ptr<ostrel::tessary::entity> read;
    d >> read;
    return ostrel::tessary::ptr<T>(dynamic_cast<T*>(read.get()));
}

// The effects room made the world's level.
class effects_test : public movement_test {
protected:
    void SetUp() override
    {
        movement_test::SetUp();
        add_effects_data();
        // A monster's death looks at what the heroine wears.
        add_item_data();
        std::map<int, int> bounds, flags;
        for (int row = 0; row < 15; ++row)
            bounds[wall_column + 20 * row] = block;
        bounds[ceiling_column + 20 * 9] = block;
        for (int row = 10; row < 15; ++row)
            for (int column = 0; column < 10; ++column)
                flags[column + 20 * row] = 0x01;
        enter(bounds, flags, 20, 15);
    }

    // The particles among the game's objects, in their order.
    static std::vector<const ostrel::tessary::particle*> particles()
    {
        std::vector<const ostrel::tessary::particle*> found;
        for (const ostrel::tessary::ptr<ostrel::tessary::entity>& e : ostrel::tessary::game::objects().objects)
            if (const auto* p = dynamic_cast<const ostrel::tessary::particle*>(e.get()))
                found.push_back(p);
        return found;
    }

    // A 32 by 32 target at pixel (x, y) among the game's colliders.
    ostrel::tessary::ptr<target_entity> add_target(int x, int y, int alignment)
    {
        const ostrel::tessary::ptr<target_entity> target(new target_entity(x, y, alignment));
        lantrix_test::add_collidable(target);
        return target;
    }
};

// The effects room traded for one whose floors the test lays: the wall
// column stays, no objects are left and the step counter starts at 1.
class floored_effects_test : public effects_test {
protected:
    void enter_with_floors(std::map<int, int> bounds)
    {
        for (int row = 0; row < 15; ++row)
            bounds[wall_column + 20 * row] = block;
        enter(bounds, {}, 20, 15);
        ostrel::tessary::game::objects().clear();
        ostrel::tessary::game::world().frame = 1;
    }

    void TearDown() override
    {
        ostrel::tessary::game::objects().clear();
        ostrel::tessary::game::world().frame = 0;
        effects_test::TearDown();
    }
};

}

#endif
