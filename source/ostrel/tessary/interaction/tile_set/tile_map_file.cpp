/*
 * Parses a tile-map file's bytes: a header int that is read and dropped, the tile-set name as a
 * length and its bytes, the width and the height, then twelve bytes per cell row by row. Every
 * read goes through map_reader, which checks the bytes left first. A short file therefore throws
 * data_error naming the part it ended in, instead of reading past its end.
 */
#include "ostrel/tessary/interaction/tile_set/tile_map_file.hpp"

#include <cstdint>
#include <sstream>

#include <boost/format.hpp>

#include "ostrel/tessary/scripting/stream_primitives.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

namespace {

[[noreturn]] void damaged(const std::string& description)
{
    BOOST_THROW_EXCEPTION(data_error() << error_description_info(description));
}

// The reads of one file, each refused when fewer bytes are left than it needs.
class map_reader {
public:
    explicit map_reader(const std::string& bytes) : size(bytes.size()), in(bytes) {}

    // The bytes left are the total size minus the stream's read position.
    std::uint64_t left() { return size - static_cast<std::uint64_t>(in.tellg()); }

    void need(std::uint64_t count, const char* what)
    {
        if (count > left())
            damaged((boost::format("the file ends inside %s (%d bytes needed, %d left)") % what %
                     count % left())
                        .str());
    }

    template <typename T>
    T take(const char* what)
    {
        need(sizeof(T), what);
        T v;
        load(in, v);
        return v;
    }

    std::string take_string(const char* what)
    {
        const auto length = take<unsigned int>(what);
        // The length is checked before the string is allocated. Example: a length of 1000 with 10
        // bytes left throws instead of reserving 1000 bytes.
        need(length, what);
        std::string s(length, '\0');
        in.read(s.data(), length);
        return s;
    }

private:
    std::uint64_t size;
    std::istringstream in;
};

constexpr std::uint64_t cell_bytes = 12;

}

tile_map_file read_tile_map_file(const std::string& bytes)
{
    map_reader in(bytes);
    tile_map_file map;
    in.take<int>("the header");
    map.tile_set_name = in.take_string("the tile-set name");
    map.width = in.take<int>("the width");
    map.height = in.take<int>("the height");
    if (map.width < 0 || map.height < 0 || map.width > max_tile_map_side ||
        map.height > max_tile_map_side)
        damaged((boost::format("a size of %d x %d cells (at most %d a side)") % map.width %
                 map.height % max_tile_map_side)
                    .str());
    // A zero side gives the empty map with both sides 0 and no cells, so a 0 x 5 map does not keep
    // its height of 5.
    if (map.width == 0 || map.height == 0) {
        map.width = map.height = 0;
        return map;
    }
    // Both sides are at most max_tile_map_side, so the 64-bit product cannot overflow. Example:
    // 100 x 50 gives 5000 cells and needs 60000 bytes.
    const std::uint64_t count = std::uint64_t(map.width) * std::uint64_t(map.height);
    // One check covers every cell before the resize, so a cut-off file allocates nothing and the
    // per-cell reads below cannot run short.
    in.need(count * cell_bytes, "the cells");
    map.cells.resize(count);
    for (TileMap::MapCell& cell : map.cells) {
        // The read order, four 2-byte layers then code, bounds, flags and split, makes up the 12
        // bytes of cell_bytes.
        for (unsigned short& layer : cell.layers)
            layer = in.take<unsigned short>("the cells");
        cell.code = in.take<unsigned char>("the cells");
        cell.bounds = in.take<unsigned char>("the cells");
        cell.flags = in.take<unsigned char>("the cells");
        cell.split = in.take<unsigned char>("the cells");
    }
    return map;
}

}
