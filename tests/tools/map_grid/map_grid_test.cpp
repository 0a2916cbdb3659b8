/*
 * Checks the map_grid text format: key lines bind a character to field settings, grid blocks draw
 * cells with those characters, and later grids lay their keys over the same cells. It then checks
 * the message for each bad input, and the map_grid program's file output and exit status.
 */
#include "map_grid/map_grid.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tools;
using testing::ElementsAre;

TEST(map_grid, keys_fill_cells_and_later_grids_add_their_fields)
{
    // The first grid fixes the map at 3 by 2, and the second must match it.
    const tile_map_source map = map_of_grids("# rock and air\n"
                                             "tileset cave\n"
                                             "header 7\n"
                                             "key . split=4\n"
                                             "key # l1=0 bounds=0x0F split=2\n"
                                             "key ~ l3=7 flags=1 split=3\n"
                                             "key S code=0x21\n"
                                             "key , \n"
                                             "grid\n"
                                             "#.~\n"
                                             "###\n"
                                             "end\n"
                                             "grid\n"
                                             ",S,\n"
                                             ",,.\n"
                                             "end\n");
    EXPECT_EQ(map.tile_set, "cave");
    EXPECT_EQ(map.header, 7);
    // Width is the length of a grid row and height is the number of rows.
    ASSERT_EQ(map.width, 3);
    ASSERT_EQ(map.height, 2);
    // Cells run row by row, so the index is y * 3 + x; cell 0 is the top-left '#'.
    const tile_map_cell& rock = map.cells[0];
    // Layers store the tile number + 1.
    EXPECT_THAT(rock.layers, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(rock.bounds, 0x0F);
    EXPECT_EQ(rock.split, 2);
    // Cell 1 was '.' in the first grid and 'S' in the second, so it keeps split 4 and gains code
    // 0x21.
    EXPECT_EQ(map.cells[1].code, 0x21);
    EXPECT_EQ(map.cells[1].split, 4);
    // '~' sets l3=7, which is stored as 8 in layer 3.
    EXPECT_THAT(map.cells[2].layers, ElementsAre(0, 0, 0, 8));
    EXPECT_EQ(map.cells[2].flags, 1);
    EXPECT_EQ(map.cells[2].split, 3);
    // A key sets the fields it names, also over a drawn cell: the second
    // grid's "." makes this rock's split 4, while "," changes nothing.
    EXPECT_EQ(map.cells[5].bounds, 0x0F);
    EXPECT_EQ(map.cells[5].split, 4);
    // Cell 4 is the bottom middle, drawn '#' and then ','.
    EXPECT_EQ(map.cells[4].split, 2);
}

TEST(map_grid, faults_name_their_line)
{
    struct fault {
        const char* text;
        const char* message;
    };
    // A fault tied to one line names that line; faults found only at the end of the text, such as
    // a missing tileset or grid, carry no line.
    for (const fault& f :
         {fault{"tileset t\ngrid\nx\nend\n", "line 4: no key for the character 'x'"},
          fault{"tileset t\nkey . split=5\n", "line 2: '5' is not a number from 0 to 4"},
          fault{"tileset t\nkey . l4=1\n", "line 2: unknown field 'l4'"},
          fault{"tileset t\nkey .. code=1\n", "line 2: expected one character after 'key'"},
          fault{"tileset t\nkey . code\n", "line 2: field 'code' without '='"},
          fault{"tileset t\nkey . code=0x100\n", "line 2: '0x100' is not a number from 0 to 255"},
          fault{"tileset t\nkey .\ngrid\n..\nend\ngrid\n.\nend\n", "line 8: grid row 1 is not 2 characters wide"},
          fault{"tileset t\nkey .\ngrid\n.\nend\ngrid\n.\n.\nend\n", "line 9: a grid of 2 rows in a map of 1"},
          fault{"tileset t\nkey .\ngrid\n.\n", "a grid without its line \"end\""},
          fault{"key .\ngrid\n.\nend\n", "no 'tileset' given"},
          fault{"tileset t\n", "no grid given"},
          fault{"tileset t\nmusic drums\n", "line 2: unknown command 'music'"}}) {
        try {
            map_of_grids(f.text);
            ADD_FAILURE() << f.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), f.message) << f.text;
        }
    }
}

TEST(map_grid_command, writes_the_map_file)
{
    lantrix_test::temp_folder folder;
    const std::string text = "tileset t\nkey # l0=2\ngrid\n##\nend\n";
    const std::string grids = folder.write("room.map", text), out = folder.file("room.tessary_map");
    // The program's output must equal what write_tile_map gives for the parsed text.
    ASSERT_EQ(lantrix_test::run_program({MAP_GRID_COMMAND, grids, out}), 0);
    EXPECT_EQ(lantrix_test::read_file(out), write_tile_map(map_of_grids(text)));
    // A missing input file ends with status 1, and no output file may be left behind.
    EXPECT_EQ(lantrix_test::run_program({MAP_GRID_COMMAND, folder.file("none"), out + "2"}), 1);
    EXPECT_FALSE(boost::filesystem::exists(out + "2"));
}

}
