/*
 * Checks mini_map_data, which keeps a bit mask of entered rooms for each mini map, plus the
 * current map and room. A table of set_room call sequences checks the masks and current values
 * they leave. Further tests check the empty starting state, the order in which the state is
 * serialised, and that reading it back replaces the whole object and refuses a current map with no
 * data files. Two screen tests check where and how the entered rooms are drawn, and that nothing
 * is drawn without a current map.
 */
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"

#include <gtest/gtest.h>

#include "mini_map_fixtures.hpp"
#include "ostrel/tessary/display/bitmap.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using masks = std::map<std::string, unsigned int>;

// calls are applied to set_room in order. entered is the whole expected mask map, so a map missing
// from it must have no entry at all.
struct set_room_case {
    const char* name;
    std::vector<std::pair<std::string, int>> calls;
    masks entered;
    std::string current_map;
    int current_room;
};

void PrintTo(const set_room_case& c, std::ostream* out)
{
    *out << c.name;
}

class setting_rooms : public testing::TestWithParam<set_room_case> {
};

TEST_P(setting_rooms, marks_entered_rooms_and_makes_the_last_current)
{
    const set_room_case& c = GetParam();
    mini_map_data data;
    for (const auto& [name, room] : c.calls)
        data.set_room(name, room);
    EXPECT_EQ(data.entered_rooms, c.entered);
    EXPECT_EQ(data.current_map, c.current_map);
    EXPECT_EQ(data.current_room, c.current_room);
}

// Room n sets bit 1 << n: rooms 3 and 5 give 0x28, and room 31 gives 0x80000000. Room 40 or a
// negative room still becomes current but sets no bit; room 40 leaves an entry of 0, and an empty
// name adds no entry.
const set_room_case set_room_cases[] = {
    {"two_rooms_of_one_map", {{"castle", 3}, {"castle", 5}}, {{"castle", 0x28}}, "castle", 5},
    {"rooms_of_two_maps", {{"castle", 0}, {"tower", 31}}, {{"castle", 1}, {"tower", 0x80000000}}, "tower", 31},
    {"room_32_or_more_is_never_marked", {{"castle", 40}}, {{"castle", 0}}, "castle", 40},
    {"empty_name_marks_nothing", {{"", 2}}, {}, "", 2},
    {"negative_room_marks_nothing", {{"castle", 1}, {"castle", -1}}, {{"castle", 2}}, "castle", -1},
};
INSTANTIATE_TEST_SUITE_P(mini_map_data, setting_rooms, testing::ValuesIn(set_room_cases),
                         [](const testing::TestParamInfo<set_room_case>& info) { return info.param.name; });

TEST(mini_map_data, starts_empty)
{
    const mini_map_data data;
    EXPECT_TRUE(data.entered_rooms.empty());
    EXPECT_EQ(data.current_map, "");
    EXPECT_EQ(data.current_room, 0);
}

TEST(mini_map_data, is_saved_as_masks_then_current_map_then_current_room)
{
    mini_map_data data;
    data.entered_rooms = {{"tower", 0x1}, {"castle", 0x28}};
    data.current_map = "tower";
    data.current_room = -3;
    std::string stream;
    {
        serializer s(stream, "test");
        s << data;
    }
    deserializer d(stream, "test");
    int count = 0;
    std::string first, second, current;
    unsigned int first_mask = 0, second_mask = 0;
    int room = 0;
    // Read field by field to pin the layout: the count, then each name and mask in std::map key
    // order (castle before tower, whatever order they were given), then the current map and room.
    d >> count >> first >> first_mask >> second >> second_mask >> current >> room;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, "castle");
    EXPECT_EQ(first_mask, 0x28u);
    EXPECT_EQ(second, "tower");
    EXPECT_EQ(second_mask, 0x1u);
    EXPECT_EQ(current, "tower");
    EXPECT_EQ(room, -3);
}

// Writes the state and reads it into `into`.
void read_back(const mini_map_data& saved, mini_map_data& into)
{
    std::string stream;
    {
        serializer s(stream, "test");
        s << saved;
    }
    deserializer d(stream, "test");
    d >> into;
}

TEST(mini_map_data, reading_back_replaces_the_whole_state)
{
    // The current map, tower, gets data files because reading a current map without them fails, as
    // the next test shows.
    lantrix_test::add_mini_map("tower", lantrix_test::plain_picture(2, 2, 0x00FF00), "0 0 1 1");
    mini_map_data saved;
    saved.entered_rooms = {{"castle", 0x28}, {"tower", 0x1}};
    saved.current_map = "tower";
    saved.current_room = 0;
    mini_map_data loaded;
    // State from before the read, which must not survive it.
    loaded.set_room("cave", 4);
    read_back(saved, loaded);
    EXPECT_EQ(loaded.entered_rooms, saved.entered_rooms);
    EXPECT_EQ(loaded.current_map, "tower");
    EXPECT_EQ(loaded.current_room, 0);
}

