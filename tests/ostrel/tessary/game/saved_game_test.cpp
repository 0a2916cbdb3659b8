/*
 * Checks saving and loading of a running game: the byte layout of the file, round trips through
 * files and snapshots, backups, failed writes, refused and damaged files, and streams of older
 * versions. A file is a four-byte length and then a stream made of the "savegame" header, the
 * partial state and a length-prefixed state snapshot, which holds its own "state_snapshot" header
 * and the same partial state. The helpers str, header, file_of and written build the expected
 * bytes, and the fixture sets up a small game in the tower with its start-of-game snapshot. Some
 * tests damage or replace the file on disk and check the log line, whether the game still runs and
 * what state remains.
 */
#include <sys/resource.h>

#include <csignal>
#include <random>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "game_thing_fixtures.hpp"
#include "mini_map/mini_map_fixtures.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/saved_game_fields.hpp"
#include "ostrel/tessary/game/savegame_file.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/stream_bytes.hpp"
#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::game_hero;
using lantrix_test::game_thing;
using lantrix_test::hex;
using lantrix_test::make_thing;
using lantrix_test::read_file;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;
namespace state = game::detail;

// A thing that saves, but whose record refuses to load.
class unloadable : public game_thing {
public:
    // Made only to be added to the game, so that saving writes a record of this class.
    unloadable() : game_thing(100, 100) {}
    // The base part is read from the stream before the throw, so the failure happens after the
    // record's fields were consumed.
    explicit unloadable(deserializer& d) : game_thing(d) { throw deserializer::error("cannot come back"); }
};

// The tests need the id "test_unloadable" tied to this class, so that a saved record of it is read
// back through the throwing constructor.
const serializable_class<unloadable> unloadable_class("test_unloadable");

const std::string name = "Anna's Game";
// Spelled out rather than derived from `name`, so every read and write below goes to the file the
// game picks for `name`.
const std::string file_name = "Anna-0s_Game.lantrix_saga_savegame";

std::string saved_file()
{
    return get_user_file(file_name);
}

// A string of the stream: its length (below 64) and its bytes.
std::string str(const std::string& s)
{
    // The length is written as one byte, so longer strings would not match what the stream writes;
    // str("m") is the byte 01 followed by "m".
    EXPECT_LT(s.size(), 64u);
    return std::string(1, static_cast<char>(s.size())) + s;
}

std::string header(const std::string& id, int version = 20)
{
    // The version byte comes after the literal and its three zero bytes; 20 is the version the
    // game writes, and a test uses 21 as a version too new to read.
    return bytes("'lantrix_saga' 00 00 00") + static_cast<char>(version) + str(id);
}

// A saved-game file holding the stream.
std::string file_of(const std::string& stream)
{
    // Only the two low bytes of the four-byte little-endian length are filled in, so the check
    // keeps the size within them: a 300-byte stream begins 2C 01 00 00.
    EXPECT_LT(stream.size(), 0x10000u);
    return std::string{static_cast<char>(stream.size() & 0xFF), static_cast<char>(stream.size() >> 8), 0, 0}
        + stream;
}

// The game named `name` in the tower, with the heroine at pixel (16, 32)
// facing right and a thing beside her, and a snapshot of that. The data
// holds the mini map "m".
class saved_game : public lantrix_test::game_thing_test {
protected:
    void SetUp() override
    {
        game_thing_test::SetUp();
        // SetUp runs for every test, but the mini map "m" is added only once for the whole
        // program.
        lantrix_test::add_once("saved_game_mini_map", [] {
            lantrix_test::add_mini_map("m", lantrix_test::plain_picture(2, 2, 0x00FF00), "0 0 1 1");
        });
        // Cleared before as well as after, so a test never finds a file left by another test.
        remove_saved_files();
        state::session().game_name = name;
        // A fresh inventory, so coins or spells left by an earlier test cannot reach this one's
        // files.
        game::get_inventory() = Inventory();
        game::set_level(get_level(room("tower")));
        game::world().level_name = room("tower");
        // Checks later compare her x with 16 * 8.
        hero = ptr<game_hero>(new game_hero(16, 32, 2));
        // The heroine is the player and is also in the object list, so she is saved twice: in the
        // list and as the player.
        game::objects().player = hero;
        game::add_object(hero);
        thing = make_thing(40, 48, 20);
        game::add_object(thing);
        game::world().hp = 10;
        game::world().mhp = 12;
        game::world().mp = 3;
        game::world().mmp = 4;
        // Several tests load this snapshot back or compare against it, so it must be taken after
        // every other setting above.
        take_snapshot();
    }

