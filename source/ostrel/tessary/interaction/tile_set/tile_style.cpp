#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"

#include <utility>

#include "ostrel/tessary/display/bitmap.hpp"

namespace ostrel::tessary {

namespace {

unsigned int modified_tile_style = 0;

struct colour_mode {
    unsigned int mul;
    unsigned int grey;
    unsigned int add;
};

const colour_mode colour_modes[8] = {
    {0xFFFFFF, 0x000000, 0x000000}, // the picture unchanged
    {0x000000, 0xC0803F, 0x3F7FC0}, // brightness from 0x3F7FC0 to white
    {0x000000, 0x00FF00, 0xFF0000}, // brightness from red to yellow
    {0x000000, 0xFF0000, 0x00FF00}, // brightness from green to yellow
    {0x000000, 0x000000, 0xFFFFFF}, // white silhouette
    {0x000000, 0x000000, 0x000000}, // black silhouette
    {0xFFFFFF, 0x000000, 0x000000}, // the glow image unchanged
    {0x000000, 0x3F3FC0, 0xC0C03F}, // brightness from 0xC0C03F to white
};

// Each channel halved, rounded down.
unsigned int half(unsigned int c)
{
    return (c & 0xFEFEFE) >> 1;
}

unsigned int grey_value(unsigned int c)
{
    return (30 * ((c >> 16) & 0xFF) + 60 * ((c >> 8) & 0xFF) + 10 * (c & 0xFF)) / 100;
}

}

tile_draw_parameters tile_draw_parameters_for(unsigned int style, unsigned char alpha)
{
    tile_draw_parameters p{};
    const unsigned int f = (style & tile_transparency_1 ? 64 : 0) + (style & tile_transparency_2 ? 128 : 0);
    p.alpha = f != 0 ? static_cast<unsigned char>(alpha * f / 255) : alpha;
    const std::pair<unsigned int, unsigned int> flag_of_bit[] = {
        {tile_mirror, draw_mirror},
        {tile_flip, draw_flip},
        {tile_quarter_turn, draw_quarter_turn},
        {tile_additive, draw_additive},
    };
    for (const auto& [bit, flag] : flag_of_bit)
        if (style & bit)
            p.flags |= flag;

    const unsigned int mode = style & tile_colour_mode;
    p.glow = mode == tile_glow_mode;
    p.mul = colour_modes[mode].mul;
    p.grey = colour_modes[mode].grey;
    p.add = colour_modes[mode].add;
    // Tint, then mono, then dark: the order shapes the result.
    if (style & tile_tint) {
        p.mul = half(p.mul);
        p.grey = half(p.grey);
        p.add = half(p.add) + 0x004040;
    }
    if (style & tile_mono) {
        // One of multiply and grey is 0 in every mode, so the sum is the
        // other one.
        const unsigned int a = grey_value(p.mul + p.grey);
        const unsigned int b = grey_value(p.add);
        p.mul = 0;
        p.grey = a * 0x010101;
        p.add = b * 0x010101;
    }
    if (style & tile_dark) {
        p.mul = half(p.mul);
        p.grey = half(p.grey);
        p.add = half(p.add);
    }
    return p;
}

unsigned int compose_orientation(unsigned int style, unsigned int orientation)
{
    // The entry's turn comes first, so the style's own mirror and flip act
    // on the other axes.
    if (orientation & 4) {
        const unsigned int mirror = style & tile_mirror;
        const unsigned int flip = style & tile_flip;
        style = (style & ~(tile_mirror | tile_flip)) | (mirror ? tile_flip : 0) | (flip ? tile_mirror : 0);
    }
    if (orientation & 1)
        style ^= tile_mirror;
    if (orientation & 2)
        style ^= tile_flip;
    if (orientation & 4) {
        // Two quarter turns are a mirror and a flip.
        if (style & tile_quarter_turn)
            style ^= tile_mirror | tile_flip;
        style ^= tile_quarter_turn;
    }
    return style;
}

tile_style_modifier::tile_style_modifier(unsigned int style) : previous(modified_tile_style)
{
    modified_tile_style = style;
}

tile_style_modifier::~tile_style_modifier()
{
    modified_tile_style = previous;
}

unsigned int tile_style_modifier::get_current()
{
    return modified_tile_style;
}

}
