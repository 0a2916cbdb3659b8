#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SEQUENCE_ID_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SEQUENCE_ID_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/interaction/tile_set/tile.hpp"

namespace ostrel::tessary {

class deserializer;
class serializer;
class token_scanner;

// A reference to one animated tile: a tile-set name, a tile number in it and
// a style word of its own, ORed into every draw through the reference. The
// tile is looked up at the first use, so data files can be read before any
// image is loaded.
class TileSequenceId {
public:
    TileSequenceId() = default;
    // The text form: a set name, any number of marks ("!" transparency 2,
    // "-" mirror and "+" flip toggled, "*" the black silhouette, "[additive]",
    // "[mono]", any other bracketed word ignored), then the tile number.
    // Leaves the scanner after the number; throws parse_error otherwise.
    explicit TileSequenceId(token_scanner& s);
    // Marks "!", "-", "+" and "*" at the end of name are taken off and
    // applied to the style.
    TileSequenceId(const std::string& name, int index, int style);

    // The tile, looked up at the first call that finds it. Null for an empty
    // slot of the set or a tile number outside its table (logged by the set).
    Tile* get() const;

    // The frame of the tile through the Tile operation of the same name,
    // with style | this->style; nothing for an empty slot.
    void draw(int x, int y, int frame, int style, unsigned char alpha) const;
    void draw_subpixel(int x, int y, int frame, int style, unsigned char alpha) const;
    void draw_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w, int src_h,
                      unsigned char alpha) const;
    void draw_subpixel_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w,
                               int src_h, unsigned char alpha) const;

    std::string tileset;
    int index = 0;
    int style = 0;
    // Empty until the first get; then it keeps the tile alive.
    mutable boost::shared_ptr<Tile> seq;
};

// Saved games keep the set name and the tile number; the style is the
// holder's to restore.
serializer& operator<<(serializer& out, const TileSequenceId& r);
// Reads the name and number; the style is left as it was, and the reference
// looks its tile up again at its next use.
deserializer& operator>>(deserializer& in, TileSequenceId& r);

}

#endif