    void TearDown() override
    {
        remove_saved_files();
        game_thing_test::TearDown();
    }

    // The per-user folder serves the whole test program, where another
    // test's dialog would find the game.
    static void remove_saved_files()
    {
        for (const char* suffix : {"", ".bak"})
            boost::filesystem::remove(saved_file() + suffix);
    }

    static void take_snapshot() { state::session().state_snapshot = state::make_state_snapshot(); }

    // Five coins, and the spell worn.
    static void fill_inventory()
    {
        // The inventory is edited in place through the reference, so the running game holds these
        // counts.
        Inventory& inventory = game::get_inventory();
        inventory.items[item_name_to_num("GOLD_COIN")].count = 5;
        Inventory::Item& spell = inventory.items[item_name_to_num("SPELL_LIGHT")];
        // The spell is carried and worn; the expected bytes of the first test show both.
        spell.count = 1;
        spell.equipped = true;
    }

    // The running game's partial state as a snapshot would hold it.
    static std::string partial_state() { return state::make_state_snapshot(); }

    // Kept by the fixture so tests can move the heroine or restore her as player after a load
    // replaced the objects.
    ptr<game_hero> hero;
    ptr<game_thing> thing;
};

// The record of a thing as game_thing saves it: the class id, x, y and the
// flag id, then z, width, height, collidable and always active.
const std::string hero_record = str("test_game_hero") + bytes("80 01 80 02 7F 02 10 20 01 00");

TEST_F(saved_game, the_file_holds_the_length_and_every_field_in_order)
{
    // Only the heroine remains, so the object list in the expected bytes holds one record.
    game::objects().clear();
    game::add_object(hero);
    game::world().frame = 5;
    fill_inventory();
    game::world().level_flags[room("tower")] = {3};
    game::var("a") = 1;
    game::var("b") = -2;
    game::world().door_states[2] = 7;
    state::session().active_tiles = {ostrel::vec(1, 2)};
    game::set_overlay_text("Hi", 40);
    game::world().area_name = "Things";
    // Entering room 2 and then room 0 marks both entered and leaves room 0 current.
    game::detail::session().mini_maps.set_room("m", 2);
    game::detail::session().mini_maps.set_room("m", 0);
    // Taken after every change, so the snapshot holds the same partial state as the file.
    take_snapshot();
    game::auto_save();

    const std::string partial =
        // The objects: one, in full; the frame; the view.
        bytes("01 01") + hero_record + bytes("05 00 00")
        // The inventory: two items carried, each its name, count and whether
        // it is worn; no ring in the second ring slot.
        + bytes("02") + str("GOLD_COIN") + bytes("05 00") + str("SPELL_LIGHT") + bytes("01 01") + str("")
        // The level's name; the level flags; the game variables.
        + str(room("tower")) + bytes("01") + str(room("tower")) + bytes("01 03") + bytes("02 01 'a' 01 01 'b' 7E")
        // The 16 door timers; life, maximum life, mana, maximum mana.
        + bytes("00 00 07 00 00 00 00 00 00 00 00 00 00 00 00 00") + bytes("0A 0C 03 04")
        // The heroine, met before; the activated tiles; the overlay text and
        // its timer; the area name.
        + bytes("01") + bytes("01 01 02") + bytes("02 'Hi' 28") + str("Things")
        // The mini maps: rooms 0 and 2 of "m" entered, "m" and room 0
        // current; no speech bubbles.
        + bytes("01 01 'm' 05 01 'm' 00") + bytes("00");
    // A snapshot is its own header followed by the same partial state as the savegame.
    const std::string snapshot = header("state_snapshot") + partial;
    // The bounds keep the snapshot length inside the two-byte form built next, so the expected
    // bytes stay right.
    ASSERT_GE(snapshot.size(), 64u);
    ASSERT_LT(snapshot.size(), 8192u);
    // The snapshot's length in two bytes of seven bits, low first.
    const std::string snapshot_length{static_cast<char>(0x80 | (snapshot.size() & 0x7F)),
                                      static_cast<char>(snapshot.size() >> 7)};
    // With a 300-byte snapshot the length bytes would be AC 02 (0x80 | 44, then 300 >> 7 = 2). Hex
    // strings are compared so that a mismatch shows which bytes differ.
    EXPECT_EQ(hex(read_file(saved_file())), hex(file_of(header("savegame") + partial + snapshot_length + snapshot)));
}

