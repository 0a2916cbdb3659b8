/*
 * Tests the core of the bitmap. An image with either side zero is empty, and a new image is opaque
 * black. The opacity and alpha flags follow writes made through row access. Copies share one pixel
 * buffer until one is written through non-const access. A native form and as_scaled copies belong
 * to the pixels: a write that unshares leaves them with the original, a write in place drops them,
 * and so do flush_all and destroying the image. Conversion from SDL surfaces turns alpha into a
 * top transparency byte with premultiplied colour. The bitmap_caches fixture checks that no
 * counted native form outlives a test.
 */
#include "pixory/bitmap.hpp"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "pixory/bitmap_data.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;

using namespace lantrix_test;

class bitmap_caches : public testing::Test {
protected:
    void TearDown() override
    {
        // Flushing every cache first means a native form still alive afterwards can only belong to
        // a cache that was not dropped.
        bitmap::flush_all();
        EXPECT_EQ(counted_native::alive, 0);
    }
};

TEST(bitmap, empty_images_have_no_pixels_and_are_opaque)
{
    // Both a zero height and a zero width make an image empty, which still counts as opaque
    // without an alpha channel; the 0 by 7 image keeps its height of 7.
    const bitmap images[] = {bitmap(), bitmap(0, 7), bitmap(7, 0)};
    for (const bitmap& b : images) {
        EXPECT_TRUE(!b);
        EXPECT_TRUE(b.is_opaque());
        EXPECT_FALSE(b.has_alpha_channel());
    }
    EXPECT_EQ(images[1].get_height(), 7u);
}

TEST(bitmap, new_image_is_opaque_black)
{
    const bitmap b(3, 2);
    EXPECT_FALSE(!b);
    EXPECT_EQ(b.get_width(), 3u);
    EXPECT_EQ(b.get_height(), 2u);
    EXPECT_EQ(rows_of(b), filled(3, 2, 0));
    EXPECT_TRUE(b.is_opaque());
}

TEST(bitmap, flags_follow_writes)
{
    bitmap b(2, 2);
    EXPECT_TRUE(b.is_opaque());
    // A fully transparent word 0xFF000000 makes the image not opaque but gives it no alpha
    // channel; only the partial 0x80 top byte below does that. Once both pixels have top byte 0
    // again the image is opaque, so the flag follows the current pixels.
    b[0][1] = 0xFF000000;
    EXPECT_FALSE(b.is_opaque());
    EXPECT_FALSE(b.has_alpha_channel());
    b[1][0] = 0x80400000;
    EXPECT_FALSE(b.is_opaque());
    EXPECT_TRUE(b.has_alpha_channel());
    b[0][1] = 0;
    b[1][0] = 0x00123456;
    EXPECT_TRUE(b.is_opaque());
}

TEST(bitmap, copies_share_until_written)
{
    bitmap a = from_rows({{1, 2}});
    bitmap b = a;
    // Const access does not unshare, so equal row pointers show that the two copies use one
    // buffer.
    EXPECT_EQ(static_cast<const bitmap&>(a)[0], static_cast<const bitmap&>(b)[0]);
    b[0][0] = 9;
    EXPECT_EQ(rows_of(a), (image{{1, 2}}));
    EXPECT_EQ(rows_of(b), (image{{9, 2}}));
    bitmap c;
    c = a;
    // Assignment and self-assignment must both leave c with a's pixels.
    c = c;
    EXPECT_EQ(rows_of(c), (image{{1, 2}}));
}

TEST(bitmap, unshared_image_is_written_in_place)
{
    bitmap a(2, 2);
    // The pointer is taken through const access so that taking it does not unshare.
    const unsigned int* before = static_cast<const bitmap&>(a)[0];
    a.make_unique();
    // make_unique on an image nobody shares, followed by a write, keeps the same buffer.
    a[0][0] = 5;
    EXPECT_EQ(static_cast<const bitmap&>(a)[0], before);
}

TEST_F(bitmap_caches, writing_a_copy_leaves_the_original_caches)
{
    bitmap original = from_rows({{1, 2}, {3, 4}});
    counted_native::give_to(original);
    pixory::native_bitmap* native = original.get_native();
    const bitmap* scaled = &original.as_scaled(2);

    bitmap copy = original;
    // The write gives copy its own pixels without caches. The original keeps its native form and
    // its scaled copy, the copy's scaled version is rebuilt from the new pixel 7, and only the
    // original's native form stays alive.
    copy[0][0] = 7;

    EXPECT_EQ(original.get_native(), native);
    EXPECT_EQ(&original.as_scaled(2), scaled);
    EXPECT_EQ(rows_of(original), (image{{1, 2}, {3, 4}}));
    EXPECT_EQ(copy.get_native(), nullptr);
    EXPECT_NE(&copy.as_scaled(2), scaled);
    EXPECT_EQ(copy.as_scaled(2)[0][0], 7u);
    EXPECT_EQ(counted_native::alive, 1);
}

TEST_F(bitmap_caches, writing_an_unshared_image_drops_its_caches)
{
    bitmap b = from_rows({{3}});
    counted_native::give_to(b);
    // [1][1] is the bottom right of the 2 by 2 block made from the one pixel.
    EXPECT_EQ(b.as_scaled(2)[1][1], 3u);
    // A write to an image that is not shared drops its native form and its scaled copy, so the
    // next as_scaled shows the new value 4.
    b[0][0] = 4;
    EXPECT_EQ(counted_native::alive, 0);
    EXPECT_EQ(b.get_native(), nullptr);
    EXPECT_EQ(b.as_scaled(2)[1][1], 4u);
}