TEST(mini_map_data, a_current_map_of_which_the_data_holds_no_file_is_a_damaged_stream)
{
    lantrix_test::add_data_files({{"minimaps/only_rooms.txt", "0 0 1 1"}});
    mini_map_data saved;
    saved.entered_rooms = {{"gone", 1}};
    // An empty current map, or one for which only the room list exists, reads without error; the
    // entry for gone, which has no files, is not checked.
    for (const char* current : {"", "only_rooms"}) {
        saved.current_map = current;
        mini_map_data loaded;
        EXPECT_NO_THROW(read_back(saved, loaded)) << current;
        EXPECT_EQ(loaded.current_map, current);
    }
    saved.current_map = "gone";
    mini_map_data loaded;
    // A current map with neither file makes the read throw deserializer::error.
    EXPECT_THROW(read_back(saved, loaded), deserializer::error);
}

using mini_map_on_screen = lantrix_test::software_screen;

TEST_F(mini_map_on_screen, draws_entered_rooms_half_transparent_at_the_top_right)
{
    // 200 pixels wide: the picture's left edge is at screen x 424.
    auto picture = lantrix_test::plain_picture(200, 12, 0x808080);
    // Columns 10 and 20 are magenta in the top ten rows, at the left edges of rooms 0 and 1, and
    // are drawn as outlines. Pixel 12 of row 3 is black, inside room 0.
    for (int y = 0; y < 10; ++y) {
        picture[y][10] = 0xFF00FF;
        picture[y][20] = 0xFF00FF;
    }
    picture[3][12] = 0;
    // Three rooms, each ten pixels square, at picture x 10, 20 and 30, with corners inclusive.
    lantrix_test::add_mini_map("drawn", picture, "10 0 19 9 20 0 29 9 30 0 39 9");
    mini_map_data data;
    // Entering rooms 0, 2 and 1 gives mask 7 with room 1 current; clearing bit 2 afterwards leaves
    // room 2 undrawn.
    data.set_room("drawn", 0);
    data.set_room("drawn", 2);
    data.set_room("drawn", 1);
    data.entered_rooms["drawn"] &= ~4u;
    data.draw();
    // The area from the picture's left edge to the screen's right edge (216 columns) over the top
    // 40 rows.
    const auto drawn = lantrix_test::screen_area(424, 0, 216, 40);

    // The same rooms drawn by hand: room 0 with its outline black, room 1
    // (the current one) with its outline dark blue.
    display::draw_bar(0, 0, 640, 480, background);
    // The picture's top is 16 pixels down, so room 0 lands at 434, 16 and room 1 at 444, 16, both
    // drawn at alpha 128.
    pixory::bitmap normal(10, 10), current(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            normal[y][x] = x == 0 ? 0 : 0x808080;
            current[y][x] = x == 0 ? 0x000080 : 0x808080;
        }
    // The picture's black pixel, three down and two into room 0, becomes this value, which the
    // check at 436, 19 shows is left as background.
    normal[3][2] = 0xFF000000;
    bitmap(normal).draw(434, 16, 0, 128);
    bitmap(current).draw(444, 16, 0, 128);
    EXPECT_EQ(drawn, lantrix_test::screen_area(424, 0, 216, 40));

    // Room 0 is drawn, its hole stays background, room 2's place at 454 stays empty, and nothing
    // is drawn just left of or above room 0.
    EXPECT_NE(lantrix_test::screen_pixel(434, 16), background);
    EXPECT_EQ(lantrix_test::screen_pixel(436, 19), background);
    EXPECT_EQ(lantrix_test::screen_pixel(454, 16), background);
    EXPECT_EQ(lantrix_test::screen_pixel(433, 16), background);
    EXPECT_EQ(lantrix_test::screen_pixel(434, 15), background);
}

TEST_F(mini_map_on_screen, draws_nothing_without_a_current_map)
{
    mini_map_data data;
    // An empty current map draws nothing even with masks set, and an entry for a map with no files
    // does not make draw throw.
    data.set_room("", 0);
    data.entered_rooms["absent"] = 1;
    EXPECT_NO_THROW(data.draw());
    EXPECT_EQ(lantrix_test::screen_area(424, 0, 216, 40),
              std::vector<std::vector<unsigned int>>(40, std::vector<unsigned int>(216, background)));
}

}