// A value as the stream writes it on its own.
template <class T>
std::string written(const T& value)
{
    // Each call writes the serializer's header for "field" first; since every value gets the same
    // header, written values can be compared with each other.
    std::string stream;
    serializer s(stream, "field");
    s << value;
    return stream;
}

// Each saved field as the stream writes it, in the list's order.
std::vector<std::string> saved_fields_written()
{
    std::vector<std::string> fields;
    // for_each passes each field of the saved-field list in order, and running() reads its value
    // in the running game.
    state::saved_game_fields::for_each([&](auto field) { fields.push_back(written(field.running())); });
    return fields;
}

// Each saved field's default as the stream writes it.
std::vector<std::string> saved_field_defaults()
{
    std::vector<std::string> defaults;
    state::saved_game_fields::for_each(
        [&](auto field) { defaults.push_back(written(typename decltype(field)::type())); });
    return defaults;
}

// Every field of the list away from its default: a snapshot brings each
// back, and a new game's reset gives each its default again.
TEST_F(saved_game, every_saved_field_comes_back_from_a_snapshot_and_a_new_game_resets_it)
{
    // A room larger than the screen, where the view may stand away from 0.
    game::set_level(get_level(room("hall")));
    // The hall is larger than the screen, so view_x of 100 and view_y of 60 can be stored without
    // being moved back to 0.
    game::world().level_name = room("hall");
    game::world().frame = 5;
    game::world().view_x = 100;
    game::world().view_y = 60;
    fill_inventory();
    game::world().level_flags[room("hall")] = {3};
    game::var("a") = 1;
    game::world().door_states[2] = 7;
    state::session().active_tiles = {ostrel::vec(1, 2)};
    game::set_overlay_text("Hi", 40);
    game::world().area_name = "Things";
    game::detail::session().mini_maps.set_room("m", 2);
    // Bubbles are saved too, and one bubble is enough to move that field off its default.
    game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>(
        new speech_bubble(hero, 0, 0, "Hello", 0xFFFFFF, false, nullptr, 0, {})));
    const std::vector<std::string> set = saved_fields_written();
    const std::vector<std::string> defaults = saved_field_defaults();
    // Every field must differ from its default first, or the reset and load checks below could
    // pass without doing anything.
    for (std::size_t n = 0; n < set.size(); ++n)
        EXPECT_NE(hex(set[n]), hex(defaults[n])) << "field " << n + 1 << " is left at its default";

    // Taken from the changed state before the reset, so loading it must give every changed value
    // back.
    const std::string snapshot = state::make_state_snapshot();
    // After the reset every field must write the same bytes as its default.
    state::reset_running_game();
    const std::vector<std::string> reset = saved_fields_written();
    for (std::size_t n = 0; n < set.size(); ++n)
        EXPECT_EQ(hex(reset[n]), hex(defaults[n])) << "field " << n + 1;

    state::load_snapshot(snapshot);
    const std::vector<std::string> loaded = saved_fields_written();
    for (std::size_t n = 0; n < set.size(); ++n)
        EXPECT_EQ(hex(loaded[n]), hex(set[n])) << "field " << n + 1;
}

TEST_F(saved_game, loading_then_saving_gives_the_same_bytes)
{
    game::var("chapter") = 3;
    fill_inventory();
    game::set_overlay_text("Over", 10);
    game::detail::session().mini_maps.set_room("m", 4);
    game::auto_save();
    const std::string first = read_file(saved_file());
    // The game ends and the inventory is emptied, so whatever the game holds after the load comes
    // from the file.
    game::end();
    game::get_inventory() = Inventory();
    ASSERT_TRUE(state::load_game(name));
    EXPECT_TRUE(game::is_running());
    // Saving right after the load must write the same bytes, so nothing is lost or added on the
    // way through the file.
    game::auto_save();
    EXPECT_EQ(hex(read_file(saved_file())), hex(first));
    // The second save moved the first file aside as the backup before writing the new one.
    EXPECT_EQ(read_file(saved_file() + ".bak"), first);
}

