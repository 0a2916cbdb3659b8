#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_HPP

#include <istream>
#include <vector>

namespace ostrel::tessary {

class TileSet;

// The low 13 bits of a frame entry: its 1-based image number, 0 for none.
// The three bits above are the entry's orientation: mirror, flip, quarter
// turn.
constexpr unsigned int frame_image_mask = 0x1FFF;
constexpr int frame_orientation_shift = 13;

// One animated tile of a set: frame entries played in order by frame number.
class Tile {
public:
    // Reads a tile record after its slot number: the frame count, the
    // entries and, in version 1, the reserved byte. A count that the bytes
    // left in the stream cannot hold throws ostrel::data_error.
    Tile(TileSet* owner, std::istream& in, int version);

    int get_length() const;
    // Opacity 0..255 of pixel (x, y) of the image of the frame shown for the
    // frame number, read as stored (the entry's orientation is not applied).
    int get_alpha_at(int x, int y, int frame) const;

    // The frame shown for the frame number, its entry's orientation composed
    // with the style; nothing for an entry without an image. Positions and
    // sections are in 1/256 pixel in the subpixel forms, in pixels in the
    // others; the section is measured in the frame as drawn.
    void draw_subpixel_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w,
                               int src_h, unsigned char alpha) const;
    void draw_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w, int src_h,
                      unsigned char alpha) const;
    // The section of the set's tile size from the frame's top-left corner.
    void draw_subpixel(int x, int y, int frame, int style, unsigned char alpha) const;
    void draw(int x, int y, int frame, int style, unsigned char alpha) const;

    // The entry shown for a frame number: the frame taken as unsigned 32
    // bits, modulo the number of entries; 0 (nothing) for a tile without
    // entries.
    unsigned int entry_for(int frame) const;

    std::vector<unsigned short> frames;
    // The set that holds the tile; the cache keeps it alive.
    TileSet* owner;
    // Stored by version-1 files after the entries; nothing interprets it.
    unsigned char reserved = 0;
};

}

#endif
