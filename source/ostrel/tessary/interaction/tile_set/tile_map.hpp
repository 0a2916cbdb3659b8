#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_MAP_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_MAP_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace ostrel::tessary {

class TileSet;

// A grid of cells over one tile set: up to four layers of tiles per cell, a
// map code, collision bounds, terrain flags, and the split between the layers
// drawn behind a level's objects and those drawn in front. Read from
// "maps/NAME.tessary_map" and cached by name; never changed after loading.
class TileMap {
public:
    // One cell as the map file stores it (12 bytes).
    struct MapCell {
        // Tile number + 1 in the map's tile set, 0 for no tile; layer 0 first.
        unsigned short layers[4] = {0, 0, 0, 0};
        unsigned char code = 0;
        unsigned char bounds = 0;
        unsigned char flags = 0;
        // Layers with an index below the split are drawn behind the objects.
        unsigned char split = 0;
    };

    // The solid parts of a cell, as the movement code reads `bounds`.
    enum : unsigned char {
        BOUND_TOP = 0x01,
        BOUND_LEFT = 0x02,
        BOUND_BOTTOM = 0x04,
        BOUND_RIGHT = 0x08,
        BOUND_LOWER_RIGHT = 0x10,  // a slope rising to the right
        BOUND_LOWER_LEFT = 0x20,   // a slope rising to the left
        BOUND_UPPER_RIGHT = 0x40,
        BOUND_UPPER_LEFT = 0x80,
    };

    // Terrain bits of `flags` that the game reads.
    enum : unsigned char {
        FLAG_WATER = 0x01,
        FLAG_CEILING = 0x08,  // ceiling-crawling monsters cling to it
        FLAG_LAVA = 0x10,
    };

    // Reads "maps/" + name + ".tessary_map" from data_files. A missing or
    // damaged file is logged and gives the empty map: no cells, no tile set.
    explicit TileMap(const std::string& name);

    // The size in pixels; 0 for a map without cells or whose tile set has no
    // tile size.
    int get_width() const;
    int get_height() const;

    // The byte of cell (x, y); 0 for every cell outside the map.
    int get_code(int x, int y) const;
    int get_bounds(int x, int y) const;
    int get_flags(int x, int y) const;

    // Draws the map repeated in both directions over the 640x480 screen so
    // that its point (x, y), in 1/256 pixel, lands on the screen's top-left
    // corner. The mode's bit 4 draws every tile mono, bit 8 dark; of the rest
    // 1 draws the layers behind the split, 2 those in front, anything else
    // all four. A map without cells or tile size draws nothing.
    void draw_subpixel(int x, int y, int frame, int mode) const;
    // The same with the position in pixels.
    void draw(int x, int y, int frame, int mode) const;

    // Size in cells; cell (x, y) is cells[x + width * y].
    int width = 0;
    int height = 0;
    std::vector<MapCell> cells;
    // Not owning: the tile-set cache keeps the set alive.
    TileSet* tile_set = nullptr;
    std::string name;

private:
    const MapCell* cell_at(int x, int y) const;
};

// The map of that name, loaded on first use and kept for the run.
boost::shared_ptr<TileMap> get_tile_map(const std::string& name);

// Empties the map cache; unload_tile_sets runs it before it empties the sets.
void unload_tile_maps();

}

#endif