TEST_F(saved_game, loading_rebuilds_what_is_not_saved)
{
    // Not saved as a list of its own, so the load must rebuild the collidable list from each
    // object's flag.
    thing->collidable = false;
    game::world().view_x = 33;
    game::world().view_y = 0;
    game::auto_save();
    game::end();
    // Leftovers of the ended game that the load must clear.
    game::world().new_level = room("hall");
    game::world().last_view_x = 500;
    ASSERT_TRUE(state::load_game(name));
    EXPECT_EQ(game::get_level(), get_level(room("tower")));
    EXPECT_EQ(game::objects().objects.size(), 2u);
    EXPECT_EQ(game::objects().collidable_objects.size(), 1u) << "only what collides";
    // The tower is one screen large, so the saved view_x of 33 is moved back to 0.
    EXPECT_EQ(game::world().view_x, 0) << "kept inside the one-screen tower";
    EXPECT_EQ(game::world().last_view_x, 0);
    EXPECT_TRUE(game::world().new_level.empty());
    EXPECT_FALSE(state::session().game_over);
    // The zones are worked out again from the 320 by 240 and 640 by 480 sizes, not read from the
    // file.
    EXPECT_EQ(state::session().active_zone, state::calc_active_zone(320, 240));
    EXPECT_EQ(state::session().outer_active_zone, state::calc_active_zone(640, 480));
    EXPECT_EQ(state::session().game_name, name);
}

// The collision queries over a grid of rectangles, each answer written as
// the places and sizes of the objects found: a load makes new objects.
std::vector<std::string> collision_answers()
{
    // 16 rows (y from -64 to 536) by 20 columns (x from -64 to 696) give 320 queries. Each box is
    // 48 pixels wide on a 40-pixel grid, so neighbours overlap by 8.
    std::vector<std::string> answers;
    for (int y = -64; y < 560; y += 40)
        for (int x = -64; x < 720; x += 40) {
            std::string found;
            // Positions and sizes are written instead of pointers, since a load replaces every
            // object with a new one.
            for (const ptr<entity>& e : game::get_collidable_objects_in(x, y, x + 48, y + 48))
                found += std::to_string(e->x) + " " + std::to_string(e->y) + " " + std::to_string(e->get_width())
                         + " " + std::to_string(e->get_height()) + ", ";
            answers.push_back(found);
        }
    return answers;
}

TEST_F(saved_game, collision_queries_answer_the_same_after_a_load)
{
    // A fixed seed, so every run places the same 80 things.
    std::mt19937 random(5);
    for (int i = 0; i < 80; ++i) {
        // x from -30 to 669, y from -20 to 499, z one of 0, 8 and 16, and width and height from 1
        // to 60, so some things lie partly outside the room.
        const ptr<game_thing> t(new game_thing(int(random() % 700) - 30, int(random() % 520) - 20,
                                               int(random() % 3) * 8, 1 + int(random() % 60),
                                               1 + int(random() % 60)));
        // Roughly one in five things does not collide and must stay out of every answer.
        t->collidable = random() % 5 != 0;
        game::add_object(t);
    }
    // Moved before both the answers and the snapshot, so the snapshot holds the thing at its new
    // place.
    thing->x += 8 * 40;
    const std::vector<std::string> before = collision_answers();
    take_snapshot();
    game::load_state_snapshot();
    EXPECT_EQ(collision_answers(), before);
}

TEST_F(saved_game, the_snapshot_comes_back_the_same_however_often)
{
    // The fixture's snapshot; each round changes objects, variables, life and flags and then loads
    // it again.
    const std::string taken = state::session().state_snapshot;
    for (int round = 0; round < 3; ++round) {
        hero->x += 80;
        game::add_object(make_thing(1, 2));
        game::var("round") = round;
        game::world().hp = 0;
        game::world().level_flags["elsewhere"].insert(round);
        game::load_state_snapshot();
        // Comparing a new snapshot with the one taken shows the load left no trace of the round's
        // changes and did not alter the stored snapshot.
        EXPECT_EQ(partial_state(), taken) << round;
        EXPECT_EQ(game::world().hp, 10);
    }
}

