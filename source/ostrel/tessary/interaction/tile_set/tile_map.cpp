/*
 * Loads tile maps from the data files into a cache by name and answers per-cell queries on them.
 * get_tile_map builds a TileMap on first request. The constructor reads the bytes, parses them
 * with read_tile_map_file, looks up the tile set and takes the cells. On any logged failure it
 * leaves the empty map. The cell getters share cell_at's bounds check.
 */
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

#include <algorithm>
#include <map>

#include <boost/exception/get_error_info.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map_file.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

namespace {

// Entries live until unload_tile_maps clears the cache.
std::map<std::string, boost::shared_ptr<TileMap>> tile_maps;

}

TileMap::TileMap(const std::string& name) : name(name)
{
    const std::string file_name = "maps/" + name + ".tessary_map";
    std::string bytes;
    try {
        data_files.read(file_name, bytes);
    } catch (const ostrel::file_not_found&) {
        log_error("Unable to find file '%s'.", file_name);
        // The early return leaves the empty map. It is still cached, so a missing file is looked
        // for and logged only once.
        return;
    }
    tile_map_file file;
    try {
        file = read_tile_map_file(bytes);
    } catch (const ostrel::data_error& e) {
        // The description attached at the throw is preferred; what() is the fallback when none is
        // attached.
        const std::string* description = boost::get_error_info<error_description_info>(e);
        log_error("Damaged tile map '%s': %s.", file_name, description ? *description : e.what());
        return;
    }
    tile_set = get_tile_set(file.tile_set_name).get();
    width = file.width;
    height = file.height;
    cells = std::move(file.cells);

    // This room's empty cells are filled from its neighbour; a neighbour with
    // fewer cells fills only the cells both have.
    if (name == "map000102") {
        // Loading map000102 also loads map000101 through the cache. An empty map000101 shares 0
        // cells and copies nothing.
        const boost::shared_ptr<TileMap> base = get_tile_map("map000101");
        const std::size_t shared = std::min(cells.size(), base->cells.size());
        for (std::size_t i = 0; i < shared; ++i)
            if (cells[i].layers[0] == 0)
                cells[i] = base->cells[i];
    }
}

int TileMap::get_width() const
{
    // Example: 20 cells of a 16-pixel set make 320 pixels.
    return tile_set ? width * tile_set->tile_width : 0;
}

int TileMap::get_height() const
{
    return tile_set ? height * tile_set->tile_height : 0;
}

const TileMap::MapCell* TileMap::cell_at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return nullptr;
    // Cells are stored row by row, and the size_t arithmetic keeps the index from overflowing int.
    return &cells[std::size_t(x) + std::size_t(width) * std::size_t(y)];
}

int TileMap::get_code(int x, int y) const
{
    const MapCell* cell = cell_at(x, y);
    return cell ? cell->code : 0;
}

int TileMap::get_bounds(int x, int y) const
{
    const MapCell* cell = cell_at(x, y);
    return cell ? cell->bounds : 0;
}

int TileMap::get_flags(int x, int y) const
{
    const MapCell* cell = cell_at(x, y);
    return cell ? cell->flags : 0;
}

boost::shared_ptr<TileMap> get_tile_map(const std::string& name)
{
    // operator[] inserts an empty pointer for a new name, and the null test below then builds the
    // map.
    boost::shared_ptr<TileMap>& entry = tile_maps[name];
    if (!entry) {
        log_error("Loading tile map %s...", name);
        entry.reset(new TileMap(name));
    }
    return entry;
}

void unload_tile_maps()
{
    // Maps still held through other shared_ptrs outlive the clear.
    tile_maps.clear();
}

}
