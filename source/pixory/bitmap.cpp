/*
 * Implements bitmap as a copy-on-write handle to a reference-counted bitmap_data. The data holds
 * 32-bit pixels whose top byte is 255 minus alpha and whose colour bytes are premultiplied. Copies
 * share the data; every writing path first unshares it with make_unique, and prepare_write also
 * resets the cached forms. Scaled copies and a native form are cached in the shared data, so every
 * handle sharing it sees them. flush_all flushes each bitmap_data in the list rooted at
 * bitmap_data::root().
 */
#include "pixory/bitmap.hpp"

#include <new>

#include <boost/throw_exception.hpp>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/render_style.hpp"
#include "pixory/sw_render_bitmap.hpp"

namespace pixory {

namespace {

struct surface_deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
typedef std::unique_ptr<SDL_Surface, surface_deleter> surface_ptr;

}

bitmap::bitmap()
    : data(new bitmap_data)
{
}

bitmap::bitmap(unsigned int w, unsigned int h)
    : data(new bitmap_data(w, h))
{
}

// Takes ownership of s and frees it once its pixels are copied, including when an exception leaves
// early.
bitmap::bitmap(SDL_Surface* s)
{
    OSTREL_ASSERT(s);
    surface_ptr source(s);
    data = new bitmap_data(unsigned(s->w), unsigned(s->h));
    // A 32-bit surface with alpha in the top byte, then red, green and blue, lets each pixel be
    // read as one Uint32.
    surface_ptr converted(SDL_CreateRGBSurface(0, s->w, s->h, 32, 0x00FF0000, 0x0000FF00,
                                               0x000000FF, 0xFF000000));
    if (!converted)
        BOOST_THROW_EXCEPTION(std::bad_alloc());
    // With per-pixel alpha SDL would blend the image onto the empty surface
    // and keep the surface's alpha of 0; switched off, the alpha is copied.
    if (s->format->Amask)
        SDL_SetAlpha(s, 0, SDL_ALPHA_OPAQUE);
    SDL_UpperBlit(s, nullptr, converted.get(), nullptr);
    source.reset();

    const unsigned int w = data->width;
    for (unsigned int y = 0; y < data->height; ++y) {
        // The pitch is counted in bytes and may exceed the width, so rows are stepped by pitch / 4
        // words.
        const Uint32* row = static_cast<const Uint32*>(converted->pixels)
                            + std::size_t(y) * (converted->pitch / 4);
        unsigned int* target = data->pixels.data() + std::size_t(y) * w;
        for (unsigned int x = 0; x < w; ++x) {
            const unsigned int p = row[x];
            const unsigned int a = p >> 24;
            // Premultiplied, so that a transparent pixel adds no colour.
            unsigned int out = (255 - a) << 24;
            // 0x80FF0000 (alpha 128, red 255) becomes 0x7F800000: the top byte is 255 - 128, and
            // red is 255 * 128 / 255 = 128.
            for (int shift = 0; shift < 24; shift += 8)
                out |= (((p >> shift) & 0xFF) * a / 255) << shift;
            target[x] = out;
        }
    }
}

bitmap::bitmap(const bitmap& other) = default;

bitmap& bitmap::operator=(const bitmap& other)
{
    data = other.data;
    return *this;
}

bitmap::~bitmap() = default;

bool bitmap::operator!() const
{
    return data->width == 0 || data->height == 0;
}

unsigned int bitmap::get_width() const
{
    return data->width;
}

unsigned int bitmap::get_height() const
{
    return data->height;
}

const unsigned int* bitmap::operator[](unsigned int y) const
{
    OSTREL_ASSERT(y < this->data->height);
    return data->pixels.data() + std::size_t(y) * data->width;
}

unsigned int* bitmap::operator[](unsigned int y)
{
    OSTREL_ASSERT(y < this->data->height);
    // Handing out a writable row unshares the data and drops its cached forms, even if the caller
    // only reads.
    prepare_write();
    return data->pixels.data() + std::size_t(y) * data->width;
}

void bitmap::make_unique()
{
    // Only shared data is cloned; a sole owner writes in place.
    if (data->ref_count >= 2)
        data = new bitmap_data(*data);
}

void bitmap::prepare_write()
{
    make_unique();
    data->reset_cached();
}

bool bitmap::is_opaque() const
{
    return data->is_opaque();
}

bool bitmap::has_alpha_channel() const
{
    return data->has_alpha_channel();
}

void bitmap::apply_scaler(void (bitmap_data::*scaler)(int), int s)
{
    OSTREL_ASSERT(s > 0);
    // A factor of 1 returns before make_unique, so it neither unshares nor flushes.
    if (s == 1)
        return;
    make_unique();
    // A native form or scaled copy of the old size would be stale.
    data->flush();
    (data.get()->*scaler)(s);
}

void bitmap::scale(boost::rational<int> s)
{
    OSTREL_ASSERT(s > 0);
    // boost::rational keeps the fraction in lowest terms, so 3/2 scales up by 3 and then down by
    // 2, and 4/2 arrives as 2/1.
    apply_scaler(&bitmap_data::scale_up, s.numerator());
    apply_scaler(&bitmap_data::scale_down, s.denominator());
}

void bitmap::scale_fast(boost::rational<int> s)
{
    OSTREL_ASSERT(s > 0);
    apply_scaler(&bitmap_data::scale_up_fast, s.numerator());
    apply_scaler(&bitmap_data::scale_down, s.denominator());
}

void bitmap::scale_up(int s)
{
    apply_scaler(&bitmap_data::scale_up, s);
}

void bitmap::scale_up_fast(int s)
{
    apply_scaler(&bitmap_data::scale_up_fast, s);
}

void bitmap::scale_down(int s)
{
    apply_scaler(&bitmap_data::scale_down, s);
}

const bitmap& bitmap::as_scaled(boost::rational<int> s) const
{
    OSTREL_ASSERT(s > 0);
    if (s == 1)
        return *this;
    // The cache lives in the shared data and is keyed by the exact factor; the returned reference
    // points into it.
    auto found = data->scaled.find(s);
    if (found != data->scaled.end())
        return found->second;
    // Scaled before it is stored, so that a failure leaves no unscaled entry;
    // the copy keeps this image's flags.
    bitmap copy(*this);
    copy.scale(s);
    const bitmap& entry = data->scaled.emplace(s, copy).first->second;
    data->mark();
    return entry;
}

native_bitmap* bitmap::get_native() const
{
    OSTREL_ASSERT(!this->data->native || this->data->native->get_base() == this->data.get());
    return data->native.get();
}

void bitmap::set_native(std::unique_ptr<native_bitmap> n) const
{
    OSTREL_ASSERT(!!n && n->get_base() == this->data.get());
    data->native = std::move(n);
    data->mark();
}

void bitmap::flush_all()
{
    bitmap_data& root = bitmap_data::root();
    // The loop relies on flush taking root.next out of the list, and it ends when only the root is
    // left.
    while (root.next != &root)
        root.next->flush();
}

void bitmap::render_bitmap(const bitmap& b, int x, int y, const SDL_Rect* src,
                           const render_style* style)
{
    static const render_style default_style;
    if (!style)
        style = &default_style;
    // The source handle is held while this image is unshared, so that
    // drawing an image into itself reads the pixels as they were.
    const bitmap source = b.as_scaled(style->get_scale());
    // The default source area covers the whole scaled image; drawn_area swaps its sides under
    // transpose.
    const SDL_Rect whole = drawn_area(b, *style);
    if (!src)
        src = &whole;
    OSTREL_ASSERT(x >= 0 && y >= 0 && unsigned(x + src->w) <= get_width()
                  && unsigned(y + src->h) <= get_height());
    // This comes after the source is taken, because it may give this image fresh data and clear
    // its cached forms.
    prepare_write();
    sw_render_bitmap(data->pixels.data(), int(data->width), *source.data, x, y, *src, *style);
}

// The style argument is not used; the rectangle is filled with the colour as given, without
// blending.
void bitmap::render_rect(unsigned int colour, const SDL_Rect* r, const render_style*)
{
    const SDL_Rect whole = {0, 0, Uint16(get_width()), Uint16(get_height())};
    if (!r)
        r = &whole;
    OSTREL_ASSERT(r->x >= 0 && r->y >= 0 && unsigned(r->x + r->w) <= get_width()
                  && unsigned(r->y + r->h) <= get_height());
    prepare_write();
    for (int y = r->y; y < r->y + r->h; ++y) {
        unsigned int* row = data->pixels.data() + std::size_t(y) * data->width;
        std::fill(row + r->x, row + r->x + r->w, colour);
    }
}

SDL_Rect drawn_area(const bitmap& b, const render_style& style)
{
    const boost::rational<int> s = style.get_scale();
    // Truncated: a width of 5 at 3/2 gives 15 / 2 = 7.
    const Uint16 w = Uint16(b.get_width() * s.numerator() / s.denominator());
    const Uint16 h = Uint16(b.get_height() * s.numerator() / s.denominator());
    SDL_Rect area = {0, 0, w, h};
    if (style.transpose)
        std::swap(area.w, area.h);
    return area;
}

}