TEST_F(saved_game, after_two_saves_the_backup_holds_the_first)
{
    game::auto_save();
    const std::string first = read_file(saved_file());
    game::world().hp = 5;
    game::auto_save();
    EXPECT_EQ(read_file(saved_file() + ".bak"), first);
    // The file itself changed, since life went from 10 to 5.
    EXPECT_NE(read_file(saved_file()), first);
    // No temporary file is left beside them.
    int files = 0;
    for (const auto& entry : boost::filesystem::directory_iterator(get_user_dir()))
        files += entry.path().filename().string().rfind("Anna", 0) == 0;
    EXPECT_EQ(files, 2);
}

// The process may write files no larger than a limit while it lives; a
// write beyond it fails as on a full disk.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        // Keeps the old limits and signal handler so the destructor can put both back.
        getrlimit(RLIMIT_FSIZE, &old);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        // Only the soft limit is lowered; the hard limit stays as it was.
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous_handler);
    }

private:
    rlimit old;
    void (*previous_handler)(int);
};

TEST_F(saved_game, a_failed_write_leaves_the_old_file_whole)
{
    game::auto_save();
    const std::string first = read_file(saved_file());
    // 3000 extra variables make the new save larger than the first by more than the 4096 bytes the
    // limit allows past it.
    for (int i = 0; i < 3000; ++i)
        game::var("filler" + std::to_string(i)) = i;
    lines logged;
    {
        // The limit is dropped again at the end of the block, before the file is read back.
        const file_size_limit limit(first.size() + 4096);
        logged = logged_lines([] { game::auto_save(); });
    }
    EXPECT_EQ(logged, lines{"Error writing savegame file"});
    // The failed write left the earlier file as it was and made no backup of it.
    EXPECT_EQ(read_file(saved_file()), first);
    EXPECT_FALSE(boost::filesystem::exists(saved_file() + ".bak"));
    EXPECT_FALSE(boost::filesystem::exists(saved_file() + ".tmp"));
}

TEST_F(saved_game, auto_saving_is_refused_without_a_game_to_save)
{
    const struct {
        const char* what;
        void (*set_up)();
    } rows[] = {
        {"auto-saving off", [] { game::disable_auto_save(); }},
        {"no player", [] { game::objects().player = nullptr; }},
        {"game over", [] { state::session().game_over = true; }},
    };
    for (const auto& r : rows) {
        // Each row spoils one condition; the end of the loop repairs all three, so every row
        // checks its own case alone.
        r.set_up();
        EXPECT_EQ(logged_lines([] { game::auto_save(); }), lines{"Attempt to auto-save game in illegal game state"})
            << r.what;
        // Refused saves write no file at all.
        EXPECT_FALSE(boost::filesystem::exists(saved_file())) << r.what;
        game::enable_auto_save();
        game::objects().player = hero;
        state::session().game_over = false;
    }
}

TEST_F(saved_game, an_auto_save_at_life_0_saves_the_snapshot)
{
    // The snapshot in SetUp has the heroine at 16 * 8, so her place after the save shows which
    // state was saved.
    hero->x = 999 * 8;
    game::world().hp = 0;
    game::auto_save();
    // A save at life 0 first goes back to the snapshot, and the saved file holds that state, as
    // the load below shows.
    EXPECT_EQ(game::world().hp, 10);
    game::end();
    ASSERT_TRUE(state::load_game(name));
    EXPECT_EQ(game::world().hp, 10);
    EXPECT_EQ(game::get_player()->x, 16 * 8);
}

