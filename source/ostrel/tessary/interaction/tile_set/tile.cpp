/*
 * Reads one tile's frame entries from a tile-set stream and draws them through the owning set.
 * Every drawing call narrows down to draw_subpixel_section. The pixel forms convert to 1/256
 * pixel, and draw_subpixel takes the set's tile size as the section. entry_for then picks the
 * entry, whose low bits name the image and whose high bits give an orientation that is combined
 * with the style.
 */
#include "ostrel/tessary/interaction/tile_set/tile.hpp"

#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_stream.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/stream_primitives.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

Tile::Tile(TileSet* owner, std::istream& in, int version) : owner(owner)
{
    int count = 0;
    // The count field itself must be present before it is loaded.
    require_bytes(in, 4, "frame count");
    load(in, count);
    if (count < 0)
        throw_damaged("negative frame count");
    // The whole record's size is checked before the resize, so a damaged count throws instead of
    // allocating. The long long keeps 2 x count from overflowing. Example: 3 frames in version 1
    // need 7 bytes.
    require_bytes(in, 2 * static_cast<long long>(count) + (version > 0 ? 1 : 0), "frame entries");
    frames.resize(count);
    for (unsigned short& entry : frames)
        load(in, entry);
    if (version > 0)
        load(in, reserved);
}

int Tile::get_length() const
{
    return static_cast<int>(frames.size());
}

unsigned int Tile::entry_for(int frame) const
{
    if (frames.empty())
        return 0;
    // The unsigned cast wraps negative frame numbers. Example: frame -1 with 3 entries becomes
    // 4294967295 % 3 = 0.
    return frames[static_cast<unsigned int>(frame) % frames.size()];
}

int Tile::get_alpha_at(int x, int y, int frame) const
{
    return owner->get_image_alpha_at(static_cast<int>(entry_for(frame) & frame_image_mask), x, y);
}

void Tile::draw_subpixel_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w,
                                 int src_h, unsigned char alpha) const
{
    const unsigned int entry = entry_for(frame);
    // An entry of 0 has neither image nor orientation, so nothing is drawn.
    if (entry == 0)
        return;
    // entry >> 13 leaves the three orientation bits (0 to 7 for a 16-bit entry), which are passed
    // with the caller's style to compose_orientation.
    const unsigned int composed =
        compose_orientation(static_cast<unsigned int>(style), entry >> frame_orientation_shift);
    owner->draw_subpixel_image_section(x, y, static_cast<int>(entry & frame_image_mask),
                                       static_cast<int>(composed), src_x, src_y, src_w, src_h, alpha);
}

void Tile::draw_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w, int src_h,
                        unsigned char alpha) const
{
    draw_subpixel_section(pixel_to_subpixel(x), pixel_to_subpixel(y), frame, style, pixel_to_subpixel(src_x),
                          pixel_to_subpixel(src_y), pixel_to_subpixel(src_w), pixel_to_subpixel(src_h), alpha);
}

void Tile::draw_subpixel(int x, int y, int frame, int style, unsigned char alpha) const
{
    // The set's size whatever the orientation: a turned frame of a set that
    // is not square is cut to it.
    draw_subpixel_section(x, y, frame, style, 0, 0, pixel_to_subpixel(owner->tile_width),
                          pixel_to_subpixel(owner->tile_height), alpha);
}

void Tile::draw(int x, int y, int frame, int style, unsigned char alpha) const
{
    draw_subpixel(pixel_to_subpixel(x), pixel_to_subpixel(y), frame, style, alpha);
}

}
