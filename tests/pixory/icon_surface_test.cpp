/*
 * Checks that make_icon_surface turns the transparency byte into alpha (0x00 opaque, 0xFF clear)
 * and undoes premultiplication: transparency 0x7F gives alpha 0x80, and colour 0x80 then becomes
 * 0xFF.
 */
#include "pixory/icon_surface.hpp"

#include <gtest/gtest.h>

#include "pixory/test_images.hpp"

namespace {

TEST(icon_surface, straight_colour_and_alpha_from_transparency)
{
    const pixory::bitmap b = lantrix_test::from_rows({{0x00FF8000, 0xFF000000}, {0x7F808080, 0x00000001}});
    SDL_Surface* s = pixory::make_icon_surface(b);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->Amask, 0xFF000000u);
    auto pixel = [s](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    };
    EXPECT_EQ(pixel(0, 0), 0xFFFF8000u);
    EXPECT_EQ(pixel(1, 0), 0x00000000u);
    // Alpha 128: premultiplied 0x80 is full brightness.
    EXPECT_EQ(pixel(0, 1), 0x80FFFFFFu);
    EXPECT_EQ(pixel(1, 1), 0xFF000001u);
    SDL_FreeSurface(s);
}

}