TEST_F(saved_game, a_file_that_cannot_be_read_is_refused_and_changes_nothing)
{
    game::auto_save();
    // Every failed load below must leave exactly this partial state.
    const std::string before = partial_state();
    const struct {
        const char* what;
        std::string contents;
        std::string message;
    } rows[] = {
        {"three bytes", "abc", "Error reading savegame file"},
        {"a length past the end", bytes("FF FF FF 7F 00"), "Error reading savegame file"},
        {"a stream of no game", file_of("a stream of something else"), "missing serialization header"},
        {"a newer version", file_of(header("savegame", 21) + bytes("00")), "illegal serialization version"},
        {"another stream", file_of(header("state_snapshot") + bytes("00")), "serialization id mismatch"},
    };
    for (const auto& r : rows) {
        lantrix_test::write_file(saved_file(), r.contents);
        // These files are refused before anything is changed, so the game keeps running unchanged.
        EXPECT_EQ(logged_lines([] { EXPECT_FALSE(state::load_game(name)); }), lines{r.message}) << r.what;
        EXPECT_TRUE(game::is_running()) << r.what;
        EXPECT_EQ(partial_state(), before) << r.what;
        EXPECT_EQ(state::session().game_name, name) << r.what;
    }
    // With no file for "Other", opening fails, and the running game's name is not replaced by the
    // requested one.
    EXPECT_EQ(logged_lines([] { EXPECT_FALSE(state::load_game("Other")); }),
              lines{"Unable to open savegame file for reading"});
    EXPECT_EQ(state::session().game_name, name) << "the running game keeps its name";
}

TEST_F(saved_game, bytes_after_the_stream_are_never_read)
{
    game::auto_save();
    // The four-byte length ends the stream before the extra text, so the load still succeeds.
    lantrix_test::write_file(saved_file(), read_file(saved_file()) + "trailing bytes");
    EXPECT_TRUE(state::load_game(name));
}

TEST_F(saved_game, damage_after_the_header_ends_the_game_with_a_line_in_the_log)
{
    game::auto_save();
    // The stream is the file without its four-byte length.
    const std::string stream = read_file(saved_file()).substr(4);
    // What follows the savegame header: the object count, the heroine's record and the rest.
    const std::string body = stream.substr(header("savegame").size());
    const struct {
        const char* what;
        std::string contents;
        std::string error;
    } rows[] = {
        {"cut short", file_of(stream.substr(0, stream.size() / 2)), "deserialization past end of stream"},
        // The heroine's class id changed into the thing's.
        {"a player of another class",
         file_of(header("savegame") + bytes("02 01") + str("test_game_thing")
                 + body.substr(3 + std::string("test_game_hero").size())),
         "saved player is no player"},
        {"a snapshot that does not load", file_of(stream.substr(0, stream.size() - 1) + "?"),
         "deserialization past end of stream"},
    };
    // Past the header a fault ends the game, and the message names the game and gives the reader's
    // own error.
    for (const auto& r : rows) {
        lantrix_test::write_file(saved_file(), r.contents);
        EXPECT_EQ(logged_lines([] { EXPECT_FALSE(state::load_game(name)); }),
                  lines{"Savegame '" + name + "' is damaged: " + r.error})
            << r.what;
        EXPECT_FALSE(game::is_running()) << r.what;
        EXPECT_TRUE(state::session().game_over) << r.what;
        EXPECT_TRUE(state::session().state_snapshot.empty()) << r.what;
        // The failed load took the player and set game over; both are restored so the next row
        // starts from a running game.
        game::objects().player = hero;
        state::session().game_over = false;
    }
}

// Each check is made where the reader has always made it: an empty handle
// in the object list once the view after the list is read.
TEST_F(saved_game, an_empty_handle_in_the_object_list_is_damage_found_after_the_view)
{
    const struct {
        const char* what;
        std::string body;
        std::string error;
    } rows[] = {
        {"an empty handle", bytes("01 00 05 00 00"), "saved object list holds no object"},
        {"an empty handle, then the end within the view", bytes("01 00 05 00"), "deserialization past end of stream"},
    };
    for (const auto& r : rows) {
        // check_state_snapshot reads a bare snapshot and reports faults by throwing
        // deserializer::error.
        try {
            state::check_state_snapshot(header("state_snapshot") + r.body);
            // Reached only when the check did not throw.
            ADD_FAILURE() << r.what << " is refused";
        } catch (const deserializer::error& e) {
            EXPECT_EQ(std::string(e.what()), r.error) << r.what;
        }
    }
}

TEST_F(saved_game, an_item_that_the_data_lacks_is_damage)
{
    fill_inventory();
    game::auto_save();
    std::string file = read_file(saved_file());
    // "GOLD_COIX" is as long as "GOLD_COIN", so every length byte stays right, and every copy in
    // the partial state and the snapshot is replaced.
    for (std::string::size_type at; (at = file.find("GOLD_COIN")) != std::string::npos;)
        file.replace(at, 9, "GOLD_COIX");
    lantrix_test::write_file(saved_file(), file);
    EXPECT_EQ(logged_lines([] { EXPECT_FALSE(state::load_game(name)); }),
              (lines{"Illegal item name: 'GOLD_COIX'", "Savegame '" + name + "' is damaged: illegal item name"}));
    EXPECT_TRUE(state::session().game_over);
}