TEST_F(bitmap_caches, set_native_replaces_the_old_form)
{
    bitmap b(1, 1);
    counted_native::give_to(b);
    // The second native form replaces the first, which is destroyed, so only one stays alive.
    counted_native::give_to(b);
    EXPECT_EQ(counted_native::alive, 1);
}

TEST_F(bitmap_caches, flush_all_drops_every_cache_and_they_are_rebuilt)
{
    bitmap a(2, 2);
    bitmap b(3, 1);
    // Three forms are counted: one on a, one on a's double copy and one on b's triple copy.
    counted_native::give_to(a);
    const bitmap& a2 = a.as_scaled(2);
    counted_native::give_to(a2);
    counted_native::give_to(b.as_scaled(3));
    EXPECT_EQ(counted_native::alive, 3);

    bitmap::flush_all();
    EXPECT_EQ(counted_native::alive, 0);
    EXPECT_EQ(a.get_native(), nullptr);
    EXPECT_EQ(b.get_native(), nullptr);
    // flush_all drops even the scaled copies themselves; asking again rebuilds one 3 * 3 = 9 wide
    // with no native form.
    EXPECT_EQ(b.as_scaled(3).get_width(), 9u);
    EXPECT_EQ(b.as_scaled(3).get_native(), nullptr);
}

TEST_F(bitmap_caches, dropping_an_image_drops_its_caches)
{
    {
        bitmap b(1, 1);
        counted_native::give_to(b);
        counted_native::give_to(b.as_scaled(2));
    }
    // Destroying the image destroys both its own native form and the one held by its scaled copy.
    EXPECT_EQ(counted_native::alive, 0);
}

TEST(bitmap_death, row_outside_the_image_fails)
{
    bitmap b(2, 2);
    const bitmap& c = b;
    // Row 2 of a 2 row image, row 5, and row 0 of an empty image are all out of range, through
    // const and non-const access alike.
    EXPECT_DEATH(c[2], "failed assertion");
    EXPECT_DEATH(b[5], "failed assertion");
    EXPECT_DEATH(bitmap()[0], "failed assertion");
}

TEST(bitmap_death, native_form_of_another_image_is_refused)
{
    bitmap a(1, 1);
    bitmap b(1, 1);
    // A native form built from b is refused by a, and so is a null form.
    EXPECT_DEATH(a.set_native(std::unique_ptr<pixory::native_bitmap>(new counted_native(b))), "failed assertion");
    EXPECT_DEATH(a.set_native(nullptr), "failed assertion");
}

// Builds a software surface that is w wide and pixels.size() / w high, with the given bit depth
// and masks. Each row is addressed through pitch, which may be larger than w times the bytes per
// pixel, and each pixel takes the first BytesPerPixel bytes of the storage of its Uint32.
SDL_Surface* make_surface(int bpp, Uint32 r, Uint32 g, Uint32 b, Uint32 a,
                          const std::vector<Uint32>& pixels, int w)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, int(pixels.size()) / w, bpp, r, g, b, a);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            const Uint32 v = pixels[std::size_t(y * w + x)];
            std::memcpy(p, &v, s->format->BytesPerPixel);
        }
    return s;
}

TEST(bitmap, converts_rgba_surface_to_transparency_and_premultiplied_colour)
{
    // Red sits in the low byte and alpha in the high one. For 0x80FF4020 the alpha 0x80 gives
    // transparency 0xFF - 0x80 = 0x7F, and red 0x20, green 0x40 and blue 0xFF are scaled by 128 /
    // 255 to 0x10, 0x20 and 0x80.
    SDL_Surface* s = make_surface(32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000,
                                  {0xFF0000FF, 0x00FFFFFF, 0x80FF4020, 0xFF123456}, 2);
    const bitmap b(s);
    const image expected = {
        {0x00FF0000,    // opaque red
         0xFF000000},   // transparent: no colour left
        {0x7F102080,    // half alpha, colour halved
         0x00563412},
    };
    EXPECT_EQ(rows_of(b), expected);
}

TEST(bitmap, converts_rgb_surface_to_opaque_pixels)
{
    // The alpha mask is 0, so every pixel is opaque. With red in the low byte, 0x123456 becomes
    // 0x00563412.
    SDL_Surface* s = make_surface(24, 0x0000FF, 0x00FF00, 0xFF0000, 0, {0x0000FF, 0x123456}, 2);
    const bitmap b(s);
    EXPECT_EQ(rows_of(b), (image{{0x00FF0000, 0x00563412}}));
    EXPECT_TRUE(b.is_opaque());
}

TEST(bitmap, colour_keyed_pixels_become_transparent)
{
    SDL_Surface* s = make_surface(32, 0xFF0000, 0x00FF00, 0x0000FF, 0, {0xFF00FF, 0x00FF00}, 2);
    // Pixels equal to the key 0xFF00FF become fully transparent 0xFF000000, and the green pixel
    // keeps its colour.
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, 0xFF00FF);
    const bitmap b(s);
    EXPECT_EQ(rows_of(b), (image{{0xFF000000, 0x0000FF00}}));
}

}
