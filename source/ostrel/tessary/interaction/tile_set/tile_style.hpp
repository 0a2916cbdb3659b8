#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_STYLE_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_STYLE_HPP

namespace ostrel::tessary {

// Bits of the tile style word with which every tile frame is drawn; bits not
// named here are ignored.
// One of eight fixed colour transforms; mode 6 draws the glow image.
constexpr unsigned int tile_colour_mode = 0x7;
constexpr unsigned int tile_tint = 0x08;
constexpr unsigned int tile_mono = 0x10;
constexpr unsigned int tile_dark = 0x20;
constexpr unsigned int tile_mirror = 0x40;
constexpr unsigned int tile_flip = 0x80;
// Clockwise, after mirror and flip.
constexpr unsigned int tile_quarter_turn = 0x100;
// Alpha scaled by 64/255, by 128/255, by 192/255 with both.
constexpr unsigned int tile_transparency_1 = 0x200;
constexpr unsigned int tile_transparency_2 = 0x400;
constexpr unsigned int tile_additive = 0x800;

constexpr unsigned int tile_glow_mode = 6;

// What a style word asks of an engine image draw (bitmap::draw_subpixel_section).
struct tile_draw_parameters {
    unsigned int flags;
    unsigned char alpha;
    // The colour transform: multiply, grey, add.
    unsigned int mul;
    unsigned int grey;
    unsigned int add;
    // The image's glow image in place of its picture.
    bool glow;
};

// The draw of a style word (the global style already ORed in) at an alpha.
tile_draw_parameters tile_draw_parameters_for(unsigned int style, unsigned char alpha);

// The style with a frame entry's orientation (1 mirror, 2 flip, 4 quarter
// turn) composed in, so that the image is drawn oriented first by the entry
// and then by the style.
unsigned int compose_orientation(unsigned int style, unsigned int orientation);

// Sets the global extra style, ORed into every tile draw, for its lifetime;
// it replaces the style of any modifier around it, which comes back when
// this one ends.
class tile_style_modifier {
public:
    explicit tile_style_modifier(unsigned int style);
    ~tile_style_modifier();
    tile_style_modifier(const tile_style_modifier&) = delete;
    tile_style_modifier& operator=(const tile_style_modifier&) = delete;

    static unsigned int get_current();

private:
    unsigned int previous;
};

}

#endif
