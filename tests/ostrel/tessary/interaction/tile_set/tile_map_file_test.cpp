/*
 * Checks the tile-map file reader against files that the project's writer builds from text
 * descriptions. read_tile_map_file must give back the tile-set name, the size and every cell as
 * written, and it must ignore bytes after the cells. Damaged files must be refused with an
 * ostrel::data_error whose attached description names the damage. as_written and the operator==
 * beside it put a read cell into the writer's form so that whole cells can be compared, and
 * description_of_failure pulls the description out of the error for exact string checks.
 */
#include "ostrel/tessary/interaction/tile_set/tile_map_file.hpp"

#include <string>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/exception.hpp"
#include "support/stream_bytes.hpp"
#include "tile_map_write/tile_map_writer.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using ostrel::tools::parse_tile_map_text;
using ostrel::tools::write_tile_map;

// Each field line lists the six cells in the same order as the reader's cell list. Layer 1 carries
// 0x8000 and 0xFFFF, which must read back as those values and not as negative numbers.
const char* const three_by_two = R"(
    tileset forest
    size 3 2
    layer 0  1 2 3  4 5 6
    layer 1  0 0 0x8000  0 0 0xFFFF
    layer 2  7 0 0 0 0 0
    layer 3  0 0 0 0 0 9
    code     0x10 0x20 0 0 0 0xFF
    bounds   0x0F 0 0x80 0 0 0x31
    flags    0x11 0 0 0x08 0 0
    split    0 1 2 3 4 9
)";

// The description of the cell that the reader gave, in the writer's form.
ostrel::tools::tile_map_cell as_written(const TileMap::MapCell& c)
{
    ostrel::tools::tile_map_cell w;
    for (int i = 0; i < 4; ++i)
        w.layers[i] = c.layers[i];
    w.code = c.code;
    w.bounds = c.bounds;
    w.flags = c.flags;
    w.split = c.split;
    return w;
}

bool operator==(const ostrel::tools::tile_map_cell& a, const ostrel::tools::tile_map_cell& b)
{
    return a.layers == b.layers && a.code == b.code && a.bounds == b.bounds && a.flags == b.flags &&
           a.split == b.split;
}

std::string description_of_failure(const std::string& file)
{
    try {
        read_tile_map_file(file);
    } catch (const ostrel::data_error& e) {
        // get_error_info gives a null pointer when the exception carries no description, hence the
        // placeholder text.
        const std::string* d = boost::get_error_info<ostrel::error_description_info>(e);
        return d ? *d : "(no description)";
    }
    // A read that does not throw gets its own text, so the expectation fails and shows it.
    // Exceptions of other types are not caught here and fail the test themselves.
    return "(read)";
}

TEST(tile_map_file, reads_every_cell_as_written)
{
    const auto source = parse_tile_map_text(three_by_two);
    const tile_map_file map = read_tile_map_file(write_tile_map(source));
    EXPECT_EQ(map.tile_set_name, "forest");
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    ASSERT_EQ(map.cells.size(), 6u);
    // The reader keeps the writer's cell order, so entry i of one matches entry i of the other.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(as_written(map.cells[i]) == source.cells[i]) << "cell " << i;
    // Spot checks against the layout itself.
    EXPECT_EQ(map.cells[5].layers[1], 0xFFFF);
    EXPECT_EQ(map.cells[5].split, 9);
    EXPECT_EQ(map.cells[0].flags, 0x11);
}

TEST(tile_map_file, bytes_after_the_last_cell_are_ignored)
{
    const std::string file = write_tile_map(parse_tile_map_text(three_by_two));
    const tile_map_file map = read_tile_map_file(file + "trailing");
    EXPECT_EQ(map.cells.size(), 6u);
    EXPECT_EQ(map.cells[3].layers[0], 4);
}

TEST(tile_map_file, a_side_of_zero_gives_a_map_without_cells)
{
    // Either side being zero makes both sides read as zero, while the tile-set name before them is
    // still read.
    for (const char* size : {"size 0 5", "size 5 0", "size 0 0"}) {
        const tile_map_file map =
            read_tile_map_file(write_tile_map(parse_tile_map_text(std::string("tileset t ") + size)));
        EXPECT_EQ(map.width, 0) << size;
        EXPECT_EQ(map.height, 0) << size;
        EXPECT_TRUE(map.cells.empty()) << size;
        EXPECT_EQ(map.tile_set_name, "t");
    }
}

TEST(tile_map_file, a_file_cut_short_anywhere_is_refused)
{
    const std::string file = write_tile_map(parse_tile_map_text(three_by_two));
    // Every prefix, from the empty string up to one byte short, must throw, so no cut point can
    // yield a partly read map.
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(read_tile_map_file(file.substr(0, length)), ostrel::data_error) << length;
}

TEST(tile_map_file, counts_and_sizes_are_checked_before_anything_is_allocated)
{
    const struct {
        std::string file;
        const char* description;
    } cases[] = {
        {bytes("00 00 00 00  FF FF FF FF 'abc'"),
         "the file ends inside the tile-set name (4294967295 bytes needed, 3 left)"},
        {bytes("00 00 00 00  00 00 00 00  00 10 00 00  00 10 00 00") + std::string(100, '\0'),
         "the file ends inside the cells (201326592 bytes needed, 100 left)"},
        {bytes("00 00 00 00  00 00 00 00  02 00 00 00  01 00 00 00") + std::string(23, '\0'),
         "the file ends inside the cells (24 bytes needed, 23 left)"},
        {bytes("00 00 00 00  00 00 00 00  FF FF FF FF  01 00 00 00"),
         "a size of -1 x 1 cells (at most 4096 a side)"},
        {bytes("00 00 00 00  00 00 00 00  01 00 00 00  00 00 00 80"),
         "a size of 1 x -2147483648 cells (at most 4096 a side)"},
        {bytes("00 00 00 00  00 00 00 00  01 10 00 00  01 00 00 00") + std::string(4097 * 12, '\0'),
         "a size of 4097 x 1 cells (at most 4096 a side)"},
        {bytes("00 00 00 00  00 00 00 00  01 00 00 00"), "the file ends inside the height (4 bytes needed, 0 left)"},
    };
    // The second case declares 4096 by 4096 cells: at 12 bytes a cell that is 201326592 bytes
    // against 100 present, so the length is compared before anything is reserved. The 4097-wide
    // case has all its bytes and still fails, so the side limit is checked on its own. The -1 and
    // -2147483648 cases show that sides are read as signed.
    for (const auto& c : cases)
        EXPECT_EQ(description_of_failure(c.file), c.description);
}

TEST(tile_map_file, the_largest_map_is_read)
{
    // 4096 is the largest side accepted, so a 4096 by 1 map must load in full.
    const std::string file = write_tile_map(parse_tile_map_text("tileset t size 4096 1"));
    EXPECT_EQ(read_tile_map_file(file).cells.size(), 4096u);
}

}
