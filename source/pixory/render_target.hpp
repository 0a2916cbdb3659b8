#ifndef PIXORY_RENDER_TARGET_HPP
#define PIXORY_RENDER_TARGET_HPP

#include <SDL.h>

namespace pixory {

class bitmap;
class render_style;

// A surface that can be drawn on: a bitmap, the display, or the null target.
// Drawing code normally reaches it through a render_context, which clips.
class render_target {
public:
    virtual void clear_stencil_buffer() = 0;
    // Draws the area src of b (in b's drawn orientation and scale; null: all
    // of b) with its top-left at target pixel (x, y). A null style is the
    // default style.
    virtual void render_bitmap(const bitmap& b, int x, int y, const SDL_Rect* src,
                               const render_style* style) = 0;
    // Fills r (null: the whole target) with a pixel word 0xTTRRGGBB.
    virtual void render_rect(unsigned int colour, const SDL_Rect* r, const render_style* style) = 0;
    // Presents what was drawn.
    virtual void update() = 0;
    virtual unsigned int get_width() const = 0;
    virtual unsigned int get_height() const = 0;
    virtual ~render_target();

    void fill_rect(unsigned int colour, const SDL_Rect* r);

protected:
    render_target() = default;
    render_target(const render_target&) = default;
    render_target& operator=(const render_target&) = default;
};

// A target of size 0 by 0 on which every draw does nothing.
class null_render_target final : public render_target {
public:
    // The one instance the library keeps.
    static null_render_target& instance();

    void clear_stencil_buffer() override {}
    void render_bitmap(const bitmap&, int, int, const SDL_Rect*, const render_style*) override {}
    void render_rect(unsigned int, const SDL_Rect*, const render_style*) override {}
    void update() override {}
    unsigned int get_width() const override { return width; }
    unsigned int get_height() const override { return height; }

private:
    null_render_target() = default;

    unsigned int width = 0;
    unsigned int height = 0;
};

}

#endif
