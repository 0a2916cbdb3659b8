/*
 * Implements the single display: one instance is recorded in a file-level pointer, open tries
 * drivers and zoom levels in order, and drawing turns logical coordinates into window pixels
 * before handing them to the driver's display_impl. A bitmap is drawn through a copy scaled by the
 * style's scale times the zoom, whose native form is made on first draw and cached with the pixel
 * data. close drops every such cache before releasing the implementation. Drawing calls do nothing
 * while the display is closed.
 */
#include "pixory/display.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <boost/throw_exception.hpp>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap.hpp"
#include "pixory/driver.hpp"
#include "pixory/exception.hpp"
#include "pixory/icon_surface.hpp"
#include "pixory/render_style.hpp"

namespace pixory {

namespace {

display* the_display = nullptr;

// The largest zoom the scalers have rules for.
const int max_zoom = 4;

const render_style& default_style()
{
    // Used whenever a caller passes a null style.
    static const render_style style;
    return style;
}

}

display::display()
{
    OSTREL_ASSERT(!the_display);
    the_display = this;
}

display::display(const display_settings& s)
    : display()
{
    // The delegated constructor has already finished, so if open throws, the destructor runs and
    // unregisters this display.
    open(s);
}

display::~display()
{
    OSTREL_ASSERT(this == the_display);
    // Caches are flushed before the implementation goes, as close orders it.
    close();
    the_display = nullptr;
}

display* display::get_ptr()
{
    return the_display;
}

void display::open(const display_settings& s)
{
    // Native forms belong to the driver that made them.
    close();
    // For example "opengl" gives the list opengl then software; "software" or an empty name gives
    // software alone; unknown names are skipped below.
    std::vector<std::string> names;
    if (!s.driver_name.empty())
        names.push_back(s.driver_name);
    if (s.driver_name != "software")
        names.push_back("software");
    for (const std::string& name : names) {
        const driver* d = driver::find(name);
        if (!d)
            continue;
        try {
            // Only pixory::exception moves on to the next name; any other exception leaves open.
            impl = open_with_driver(*d, s);
            return;
        } catch (const exception&) {
            // Next driver.
        }
    }
    // Every attempt failed; impl stays null from the close above.
    BOOST_THROW_EXCEPTION(exception());
}

std::unique_ptr<display_impl> display::open_with_driver(const driver& d, display_settings s)
{
    s.driver_name = d.name;
    // A zoom outside what the scalers can do would open a display that
    // cannot draw; the nearest one that can is tried instead.
    for (int zoom = std::clamp(s.scale, 1, max_zoom);; --zoom) {
        s.scale = zoom;
        try {
            std::unique_ptr<display_impl> opened = d.open(s);
            OSTREL_ASSERT(!!opened);
            return opened;
        } catch (const exception&) {
            // At zoom 1 the failure goes back to open, which tries the next driver.
            if (zoom == 1)
                throw;
        }
    }
}

void display::close()
{
    bitmap::flush_all();
    impl.reset();
}

const display_settings& display::get_settings() const
{
    OSTREL_ASSERT(!!this->impl);
    return impl->get_settings();
}

unsigned int display::get_width() const
{
    return impl ? impl->get_settings().width : 0;
}

unsigned int display::get_height() const
{
    return impl ? impl->get_settings().height : 0;
}

void display::set_icon(const bitmap& b)
{
    SDL_Surface* icon = make_icon_surface(b);
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

void display::clear_stencil_buffer()
{
    if (impl)
        impl->clear_stencil_buffer();
}

void display::update()
{
    if (impl)
        impl->update_display();
}

void display::render_bitmap(const bitmap& b, int x, int y, const SDL_Rect* src,
                            const render_style* style)
{
    if (!impl)
        return;
    if (!style)
        style = &default_style();
    // For example a 16 by 8 bitmap drawn with a style scale of 2 gives a 32 by 16 area.
    SDL_Rect r = src ? *src : drawn_area(b, *style);
    const display_settings& s = impl->get_settings();
    const int zoom = s.scale;
    if (zoom > 1) {
        // For example zoom 3 turns x 10 into 30 and a width of 16 into 48.
        x *= zoom;
        y *= zoom;
        r.x = Sint16(r.x * zoom);
        r.y = Sint16(r.y * zoom);
        r.w = Uint16(r.w * zoom);
        r.h = Uint16(r.h * zoom);
    }
    OSTREL_ASSERT(r.x >= 0 && r.y >= 0);
    OSTREL_ASSERT(x >= 0 && y >= 0);
    // Bounds are checked in zoomed pixels, before the borders are added.
    OSTREL_ASSERT(unsigned(x + r.w) <= this->impl->get_settings().get_scaled_width());
    OSTREL_ASSERT(unsigned(y + r.h) <= this->impl->get_settings().get_scaled_height());
    // Nothing to draw, and a driver's native form needs pixels.
    if (r.w == 0 || r.h == 0)
        return;
    // For example a style scale of 1/2 at zoom 4 asks for the copy scaled by 2.
    const bitmap& zoomed = b.as_scaled(style->get_scale() * zoom);
    if (!zoomed.get_native())
        zoomed.set_native(impl->create_native_bitmap(&zoomed));
    zoomed.get_native()->render(x + int(s.border_left), y + int(s.border_top), r, *style);
}

void display::render_rect(unsigned int colour, const SDL_Rect* r, const render_style* style)
{
    if (!impl)
        return;
    if (!style)
        style = &default_style();
    // With no rectangle the whole logical area is filled.
    SDL_Rect area = {0, 0, Uint16(get_width()), Uint16(get_height())};
    if (r) {
        OSTREL_ASSERT(r->x >= 0 && r->y >= 0 && (r->x + r->w) <= int(this->get_width())
                      && (r->y + r->h) <= int(this->get_height()));
        area = *r;
    }
    const display_settings& s = impl->get_settings();
    const int zoom = s.scale;
    // For example zoom 2, border_left 5 and x 10 give window column 25.
    area.x = Sint16(area.x * zoom + int(s.border_left));
    area.y = Sint16(area.y * zoom + int(s.border_top));
    area.w = Uint16(area.w * zoom);
    area.h = Uint16(area.h * zoom);
    impl->render_rect(area, colour, *style);
}

}
