// The whole first chapter played through the real program's entry on the
// world that the build packs, on scripted keys, as a new player on "Normal"
// plays it: the slime of the entrance fought, a crystal shard picked up, a
// death in the pool and "Try again" at the pool's entry, the merchant of the
// hall bought from and sold to, the key fetched from its plank, the imp
// melted, the shrine opened with the key, the sage's gift and tale, a save
// and a load in the shrine, and "Quit". What the game holds along the way is
// written down by the run and checked here; pictures of the way are kept
// for review (see e2e_pictures.hpp).

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "e2e_pictures.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "world_game_run.hpp"

namespace {

using namespace lantrix_test;
using lantrix_test::e2e_picture;
using lantrix_test::held;
using lantrix_test::repeated;

const int right = SDLK_RIGHT, left = SDLK_LEFT, fire = SDLK_LALT, jump = SDLK_LCTRL;

// Her spell is charged while fire is held and cast when it is let go; a
// snowball is lobbed a short way, so she fights from close by.
const keys cast = held(fire, 400, 200);
// A step to the right without the usual pause after it, then a cast.
const keys step_and_cast = held(right, 200, 0) + cast;
// Any key opens the menu of death; "Try again" is its first entry, "Quit"
// its second.
const keys try_again = {ret, ret};
const keys quit_after_death = {ret, down, ret};
// A speech bubble that does not close by itself holds the heroine until a
// key closes it.
const keys close_bubble = {down};
// "Play game" and the one saved game below "New Game".
const keys load_anns_game = play_game + keys{down, ret};

// From the start over the hill to the slime beyond it, which ten snowballs
// melt; on over the crystal shard into the pool.
const keys entrance = held(right, 4300) + repeated(cast, 10);
const keys into_the_pool = held(right, 2000);
// Down the bank into the water, where she waits until her breath and life
// run out.
const keys drown_in_the_pool = held(right, 1200, 9000);
// Through the water of the pool, down one bank and up the other, into the
// hall.
const keys through_the_pool = held(right, 6000);
// The merchant greets her; up speaks to him, and his menu offers "Buy",
// "Sell" and "Nothing". A healing potion bought (the first of his wares,
// fire buys), and the shard sold (the third of her sellable things: healing
// potions, the mana potion from the pool's bottom, the shard); Escape
// closes each window.
const keys to_the_merchant = close_bubble + held(right, 450);
const keys speak = {up};
const keys buy_a_potion = speak + keys{ret, fire, esc};
const keys choose_sell = {down, ret};
const keys sell_the_shard = keys{right, right, fire, esc};
// Up the first plank, from its right end straight up onto the key's plank,
// along it over the key, and back down to the left.
const keys fetch_the_key = held(right, 500) + held(jump, 500) + held(right, 300) + held(jump, 700)
    + held(right, 500) + held(left, 1500);
// Along the hall casting as she goes, through the slime, up to the imp,
// which melts from close by; on to the shrine's door at the far end.
const keys through_the_hall = repeated(step_and_cast, 10) + repeated(held(right, 100, 0) + cast, 6);
const keys to_the_door = held(right, 3000) + held(left, 150);
const keys open_the_door = speak;
// The sage greets her as she nears him; up asks him for his gift, then for
// his tale, which she hears ("Yes, tell me") and skips to its end.
const keys to_the_sage = held(right, 1000) + close_bubble + held(right, 500);
const keys the_gift = speak + keys{ret};
const keys the_tale = speak + keys{ret} + skip_cutscene;

// What the run wrote down at one point of its script.
struct game_record {
    std::string room;
    int hp = -1, steps = -1, x = -1;
    std::map<std::string, int> items;
    std::string monsters;
};

class chapter_run : public world_game_run {
protected:
    chapter_run() { use_driver("software"); }

    std::string record_file() const { return user_folder() + "/chapter_record.txt"; }

