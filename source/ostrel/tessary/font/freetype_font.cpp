#include "ostrel/tessary/font/freetype_font.hpp"

#include <map>
#include <stdexcept>

#include <boost/make_shared.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/font/freetype_glyph_image.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"

namespace ostrel::tessary {

namespace {

// The program's one FreeType library, from the first TrueType font to exit.
class freetype_library {
public:
    freetype_library()
    {
        if (FT_Init_FreeType(&handle) != 0)
            throw std::runtime_error("Unable to load freetype library");
    }
    ~freetype_library()
    {
        if (FT_Done_FreeType(handle) != 0)
            log_error("Unable to shut down freetype library");
    }
    freetype_library(const freetype_library&) = delete;
    freetype_library& operator=(const freetype_library&) = delete;

    FT_Library get() const { return handle; }

private:
    FT_Library handle = nullptr;
};

// One opened TrueType file, shared by the fonts of all its sizes. The face
// reads from the contents and needs the library, so it is closed first, then
// the library is let go, then the contents.
class freetype_font_data {
public:
    explicit freetype_font_data(std::string file_contents)
        : contents(std::move(file_contents)), library(singleton_helper<freetype_library>::get_ptr())
    {
        if (FT_New_Memory_Face(library->get(), reinterpret_cast<const FT_Byte*>(contents.data()),
                               static_cast<FT_Long>(contents.size()), 0, &face)
            != 0)
            throw std::runtime_error("Unable to load font");
    }
    ~freetype_font_data() { FT_Done_Face(face); }
    freetype_font_data(const freetype_font_data&) = delete;
    freetype_font_data& operator=(const freetype_font_data&) = delete;

    // Sizes the shared face for the font about to use it.
    FT_Face use_size(int size)
    {
        if (current_size != size) {
            if (FT_Set_Pixel_Sizes(face, size, size) != 0)
                throw std::runtime_error("Unable to set font size");
            current_size = size;
        }
        return face;
    }

private:
    std::string contents;
    boost::shared_ptr<freetype_library> library;
    FT_Face face = nullptr;
    // The pixel size last set on the face; 0 before the first.
    int current_size = 0;
};

// The TrueType files opened so far, by name, kept until the program exits.
std::map<std::string, boost::shared_ptr<freetype_font_data>> freetype_files;

boost::shared_ptr<freetype_font_data> get_freetype_file(const std::string& name)
{
    const auto found = freetype_files.find(name);
    if (found != freetype_files.end())
        return found->second;
    std::string contents;
    data_files.read("fonts/" + name, contents);
    auto data = boost::make_shared<freetype_font_data>(std::move(contents));
    freetype_files.emplace(name, data);
    return data;
}

// A 26.6 fixed-point value rounded up to whole pixels.
int ceil_pixels(FT_Long v)
{
    return static_cast<int>((v + 63) >> 6);
}

class freetype_font final : public font {
public:
    freetype_font(boost::shared_ptr<freetype_font_data> file, int size)
        : file(std::move(file)), size(size)
    {
        const FT_Face face = this->file->use_size(size);
        const FT_Fixed y_scale = face->size->metrics.y_scale;
        ascent = ceil_pixels(FT_MulFix(face->bbox.yMax, y_scale));
        descent = -ceil_pixels(FT_MulFix(face->bbox.yMin, y_scale));
        line_skip = ceil_pixels(FT_MulFix(face->height, y_scale));
    }

    int get_ascent() const override { return ascent; }
    int get_descent() const override { return descent; }
    int get_line_skip() const override { return line_skip; }

protected:
    void generate_glyph(int c, glyph& g) const override
    {
        // Fonts of other sizes may have resized the shared face since.
        const FT_Face face = file->use_size(size);
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0)
            throw std::runtime_error("Unable to load glyph");
        const FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        g.x_offset = slot->bitmap_left;
        g.y_offset = -slot->bitmap_top;
        g.image = make_freetype_glyph_image(slot->bitmap);
    }

private:
    boost::shared_ptr<freetype_font_data> file;
    int size;
    int ascent = 0;
    int descent = 0;
    int line_skip = 0;
};

}

std::unique_ptr<font> load_freetype_font(const std::string& name, int size)
{
    return std::make_unique<freetype_font>(get_freetype_file(name), size);
}

}
