// heroine_art: draws the heroine's tile sets.
//
//   heroine_art FOLDER PREFIX PALETTE
//
// Writes FOLDER/PREFIX + SUFFIX + ".tessary_tileset" for each of the eight
// sets of heroine_tile_sets (see heroine_sets.hpp), in the colours of the
// palette ("young" or "shadow").

#include <iostream>

#include "heroine_art/heroine_sets.hpp"
#include "tool_files/tool_files.hpp"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: heroine_art FOLDER PREFIX PALETTE\n";
        return 2;
    }
    using namespace ostrel::tools;
    return run_tool("heroine_art", [&] {
        const heroine_palette colours = heroine_palette_named(argv[3]);
        for (const heroine_set& set : heroine_tile_sets(colours))
            write_whole_file(std::string(argv[1]) + "/" + argv[2] + set.suffix + ".tessary_tileset",
                             write_tile_set(set.set));
    });
}
