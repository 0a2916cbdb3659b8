/*
 * Implements each hardware rasterizer call by appending one text line to calls, so a test can
 * compare the exact order of operations the OpenGL code issues. Textures are recorded_texture
 * objects that keep a reference to the rasterizer that made them and write their own load and
 * delete lines into it, so a texture must not outlive its rasterizer. Setting refuse_textures
 * makes texture creation record "refused" and return null instead.
 */
#ifndef PIXORY_OPENGL_RECORDING_RASTERIZER_HPP
#define PIXORY_OPENGL_RECORDING_RASTERIZER_HPP

// A hardware rasterizer that draws nothing and writes down every call, one
// line each, with textures named t1, t2, ... in the order they are made.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pixory/hardware/recorded_drawing.hpp"
#include "pixory/opengl/hw_rasterizer.hpp"

namespace lantrix_test {

class recording_rasterizer : public pixory::detail::hw_rasterizer {
public:
    // Keeps its format, size and last loaded pixels so a test can inspect what was uploaded.
    class recorded_texture : public pixory::detail::texture {
    public:
        recorded_texture(recording_rasterizer& owner, int serial, unsigned int format,
                         unsigned int w, unsigned int h)
            : owner(owner), serial(serial), format(format), width(w), height(h)
        {
        }
        // Uses the owner reference, so the rasterizer must still exist when the texture is
        // destroyed.
        ~recorded_texture() override { owner.record("delete " + name()); }

        void load_data(const SDL_Rect& r, const std::vector<unsigned int>& pixels) override
        {
            std::ostringstream line;
            line << "load " << name() << ' ' << r.x << ',' << r.y << ' ' << r.w << 'x' << r.h;
            owner.record(line.str());
            // Only the most recent load is kept, replaced whole rather than merged into the
            // rectangle r.
            texels = pixels;
        }

        std::string name() const { return "t" + std::to_string(serial); }

        recording_rasterizer& owner;
        const int serial;
        const unsigned int format, width, height;
        std::vector<unsigned int> texels;
    };

    pixory::detail::texture_ptr create_texture(unsigned int format, unsigned int w,
                                               unsigned int h) override
    {
        if (refuse_textures) {
            record("refused");
            return nullptr;
        }
        // The pre-increment makes the first serial 1, and refused requests leave the counter
        // alone, so serials stay consecutive among created textures.
        auto t = new recorded_texture(*this, ++made, format, w, h);
        std::ostringstream line;
        line << "create " << t->name() << " format " << format << ' ' << w << 'x' << h;
        record(line.str());
        return t;
    }
    void set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a) override
    {
        record(color_line(r, g, b, a));
    }
    void set_stencil_write(bool on) override { record(on ? "stencil on" : "stencil off"); }
    void set_blend_funcs(unsigned int a, unsigned int b, unsigned int c, unsigned int d) override
    {
        record(blend_line(a, b, c, d));
    }
    void set_texture(pixory::detail::texture_ptr t) override
    {
        // The static_cast assumes every texture passed in came from this rasterizer; null records
        // "texture none".
        record("texture " + (t ? static_cast<recorded_texture&>(*t).name() : std::string("none")));
    }
    void render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0, float x1,
                     float y1, bool transpose) override
    {
        record(quad_line(tx0, ty0, tx1, ty1, x0, y0, x1, y1, transpose));
    }
    void update_display() override { record("update"); }
    void clear_stencil_buffer() override { record("clear stencil"); }

    void record(const std::string& line) { calls.push_back(line); }

    std::vector<std::string> calls;
    bool refuse_textures = false;

private:
    int made = 0;
};

}

#endif
