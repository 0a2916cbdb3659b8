/*
 * Checks the tile map writer: parse_tile_map_text reads key words with their values, in any order
 * and with "#" comments, into a tile_map_source, and write_tile_map lays it out as little-endian
 * bytes: a 4-byte header value, the tile set name after its 4-byte length, width and height, then
 * 12 bytes per cell. Each per-cell key gives one value for every cell, and a layer line names its
 * layer first. Faults come back as std::invalid_argument.
 */
#include "tile_map_write/tile_map_writer.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/stream_bytes.hpp"
#include "support/temp_folder.hpp"

namespace {

using lantrix_test::bytes;
using lantrix_test::hex;
using ostrel::tools::parse_tile_map_text;
using ostrel::tools::write_tile_map;

// Two cells, so each per-cell key lists two values, cell 0 first; "layer 0 1 0x102" gives layer 0
// the codes 1 and 0x102.
const char* const two_by_one = R"(
    # a comment line
    tileset hero   # the set
    size 2 1
    header -2
    layer 0  1 0x102
    layer 3  0xFFFF 7
    code     0x10 0
    bounds   0x0F 0x80
    flags    0x11 0
    split    2 4
)";

TEST(tile_map_writer, writes_header_name_size_then_twelve_byte_cells)
{
    // The header -2 is FE FF FF FF; cell 0 is four 16-bit layer codes (01 00, 00 00, 00 00, then
    // FF FF for 0xFFFF) followed by one byte each for code 0x10, bounds 0x0F, flags 0x11 and split
    // 2, and cell 1 has 0x102 as 02 01 on layer 0 and 7 on layer 3.
    EXPECT_EQ(hex(write_tile_map(parse_tile_map_text(two_by_one))),
              hex(bytes("FE FF FF FF  04 00 00 00 'hero'  02 00 00 00  01 00 00 00"
                        "01 00 00 00 00 00 FF FF  10 0F 11 02"
                        "02 01 00 00 00 00 07 00  00 80 00 04")));
}

TEST(tile_map_writer, grids_not_given_are_zero)
{
    // Keys may share a line and come in any order; a 1 × 2 map with only size and set gives header
    // 0 and two cells of 12 zero bytes.
    const std::string map = write_tile_map(parse_tile_map_text("size 1 2 tileset t"));
    EXPECT_EQ(hex(map), hex(bytes("00 00 00 00  01 00 00 00 't'  01 00 00 00  02 00 00 00") +
                            std::string(24, '\0')));
}

TEST(tile_map_writer, cells_missing_from_the_source_are_written_as_zero_bytes)
{
    ostrel::tools::tile_map_source map;
    map.tile_set = "";
    map.width = 2;
    map.height = 1;
    // One cell for a 2 × 1 map: the second is written as 12 zero bytes, and the empty set name as
    // its length 0 alone.
    map.cells.resize(1);
    map.cells[0].code = 9;
    // Code 9 sits right after the eight layer bytes of the first cell.
    EXPECT_EQ(hex(write_tile_map(map)),
              hex(bytes("00 00 00 00  00 00 00 00  02 00 00 00  01 00 00 00"
                        "00 00 00 00 00 00 00 00  09 00 00 00") +
                  std::string(12, '\0')));
}

TEST(tile_map_writer, text_that_does_not_fit_is_refused_with_its_fault)
{
    // Byte fields take 0 to 255, layer numbers 0 to 3 and layer codes 0 to 65535; a bare "0x", a
    // signed hex, trailing letters and an overflowing number are each refused, and a per-cell key
    // short of values is refused when the text ends.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"size 1 1", "no 'tileset' given"},
        {"tileset a", "no 'size' given"},
        {"tileset a code 1", "'code' before 'size'"},
        {"tileset a size 1 1 size 1 1", "'size' given twice"},
        {"tileset a size 2 1 code 1", "expected code at the end of the text"},
        {"tileset a size 1 1 code 256", "bad code '256' (0 to 255)"},
        {"tileset a size 1 1 flags -1", "bad flags '-1' (0 to 255)"},
        {"tileset a size 1 1 layer 4 1", "bad layer number '4' (0 to 3)"},
        {"tileset a size 1 1 layer 0 0x10000", "bad layer code '0x10000' (0 to 65535)"},
        {"tileset a size 1 1 split 0x", "bad split '0x' (0 to 255)"},
        {"tileset a size 1 1 split 0x-1", "bad split '0x-1' (0 to 255)"},
        {"tileset a size 1 1 split 2b", "bad split '2b' (0 to 255)"},
        {"tileset a size 1 1 split 99999999999999999999", "bad split '99999999999999999999' (0 to 255)"},
        {"tileset a size -1 1", "bad width '-1' (0 to 65536)"},
        {"tileset a size 1 1 colour 3", "unknown key 'colour'"},
    };
    for (const auto& c : cases) {
        try {
            parse_tile_map_text(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.fault) << c.text;
        }
    }
}

TEST(tile_map_writer, command_line_tool_writes_the_file_of_its_description)
{
    lantrix_test::temp_folder folder;
    const std::string description = folder.write("a.txt", two_by_one);
    const std::string out = folder.file("a.tessary_map");
    // The command's file must equal what the same functions write for the same text.
    ASSERT_EQ(lantrix_test::run_program({TILE_MAP_WRITE_COMMAND, description, out}), 0);
    EXPECT_EQ(lantrix_test::read_file(out), write_tile_map(parse_tile_map_text(two_by_one)));

    folder.write("bad.txt", "tileset");
    // A text fault and a missing input file both exit 1; a missing output argument exits 2.
    EXPECT_EQ(lantrix_test::run_program({TILE_MAP_WRITE_COMMAND, folder.file("bad.txt"), out}), 1);
    EXPECT_EQ(lantrix_test::run_program({TILE_MAP_WRITE_COMMAND, folder.file("none.txt"), out}), 1);
    EXPECT_EQ(lantrix_test::run_program({TILE_MAP_WRITE_COMMAND, description}), 2);
}

}
