/*
 * Checks the draw settings that tile_draw_parameters_for derives from a style word and an alpha,
 * how compose_orientation folds a tile entry's orientation bits into a style, and how
 * tile_style_modifier objects set and restore one global style. Each row gives an input and its
 * exact result, so a change to any bit's meaning fails the row for that bit.
 */
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"

#include <gtest/gtest.h>

#include "ostrel/tessary/display/bitmap.hpp"

namespace {

using namespace ostrel::tessary;

// Bits 0x200 and 0x400 scale the alpha by quarters, rounded down: 0x600 with 255 gives 192, 0x400
// with 100 gives 50 and 0x600 with 1 gives 0. 0x040, 0x080, 0x100 and 0x800 set mirror, flip,
// quarter turn and additive, and the low bits choose the colours, with 0x006 alone setting glow.
TEST(tile_style, style_words_give_their_draw_parameters)
{
    const struct {
        unsigned int style;
        unsigned char alpha;
        tile_draw_parameters expected;
    } cases[] = {
        {0x000, 255, {0, 255, 0xFFFFFF, 0, 0, false}},
        {0x200, 255, {0, 64, 0xFFFFFF, 0, 0, false}},
        {0x400, 255, {0, 128, 0xFFFFFF, 0, 0, false}},
        {0x600, 255, {0, 192, 0xFFFFFF, 0, 0, false}},
        {0x400, 100, {0, 50, 0xFFFFFF, 0, 0, false}},
        {0x600, 1, {0, 0, 0xFFFFFF, 0, 0, false}},
        {0x000, 77, {0, 77, 0xFFFFFF, 0, 0, false}},
        {0x001, 255, {0, 255, 0, 0xC0803F, 0x3F7FC0, false}},
        {0x002, 255, {0, 255, 0, 0x00FF00, 0xFF0000, false}},
        {0x003, 255, {0, 255, 0, 0xFF0000, 0x00FF00, false}},
        {0x004, 255, {0, 255, 0, 0, 0xFFFFFF, false}},
        {0x045, 255, {draw_mirror, 255, 0, 0, 0, false}},
        {0x006, 255, {0, 255, 0xFFFFFF, 0, 0, true}},
        {0x007, 255, {0, 255, 0, 0x3F3FC0, 0xC0C03F, false}},
        // Tint halves and adds 0x004040 to the add colour.
        {0x008, 255, {0, 255, 0x7F7F7F, 0, 0x004040, false}},
        {0x00C, 255, {0, 255, 0, 0, 0x7FBFBF, false}},
        // Mono: greys of (multiply + grey) and of add.
        {0x010, 255, {0, 255, 0, 0xFFFFFF, 0, false}},
        {0x012, 255, {0, 255, 0, 0x999999, 0x4C4C4C, false}},
        {0x020, 255, {0, 255, 0x7F7F7F, 0, 0, false}},
        {0x027, 255, {0, 255, 0, 0x1F1F60, 0x60601F, false}},
        // Tint, then mono, then dark.
        {0x038, 255, {0, 255, 0, 0x3F3F3F, 0x161616, false}},
        {0x9C0, 255, {draw_mirror | draw_flip | draw_quarter_turn | draw_additive, 255, 0xFFFFFF, 0, 0, false}},
        {0x080, 255, {draw_flip, 255, 0xFFFFFF, 0, 0, false}},
        // Bits above the additive bit are ignored.
        {0xFFFFF000, 255, {0, 255, 0xFFFFFF, 0, 0, false}},
    };
    for (const auto& c : cases) {
        const tile_draw_parameters p = tile_draw_parameters_for(c.style, c.alpha);
        // The trace names the failing row, printing alpha as a number since as an unsigned char it
        // would print as a character.
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style << std::dec << " alpha "
                                        << int(c.alpha));
        EXPECT_EQ(p.flags, c.expected.flags);
        EXPECT_EQ(p.alpha, c.expected.alpha);
        EXPECT_EQ(p.mul, c.expected.mul);
        EXPECT_EQ(p.grey, c.expected.grey);
        EXPECT_EQ(p.add, c.expected.add);
        EXPECT_EQ(p.glow, c.expected.glow);
    }
}

// Orientation bit 1 toggles the mirror (0x040), bit 2 the flip (0x080) and bit 4 adds a quarter
// turn (0x100). 0x100 with 5 gives 0x0C0 after the turn and 0x080 once the mirror toggles, and
// 0x1C0 with 4 gives 0, since the two turns' mirror and flip cancel the swapped ones.
TEST(tile_style, entry_orientation_composes_with_the_style)
{
    const struct {
        unsigned int style, orientation, composed;
    } cases[] = {
        {0x000, 0, 0x000},
        {0x040, 1, 0x000},
        {0x000, 1, 0x040},
        {0x080, 2, 0x000},
        // The turn first exchanges the style's mirror and flip.
        {0x040, 4, 0x180},
        {0x080, 4, 0x140},
        // Two quarter turns: a mirror and a flip.
        {0x100, 4, 0x0C0},
        {0x1C0, 4, 0x000},
        {0x100, 5, 0x080},
        // Other bits pass through.
        {0xE3F, 7, 0xFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compose_orientation(c.style, c.orientation), c.composed)
            << std::hex << c.style << " with " << c.orientation;
}

// Each modifier holds its style for its own lifetime and puts back the one it replaced, so nested
// scopes restore in reverse order; a modifier of 0 clears the style inside an outer one.
TEST(tile_style, modifiers_replace_the_global_style_and_restore_it_in_reverse_order)
{
    EXPECT_EQ(tile_style_modifier::get_current(), 0u);
    {
        const tile_style_modifier outer(0x10);
        EXPECT_EQ(tile_style_modifier::get_current(), 0x10u);
        {
            const tile_style_modifier inner(0);
            EXPECT_EQ(tile_style_modifier::get_current(), 0u);
        }
        EXPECT_EQ(tile_style_modifier::get_current(), 0x10u);
        {
            const tile_style_modifier inner(0x20);
            EXPECT_EQ(tile_style_modifier::get_current(), 0x20u);
        }
    }
    EXPECT_EQ(tile_style_modifier::get_current(), 0u);
}

}
