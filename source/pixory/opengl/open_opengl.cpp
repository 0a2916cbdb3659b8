#include "pixory/opengl/open_opengl.hpp"

#include "pixory/opengl/new_hw_display_impl.hpp"
#include "pixory/opengl/opengl_rasterizer.hpp"

namespace pixory {

std::unique_ptr<display_impl> open_opengl(const display_settings& s)
{
    // The rasterizer may grow the borders of the copy; the display keeps
    // the settings as opened.
    display_settings opened = s;
    auto rasterizer = std::make_unique<detail::opengl_rasterizer>(opened);
    return std::make_unique<detail::new_hw_display_impl>(opened, rasterizer.release());
}

}