TEST_F(saved_game, a_level_that_names_no_room_is_damage)
{
    // A name in the rooms' area that names no room of theirs; the save succeeds and the load
    // refuses it.
    game::world().level_name = rooms->area + "/cellar";
    game::auto_save();
    EXPECT_FALSE(state::load_game(name));
    EXPECT_TRUE(state::session().game_over);
}

TEST_F(saved_game, a_current_mini_map_that_the_data_lacks_is_damage)
{
    game::detail::session().mini_maps.set_room("m", 1);
    // Makes "no_such_map" the current map, which the data does not hold.
    game::detail::session().mini_maps.set_room("no_such_map", 1);
    game::auto_save();
    EXPECT_EQ(logged_lines([] { EXPECT_FALSE(state::load_game(name)); }),
              lines{"Savegame '" + name + "' is damaged: saved mini map does not exist"});
    EXPECT_TRUE(state::session().game_over);
}

TEST_F(saved_game, a_snapshot_that_would_not_load_is_not_taken)
{
    const std::string before = state::session().state_snapshot;
    // Its record is written fine but throws when read back.
    game::add_object(ptr<entity>(new unloadable));
    // The snapshot is first read back, and when that fails the old snapshot is kept and the reason
    // logged.
    EXPECT_EQ(logged_lines([] { state::do_save_state_snapshot(); }),
              lines{"State snapshot not taken: cannot come back"});
    EXPECT_EQ(state::session().state_snapshot, before);
    // The save happens all the same, from the old snapshot kept.
    EXPECT_TRUE(boost::filesystem::exists(saved_file())) << "the game is saved all the same";
}

TEST_F(saved_game, a_snapshot_taken_while_auto_saving_is_refused_stays_taken)
{
    game::disable_auto_save();
    // Moved before the snapshot, so loading it later shows the heroine here.
    hero->x = 200 * 8;
    // The auto-save is refused and logged, but the snapshot taken before it stays.
    EXPECT_EQ(logged_lines([] { state::do_save_state_snapshot(); }),
              lines{"Attempt to auto-save game in illegal game state"});
    game::enable_auto_save();
    EXPECT_FALSE(boost::filesystem::exists(saved_file()));
    hero->x = 0;
    game::load_state_snapshot();
    // The snapshot holds 200 * 8 although no file was written.
    EXPECT_EQ(game::get_player()->x, 200 * 8);
}

TEST_F(saved_game, erasing_a_game_leaves_its_backup)
{
    // Other tests of the program save their games in the same folder.
    for (const std::string& other : saved_game_names())
        game::erase_saved_game(other);
    EXPECT_FALSE(game::has_saved_games());
    game::auto_save();
    // The second save moves the first aside as the backup.
    game::auto_save();
    EXPECT_TRUE(game::has_saved_games());
    game::erase_saved_game(name);
    EXPECT_FALSE(boost::filesystem::exists(saved_file()));
    EXPECT_TRUE(boost::filesystem::exists(saved_file() + ".bak"));
    EXPECT_FALSE(game::has_saved_games()) << "a backup is no saved game";
}

}

