// tile_art: draws the images of an art script into a tile-set file or a
// BMP picture.
//
//   tile_art SCRIPT OUTPUT [FONT]
//
// SCRIPT is in the form that run_art_script reads (see art_script.hpp). An
// OUTPUT ending in ".bmp" receives the first image as a BMP picture, any
// other OUTPUT the tile set. FONT is the 8x8 font file of the text commands.

#include <iostream>

#include "tile_art/art_script.hpp"
#include "tool_files/tool_files.hpp"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: tile_art SCRIPT OUTPUT [FONT]\n";
        return 2;
    }
    using namespace ostrel::tools;
    return run_tool("tile_art", [&] {
        const std::string output = argv[2];
        const art_sheet sheet = run_art_script(read_whole_file(argv[1]), argc == 4 ? read_whole_file(argv[3]) : "");
        const bool bmp = output.size() >= 4 && output.compare(output.size() - 4, 4, ".bmp") == 0;
        write_whole_file(output, bmp ? bmp_of(sheet) : write_tile_set(tile_set_of(sheet)));
    });
}
