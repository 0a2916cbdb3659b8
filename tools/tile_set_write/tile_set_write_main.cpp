// tile_set_write: writes a tile-set file.
//
//   tile_set_write OUTPUT --size WxH [--version 0|1] [--key RRGGBB] INPUT...
//                 [--tile [SLOT:]FRAMES]...
//
// An INPUT ending in ".bmp" is a picture cut into images of the tile size,
// row by row (pixels of the --key colour, given in hexadecimal, become
// transparent); any other INPUT holds raw pixel words 0xTTRRGGBB,
// little-endian, one image after the other. Images are numbered from 1 in the
// order of the inputs. Each --tile adds one tile record with its frames
// ("1,2m,3ft": image numbers with m mirror, f flip, t quarter turn) for the
// slot given, or else for the slot after the previous record's.

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/image/bmp_codec.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace {

using ostrel::tools::tile_set_description;

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad())
        throw std::runtime_error("cannot read file '" + path + "'");
    return bytes;
}

bool ends_with(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void add_raw_images(tile_set_description& set, const std::string& path, const std::string& bytes)
{
    const std::size_t image_bytes = 4 * std::size_t(set.tile_width) * std::size_t(set.tile_height);
    if (bytes.size() % image_bytes != 0)
        throw std::runtime_error("'" + path + "' is not a whole number of images");
    std::istringstream in(bytes);
    for (std::size_t n = bytes.size() / image_bytes; n > 0; --n) {
        std::vector<unsigned int>& image = set.images.emplace_back(image_bytes / 4);
        for (unsigned int& pixel : image)
            ostrel::load(in, pixel);
    }
}

void add_tile(tile_set_description& set, const std::string& text)
{
    ostrel::tools::tile_set_tile tile;
    tile.slot = set.tiles.empty() ? 0 : static_cast<unsigned short>(set.tiles.back().slot + 1);
    std::string frames = text;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const unsigned long slot = std::stoul(text.substr(0, colon));
        if (slot > 0xFFFF)
            throw std::invalid_argument("slot above 65535");
        tile.slot = static_cast<unsigned short>(slot);
        frames = text.substr(colon + 1);
    }
    tile.frames = ostrel::tools::parse_frame_list(frames);
    set.tiles.push_back(tile);
}

tile_set_description read_arguments(int argc, char** argv)
{
    tile_set_description set;
    std::optional<unsigned int> key;
    std::vector<std::string> inputs;
    std::vector<std::string> tiles;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--size" && has_value) {
            const std::string size = argv[++i];
            const std::size_t x = size.find('x');
            if (x == std::string::npos)
                throw std::invalid_argument("size '" + size + "' is not WxH");
            set.tile_width = std::stoi(size.substr(0, x));
            set.tile_height = std::stoi(size.substr(x + 1));
        } else if (arg == "--version" && has_value) {
            set.version = std::stoi(argv[++i]);
        } else if (arg == "--key" && has_value) {
            key = static_cast<unsigned int>(std::stoul(argv[++i], nullptr, 16));
        } else if (arg == "--tile" && has_value) {
            tiles.push_back(argv[++i]);
        } else if (arg.compare(0, 2, "--") == 0) {
            throw std::invalid_argument("unknown option or missing value: " + arg);
        } else {
            inputs.push_back(arg);
        }
    }
    if (set.tile_width < 1 || set.tile_height < 1)
        throw std::invalid_argument("--size WxH is required");
    for (const std::string& path : inputs) {
        const std::string bytes = read_file(path);
        if (ends_with(path, ".bmp")) {
            for (auto& image : ostrel::tools::cut_images(ostrel::decode_bmp(bytes), set.tile_width,
                                                         set.tile_height, key))
                set.images.push_back(std::move(image));
        } else {
            add_raw_images(set, path, bytes);
        }
    }
    for (const std::string& tile : tiles)
        add_tile(set, tile);
    return set;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: tile_set_write OUTPUT --size WxH [--version 0|1] [--key RRGGBB] INPUT... "
                     "[--tile [SLOT:]FRAMES]...\n";
        return 2;
    }
    std::string file;
    try {
        file = ostrel::tools::write_tile_set(read_arguments(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "tile_set_write: " << e.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << file;
    out.close();
    if (!out) {
        std::cerr << "tile_set_write: cannot write '" << argv[1] << "'\n";
        return 1;
    }
    return 0;
}
