#include "pixory/software/sw_driver.hpp"

#include <boost/throw_exception.hpp>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/exception.hpp"
#include "pixory/pixel_layout.hpp"
#include "pixory/sw_render_bitmap.hpp"
#include "pixory/video_mode.hpp"

namespace pixory {

namespace {

class sw_display_impl : public display_impl {
public:
    explicit sw_display_impl(const display_settings& s);

    std::unique_ptr<native_bitmap> create_native_bitmap(const bitmap* bm) override;
    void render_rect(const SDL_Rect& r, unsigned int colour, const render_style& style) override;
    void update_display() override { SDL_Flip(surface); }

    // Blends area r of src into the surface with its top-left at (x, y).
    void blit(const bitmap_data& src, int x, int y, const SDL_Rect& r, const render_style& style);

private:
    // The video surface; it belongs to SDL.
    SDL_Surface* surface;
    pixel_layout layout;
};

// Holds no copy of the pixels: every draw blits from the pixel data.
class sw_bitmap : public native_bitmap {
public:
    sw_bitmap(sw_display_impl& target, const bitmap_data* base)
        : native_bitmap(base), target(target)
    {
    }

    void render(int x, int y, const SDL_Rect& r, const render_style& style) override
    {
        target.blit(*get_base(), x, y, r, style);
    }

private:
    sw_display_impl& target;
};

sw_display_impl::sw_display_impl(const display_settings& s)
    : display_impl(s)
{
    surface = set_video_mode(settings, 32, settings.fullscreen ? SDL_FULLSCREEN : 0);
    // The blend writes whole 32-bit words; it needs byte-sized channels and
    // room for the window.
    if (!surface || !pixel_layout::from_format(*surface->format, layout)
        || unsigned(surface->w) < settings.get_window_width()
        || unsigned(surface->h) < settings.get_window_height())
        BOOST_THROW_EXCEPTION(exception());
    // A new video surface may hold anything, and nothing draws on the borders.
    SDL_FillRect(surface, nullptr, 0);
}

std::unique_ptr<native_bitmap> sw_display_impl::create_native_bitmap(const bitmap* bm)
{
    OSTREL_ASSERT(bm && !!*bm);
    return std::make_unique<sw_bitmap>(*this, &bm->get_data());
}

void sw_display_impl::render_rect(const SDL_Rect& r, unsigned int colour, const render_style&)
{
    // Opaque: the transparency byte and the style are not used.
    SDL_Rect area = r;
    SDL_FillRect(surface, &area,
                 SDL_MapRGB(surface->format, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour)));
}

void sw_display_impl::blit(const bitmap_data& src, int x, int y, const SDL_Rect& r,
                           const render_style& style)
{
    SDL_Surface* s = surface;
    OSTREL_ASSERT(x >= 0 && y >= 0 && x + r.w <= s->w && y + r.h <= s->h);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) < 0)
        return;
    sw_render_bitmap(static_cast<unsigned int*>(s->pixels), s->pitch / 4, src, x, y, r, style,
                     layout);
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
}

}

std::unique_ptr<display_impl> open_sw(const display_settings& s)
{
    return std::make_unique<sw_display_impl>(s);
}

}
