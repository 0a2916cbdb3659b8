// map_grid: writes a tile map drawn as grids of characters.
//
//   map_grid GRIDS MAP
//
// GRIDS is a text file in the form that map_of_grids reads (see
// map_grid.hpp); MAP is the ".tessary_map" file to write.

#include <iostream>

#include "map_grid/map_grid.hpp"
#include "tool_files/tool_files.hpp"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: map_grid GRIDS MAP\n";
        return 2;
    }
    using namespace ostrel::tools;
    return run_tool("map_grid", [&] {
        write_whole_file(argv[2], write_tile_map(map_of_grids(read_whole_file(argv[1]))));
    });
}
