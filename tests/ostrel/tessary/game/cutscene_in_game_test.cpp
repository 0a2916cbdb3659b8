// Cutscenes played from within a running game, as a person's script plays
// them from its update: what the game saves afterwards, what its rooms keep,
// and what is left of it when a scene fails.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "cutscene_test_support.hpp"
#include "game_thing_fixtures.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/cutscene.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/util/exception.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::game_thing;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;
namespace state = game::detail;

// Two rooms of one screen, each with entry 1 at tile (5, 5) and a gold coin
// at tile (8, 5) that stays gone once taken.
class scene_in_game : public lantrix_test::cutscene_fixture {
protected:
    // SetUp installs the ticking clock and the hero class, builds the rooms and deletes any save
    // from an earlier run. It then names the game, clears the inventory and sets the hit points,
    // enters the den at entry 1 and takes a state snapshot. Auto save is enabled only after all of
    // that.
    void SetUp() override
    {
        cutscene_fixture::SetUp();
        set_screen_platform(&clock);
        lantrix_test::install_game_hero_class();
        // The map is added only once, under this key, for all tests. Tile codes go at index x + 20
        // * y, so (8, 5) is 108, and the area turns code 0x20 there into the coin.
        lantrix_test::add_once("cutscene_in_game_test", [] {
            lantrix_test::add_map("scene_room", "tileset game_tiles\nsize 20 15\ncode"
                                                    + lantrix_test::grid(20, 15, {{5 + 20 * 5, 0x11}, {8 + 20 * 5, 0x20}}));
        });
        rooms = lantrix_test::test_area("scene_rooms");
        lantrix_test::add_area(rooms, "on map_code 0x20: create_item(x, y, flag_id, \"GOLD_COIN\")\n"
                                      "room den:\n    layer scene_room primary\n"
                                      "room yard:\n    layer scene_room primary\n");
        // Both the save and its .bak are deleted, so the existence checks see only what the test
        // itself wrote.
        for (const char* suffix : {"", ".bak"})
            boost::filesystem::remove(saved_file() + suffix);
        state::session().game_name = "Scene Test";
        game::get_inventory() = Inventory();
        game::world().hp = game::world().mhp = 10;
        game::enter_level(room("den"), 1);
        state::session().state_snapshot = state::make_state_snapshot();
        game::enable_auto_save();
    }

    // Re-enables auto save in case a test left it off, and puts back the default player class in
    // place of the hero class from SetUp.
    void TearDown() override
    {
        game::enable_auto_save();
        game::set_player_class(game::default_player_class());
        cutscene_fixture::TearDown();
    }

    std::string room(const std::string& name) const { return rooms + "/" + name; }

    // A scene of the test's own name.
    static std::string add_scene(const std::string& script)
    {
        const std::string name = lantrix_test::test_area("scene");
        lantrix_test::add_data_files({{"cutscenes/" + name + ".txt", script}});
        return name;
    }

    // The file name is the game name "Scene Test" with its blank turned into an underscore.
    static std::string saved_file() { return get_user_file("Scene_Test.lantrix_saga_savegame"); }

    // The gold coins of the room.
    static int coins()
    {
        // Counts every InventoryObject; in these rooms the coin is the only one.
        int n = 0;
        for (const ptr<entity>& e : game::get_objects())
            n += dynamic_cast<const InventoryObject*>(e.get()) != nullptr;
        return n;
    }

    lantrix_test::ticking_platform clock;
    std::string rooms;
};

TEST_F(scene_in_game, a_scene_from_an_update_that_queues_a_room_is_saved_in_that_room_with_the_heroine)
{
    ASSERT_EQ(coins(), 1);
    const std::string scene = add_scene("create a 0 0 actors 0\nadvance 2\n");
    const ptr<game_thing> teller = lantrix_test::make_thing(300, 200);
    // The scene runs to its end inside the teller's update. Only after it are the variable set and
    // the yard queued.
    teller->on_update = [this, scene](game_thing&) {
        play_cutscene(scene, false);
        game::var("tale_told") = 1;
        game::queue_level(room("yard"), 1);
    };
    game::add_object(teller);
    // One game update runs the teller, the whole scene and the queued change of room.
    game::update();
    ASSERT_EQ(game::world().level_name, room("yard"));
    ASSERT_TRUE(boost::filesystem::exists(saved_file())) << "saved once the room was entered";
    EXPECT_FALSE(boost::filesystem::exists(saved_file() + ".bak")) << "not saved before, without her";

    // The game is ended first so that load_game rebuilds it only from the saved file.
    game::end();
    ASSERT_TRUE(state::load_game("Scene Test"));
    EXPECT_EQ(game::world().level_name, room("yard"));
    EXPECT_EQ(game::var("tale_told"), 1) << "what the scene made happen is saved";
    // The heroine is held through ptr so the counter checked after the next update can be read
    // from her.
    const ptr<game_thing> heroine(dynamic_cast<game_thing*>(game::get_player().get()));
    ASSERT_TRUE(heroine);
    EXPECT_TRUE(state::heroine_listed());
    game::update();
    EXPECT_EQ(heroine->updates, 1) << "the loaded game plays";
    EXPECT_TRUE(game::is_running());

    // The coin of the den was taken out by the scene, not collected.
    game::enter_level(room("den"), 1);
    // Back in the den the coin is there again, since the room keeps no record that it was taken.
    EXPECT_EQ(coins(), 1);
}

TEST_F(scene_in_game, a_scene_that_fails_after_taking_the_heroine_out_ends_the_game_and_leaves_its_save)
{
    // A save is written first, and its bytes are kept to show that the failing scene leaves it
    // untouched.
    game::auto_save();
    const std::string saved = lantrix_test::read_file(saved_file());
    // The clock's on_tick runs on each tick while the scene plays, and it throws only once the
    // heroine is no longer listed.
    const std::string scene = add_scene("create a 0 0 actors 0\nadvance 100\n");
    // Fails once the heroine is out of the room, as a command of the scene may.
    clock.on_tick = [](std::uint32_t) {
        if (!state::heroine_listed())
            throw std::runtime_error("the scene failed");
    };
    // logged_lines captures everything logged while the throwing scene runs.
    const lines logged =
        logged_lines([&] { EXPECT_THROW(play_cutscene(scene, false), std::runtime_error); });
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "The game ends: cutscene '" + scene + "' failed");
    EXPECT_FALSE(game::is_running());
    EXPECT_EQ(lantrix_test::read_file(saved_file()), saved);
}

TEST_F(scene_in_game, a_scene_missing_from_the_archives_leaves_a_game_that_saves)
{
    // Playing a missing scene throws file_not_found and leaves the game running with the heroine
    // listed, so the save that follows logs nothing and writes the file.
    EXPECT_THROW(play_cutscene("no_such_scene", false), ostrel::file_not_found);
    ASSERT_TRUE(game::is_running());
    EXPECT_TRUE(state::heroine_listed());
    EXPECT_EQ(logged_lines([] { game::auto_save(); }), lines{});
    EXPECT_TRUE(boost::filesystem::exists(saved_file()));
}

}
