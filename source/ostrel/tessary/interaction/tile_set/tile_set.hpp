#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_HPP

#include <array>
#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/display/bitmap.hpp"
#include "ostrel/tessary/interaction/tile_set/tile.hpp"

namespace ostrel::tessary {

// Equal-sized images and a table of tiles, read from
// "tilesets/" + name + ".tessary_tileset". Obtained through get_tile_set.
class TileSet {
public:
    struct image_data {
        // The picture, then its glow image, made at the first glow draw.
        std::array<bitmap, 2> bitmaps;
    };

    // Reads the file. A missing file is logged and leaves the set empty
    // (0 by 0 pixels, no images, no tiles); so does a damaged one.
    explicit TileSet(const std::string& name);
    // A set read from the bytes of its file, as the constructor above reads
    // the file.
    TileSet(const std::string& name, const std::string& file);
    TileSet(const TileSet&) = delete;
    TileSet& operator=(const TileSet&) = delete;

    // The tile of tile number n; empty for an empty slot or a number outside
    // the table, each logged once per tile number of the set.
    boost::shared_ptr<Tile> get_tile(int n) const;
    // Opacity 0..255 of pixel (x, y) of image number n (1-based); 0 outside
    // the image and for image number 0 or below.
    int get_image_alpha_at(int n, int x, int y) const;
    // Makes the glow image of the image at 0-based index n unless it exists.
    void generate_radiance(int n) const;

    // Image number n (1-based; nothing for 0 and below) drawn with the style
    // word, the global style ORed in. Positions and sections are in 1/256
    // pixel in the subpixel forms, in pixels in the others; the section is
    // measured in the image as drawn. The glow image (colour mode 6) is 16
    // pixels larger on every side and is addressed by the same position and
    // section.
    void draw_subpixel_image_section(int x, int y, int n, int style, int src_x, int src_y, int src_w,
                                     int src_h, unsigned char alpha) const;
    void draw_image_section(int x, int y, int n, int style, int src_x, int src_y, int src_w, int src_h,
                            unsigned char alpha) const;
    // The whole image, its section turned with the style's quarter turn.
    void draw_subpixel_image(int x, int y, int n, int style, unsigned char alpha) const;
    void draw_image(int x, int y, int n, int style, unsigned char alpha) const;

    std::vector<boost::shared_ptr<Tile>> tiles;
    // The glow images are filled in by const draws.
    mutable std::vector<image_data> images;
    int tile_width = 0;
    int tile_height = 0;
    std::string name;

private:
    // Reads the bytes of the file; damage is logged and empties the set.
    void read(const std::string& file);
    void load(std::istream& in);
    // Frame entries naming images the file lacks are cleared, so they draw
    // nothing instead of breaking a draw.
    void clear_missing_images(Tile& tile, int slot) const;

    // The tile numbers whose missing or out-of-range message was logged.
    mutable std::set<int> reported_tiles;
};

}

#endif
