// tile_map_write: writes a tile map file from its text description.
//
//   tile_map_write DESCRIPTION MAP
//
// DESCRIPTION is a text file in the form that parse_tile_map_text reads
// (see tile_map_writer.hpp); MAP is the ".tessary_map" file to write.

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "tile_map_write/tile_map_writer.hpp"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tile_map_write DESCRIPTION MAP\n";
        return 2;
    }
    std::string bytes;
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot read file '") + argv[1] + "'");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        bytes = ostrel::tools::write_tile_map(ostrel::tools::parse_tile_map_text(text));
    } catch (const std::exception& e) {
        std::cerr << "tile_map_write: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "tile_map_write: cannot write file '" << argv[2] << "'\n";
        return 1;
    }
    return 0;
}