namespace {

// The partial game state as a stream of an older version writes it: each
// field from the version that brought it.
std::string old_partial_state(int version)
{
    // Writes the fields in the current order, but only those the given version held.
    std::string written;
    serializer s(written, "any");
    s << game::objects().objects << game::world().frame << game::world().view_x << game::world().view_y
      << game::get_inventory() << game::world().level_name << game::world().level_flags << game::world().game_vars;
    for (const int timer : game::world().door_states)
        s << timer;
    s << game::world().hp << game::world().mhp << game::world().mp << game::world().mmp;
    // The player came with version 8, the activated tiles with 13, the overlay text with 17, the
    // area name with 18, the mini maps with 19 and the speech bubbles with 20.
    if (version >= 8)
        s << game::objects().player;
    if (version >= 13)
        s << state::session().active_tiles;
    if (version >= 17)
        s << game::world().overlay_text << game::world().overlay_text_ticks;
    if (version >= 18)
        s << game::world().area_name;
    if (version >= 19)
        s << game::detail::session().mini_maps;
    if (version >= 20)
        s << game::objects().speech_bubbles;
    // The serializer wrote its own header first; it is cut off here so that a header of the asked
    // version can go in front.
    return written.substr(header("any").size());
}

// A saved game of that version with a snapshot of the same.
std::string old_saved_game(int version)
{
    // The snapshot stream carries the same version as the file around it.
    const std::string snapshot = header("state_snapshot", version) + old_partial_state(version);
    std::string written;
    serializer s(written, "any");
    // Writing the snapshot as a string puts its length in front in the stream's form; the "any"
    // header is then cut off.
    s << snapshot;
    return file_of(header("savegame", version) + old_partial_state(version) + written.substr(header("any").size()));
}

TEST_F(saved_game, older_streams_give_the_fields_they_lack_their_defaults)
{
    // The heroine is the last of her class in the list.
    const ptr<game_hero> other_hero(new game_hero(60, 60, 6));
    game::add_object(other_hero);
    fill_inventory();
    state::session().active_tiles = {ostrel::vec(2, 3)};
    game::world().area_name = "Area";
    game::detail::session().mini_maps.set_room("m", 1);
    game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>(
        new speech_bubble(hero, 0, 0, "Hello", 0xFFFFFF, false, nullptr, 0, {})));
    const struct {
        int version;
        // Which fields the stream of that version holds; each missing field must come back at its
        // default.
        bool player, tiles, overlay, area, mini_maps, bubbles;
    } rows[] = {
        {7, false, false, false, false, false, false},  {8, true, false, false, false, false, false},
        {12, true, false, false, false, false, false},  {13, true, true, false, false, false, false},
        {16, true, true, false, false, false, false},   {17, true, true, true, false, false, false},
        {18, true, true, true, true, false, false},     {19, true, true, true, true, true, false},
        {20, true, true, true, true, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.version);
        // Set again in each row, since the loads of older rows have reset it.
        game::set_overlay_text("Over", 30);
        const std::string file = old_saved_game(r.version);
        lantrix_test::write_file(saved_file(), file);
        // The layout of the text just set; a stream without overlay text must keep this object.
        const formatted_text* layout_before = game::world().formatted_overlay_text.get();
        // The first pass loads the file, and the second loads the snapshot that came from that
        // file.
        for (int snapshot = 0; snapshot < 2; ++snapshot) {
            // Emptied before each load, so the five coins checked below must come from the stream.
            game::get_inventory() = Inventory();
            if (snapshot)
                game::load_state_snapshot();
            else
                ASSERT_TRUE(state::load_game(name));
            ASSERT_TRUE(game::get_player());
            EXPECT_EQ(game::get_player()->x, r.player ? hero->x : other_hero->x);
            EXPECT_EQ(game::get_inventory().items[item_name_to_num("GOLD_COIN")].count, 5);
            EXPECT_EQ(state::session().active_tiles.size(), r.tiles ? 1u : 0u);
            EXPECT_EQ(game::world().overlay_text, r.overlay ? "Over" : "");
            EXPECT_EQ(game::world().overlay_text_ticks, r.overlay ? 30 : 0);
            if (!r.overlay) {
                EXPECT_EQ(game::world().formatted_overlay_text.get(), layout_before) << "left alone";
            }
            EXPECT_EQ(game::world().area_name, r.area ? "Area" : "");
            EXPECT_EQ(game::detail::session().mini_maps.current_map, r.mini_maps ? "m" : "");
            EXPECT_EQ(game::objects().speech_bubbles.size(), r.bubbles ? 1u : 0u);
        }
        // Back to the state that wrote the files, in the objects loaded.
        game::objects().player = game::objects().objects.front();
        state::session().active_tiles = {ostrel::vec(2, 3)};
        game::world().area_name = "Area";
        game::detail::session().mini_maps.set_room("m", 1);
        if (game::objects().speech_bubbles.empty())
            game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>(
                new speech_bubble(hero, 0, 0, "Hello", 0xFFFFFF, false, nullptr, 0, {})));
    }
}

}