    // What the game holds when the script reaches this point, written down
    // under the label: room, life, the game's step counter, her pixel x, a
    // few items' counts and the types of the monsters that live. The next
    // key comes when it would have come without the record.
    keys record(const std::string& label) const
    {
        const std::string file = record_file();
        keys k = run_action([file, label] {
            using namespace ostrel::tessary;
            std::ofstream out(file, std::ios::app);
            out << label << " " << game::world().level_name << " " << game::world().hp << " " << game::get_frame() << " "
                << (game::get_player() ? game::get_player()->get_pixel_x() : -1);
            for (const char* item : {"GOLD_COIN", "HEALING_POTION", "CRYSTAL_SHARD", "CAVE_KEY", "RING_SPEED"})
                out << " " << item << " " << game::get_inventory().items[item_name_to_num(item)].count;
            out << " monsters";
            for (const auto& o : game::get_objects()) {
                if (!dynamic_cast<const creature*>(o.get()) || o == game::get_player())
                    continue;
                // A monster writes its type's name first after the fields
                // of every creature; the names tell the types apart.
                std::string bytes;
                serializer s(bytes, "probe");
                o->save(s);
                for (const char* type : {"slime", "fire_imp", "cave_bat", "merchant", "sage"})
                    if (bytes.find(std::string(1, char(std::string(type).size())) + type) != std::string::npos)
                        out << " " << type;
            }
            out << "\n";
        });
        k.front().gap_ms = 0;
        return k;
    }

    std::map<std::string, game_record> records() const
    {
        std::map<std::string, game_record> all;
        std::istringstream lines(read_file(record_file()));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string label, word;
            game_record r;
            words >> label >> r.room >> r.hp >> r.steps >> r.x;
            for (int n = 0; n < 5 && words >> word; ++n)
                words >> r.items[word];
            words >> word;
            while (words >> word)
                r.monsters += (r.monsters.empty() ? "" : " ") + word;
            all[label] = r;
        }
        return all;
    }
};

TEST_F(chapter_run, a_new_player_plays_the_first_chapter_from_the_entrance_to_the_sages_tale)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + record("start")
        + entrance + e2e_picture("chapter_entrance.bmp") + record("entrance_fought")
        + into_the_pool + record("pool") + drown_in_the_pool + record("drowned") + e2e_picture("chapter_drowned.bmp")
        + try_again + record("tried_again") + e2e_picture("chapter_tried_again.bmp")
        + through_the_pool + record("hall") + to_the_merchant + buy_a_potion + record("bought")
        + speak + e2e_picture("chapter_trade.bmp") + choose_sell + e2e_picture("chapter_sell_window.bmp")
        + sell_the_shard + record("sold")
        + fetch_the_key + record("key") + through_the_hall + record("imp_fought") + e2e_picture("chapter_hall.bmp")
        + to_the_door + open_the_door + record("shrine")
        + e2e_unpainted_screen() + e2e_picture("chapter_shrine.bmp")
        + to_the_sage + record("at_sage") + the_gift + record("gift") + the_tale + record("after_tale")
        + e2e_picture("chapter_after_tale.bmp") + save_and_quit + load_anns_game + record("loaded")
        + e2e_picture("chapter_loaded.bmp") + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script, long_run_tick_ms), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    expect_never_logged("illegal game state");
    expect_never_logged("damaged");
    expect_never_logged("Exception");
    auto r = records();
    ASSERT_EQ(r.size(), 15u) << read_file(record_file());

    // The entrance: her first fight melts the slime; she walks on over the
    // crystal shard.
    EXPECT_EQ(r["start"].room, "cavern/entrance");
    EXPECT_EQ(r["entrance_fought"].monsters, "");
    EXPECT_GT(r["entrance_fought"].hp, r["start"].hp / 2);
    EXPECT_EQ(r["pool"].room, "cavern/pool");
    EXPECT_EQ(r["pool"].items["CRYSTAL_SHARD"], 1);
    // Drowned in the pool, she tries again at the pool's entry, not at the
    // start of the game, with what she carried when she came in.
    EXPECT_EQ(r["drowned"].hp, 0);
    EXPECT_EQ(r["tried_again"].room, "cavern/pool");
    EXPECT_EQ(r["tried_again"].hp, r["start"].hp);
    EXPECT_LT(r["tried_again"].steps, r["pool"].steps);
    EXPECT_LT(r["tried_again"].x, 64);
    EXPECT_EQ(r["tried_again"].items, r["pool"].items);

    // The hall's merchant: a healing potion for 10 gold, the shard for 20.
    EXPECT_EQ(r["hall"].room, "cavern/hall");
    EXPECT_EQ(r["bought"].items["GOLD_COIN"], r["hall"].items["GOLD_COIN"] - 10);
    EXPECT_EQ(r["bought"].items["HEALING_POTION"], r["hall"].items["HEALING_POTION"] + 1);
    EXPECT_EQ(r["sold"].items["GOLD_COIN"], r["bought"].items["GOLD_COIN"] + 20);
    EXPECT_EQ(r["sold"].items["CRYSTAL_SHARD"], 0);
    // The key from its plank, the imp melted by the ice she came with.
    EXPECT_EQ(r["key"].items["CAVE_KEY"], 1);
    EXPECT_NE(r["key"].monsters.find("fire_imp"), std::string::npos);
    EXPECT_EQ(r["imp_fought"].monsters.find("fire_imp"), std::string::npos) << r["imp_fought"].monsters;
    EXPECT_GT(r["imp_fought"].hp, 0);

    // The key opens the shrine: the sage's ring, then his tale, after which
    // she stands in the shrine again; saved there and loaded, the game goes
    // on in the shrine.
    EXPECT_EQ(r["shrine"].room, "cavern/shrine");
    EXPECT_EQ(r["at_sage"].monsters, "sage");
    EXPECT_EQ(r["gift"].items["RING_SPEED"], 1);
    EXPECT_EQ(r["after_tale"].room, "cavern/shrine");
    EXPECT_GE(r["after_tale"].x, 0) << "the heroine is back after the tale";
    EXPECT_EQ(r["loaded"].room, "cavern/shrine");
    EXPECT_EQ(r["loaded"].x, r["after_tale"].x);
    EXPECT_EQ(r["loaded"].items, r["after_tale"].items);
    EXPECT_EQ(room_saved_in(saved_game()), "cavern/shrine");

    // Where the shrine's torches and crystals stand, and everywhere else,
    // every pixel was drawn in the frames after the screen was filled with
    // a colour the game never draws.
    const picture shrine = load_picture("chapter_shrine.bmp");
    ASSERT_TRUE(shrine) << SDL_GetError();
    int unpainted_pixels = 0;
    for (int y = 0; y < shrine->h; ++y)
        for (int x = 0; x < shrine->w; ++x)
            if (pixel(*shrine, x, y) == unpainted && ++unpainted_pixels <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " was not drawn";
    EXPECT_EQ(unpainted_pixels, 0);
}

// "Quit" after a death saves the game as it was when she came into the room
// where she died: what she did in the rooms before stays saved.
TEST_F(chapter_run, quit_after_a_death_keeps_the_game_saved_at_the_rooms_entry)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + entrance + into_the_pool + record("pool")
        + drown_in_the_pool + quit_after_death + load_anns_game + record("loaded") + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script, long_run_tick_ms), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    expect_never_logged("illegal game state");
    auto r = records();
    EXPECT_EQ(r["loaded"].room, "cavern/pool");
    EXPECT_LT(r["loaded"].x, 64);
    EXPECT_EQ(r["loaded"].hp, r["pool"].hp);
    EXPECT_EQ(r["loaded"].items, r["pool"].items);
}

}
